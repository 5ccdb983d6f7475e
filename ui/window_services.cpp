#include "ui/window_services.h"

namespace gasdensity::ui {

void OpenWebAddressOrReport(const WindowServices& services, const QString& address, QWidget* near) {
    const platform::ServiceFailure failure = services.desktop.OpenWebAddress(address);
    if (failure != platform::ServiceFailure::None) {
        services.report.Report(ServiceFailureMessage(failure, address), near);
    }
}

}  // namespace gasdensity::ui

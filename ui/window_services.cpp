// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_services.h"

#include "ui/program_font.h"

namespace gasdensity::ui {

void OpenWebAddressOrReport(const WindowServices& services, const QString& address, QWidget* near) {
    const platform::ServiceFailure failure = services.desktop.OpenWebAddress(address);
    if (failure != platform::ServiceFailure::None) {
        UseProgramFont();  // the welcome window's link may fail before any text was shown
        services.report.Report(ServiceFailureMessage(failure, address), near);
    }
}

}  // namespace gasdensity::ui

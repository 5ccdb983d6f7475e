#include "ui/form2.h"

#include "branding.h"
#include "ui/hotspot_label.h"

namespace gasdensity::ui {

Form2::Form2(WindowServices services) : SkinWindow(Form2Layout()) {
    connect(&ControlAs<HotspotLabel>("Label1"), &HotspotLabel::clicked, this, [this, services] {
        OpenWebAddressOrReport(services, QString::fromUtf8(branding::kAuthorAddress), this);
    });
}

}  // namespace gasdensity::ui

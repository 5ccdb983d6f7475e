// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/form2.h"

namespace gasdensity::ui {

Form2::Form2(WindowServices services) : SkinWindow(Form2Layout()) {
    ConnectHotspots(services, [](Click) {});
}

}  // namespace gasdensity::ui

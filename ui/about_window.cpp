// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/about_window.h"

namespace gasdensity::ui {

AboutWindow::AboutWindow(WindowServices services) : SkinWindow(layout::AboutLayout()) {
    ConnectHotspots(services, [](layout::Click) {});
}

}  // namespace gasdensity::ui

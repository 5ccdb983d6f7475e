// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ui/skin_window.h"
#include "ui/window_services.h"

namespace gasdensity::ui {

// The about window: the author's card, whose bottom line links to the
// author's web page. Its close box only hides it, so it can be shown again.
class AboutWindow final : public SkinWindow {
public:
    explicit AboutWindow(WindowServices services);
};

}  // namespace gasdensity::ui

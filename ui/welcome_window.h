// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ui/skin_window.h"
#include "ui/window_services.h"

namespace gasdensity::ui {

// The welcome window: the firm's page, with an emblem that enters the
// program and one that opens the firm's web site.
class WelcomeWindow final : public SkinWindow {
    Q_OBJECT

public:
    explicit WelcomeWindow(WindowServices services);

signals:
    void enterRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    WindowServices services_;
};

}  // namespace gasdensity::ui

// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/form3.h"

#include <QCloseEvent>

namespace gasdensity::ui {

Form3::Form3(WindowServices services) : SkinWindow(Form3Layout()), services_(services) {
    // Without the enter emblem the program cannot be entered.
    SetReachable(Control("Label1").geometry());
    ConnectHotspots(services_, [this](Click click) {
        if (click == Click::EnterProgram) emit enterRequested();
    });
}

// Only the system can close this borderless window, and only while it is the
// one window shown: end the program rather than leave it running unseen.
void Form3::closeEvent(QCloseEvent* event) {
    event->accept();
    services_.desktop.EndProgram(0);
}

}  // namespace gasdensity::ui

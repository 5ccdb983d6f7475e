// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The windows' hold on the display: whether there is one to start on, and
// ending the program when it or its windows go away under it.
#include <QStringList>
#include <string>

class QApplication;

namespace gasdensity::platform {

// Why the windows cannot be shown, told before Qt starts: on X11 and Wayland
// systems, no display named and no platform chosen. Empty when Qt may try.
std::string MissingDisplayReason(int argc, char** argv);

// While it lives (around the QApplication's construction), a display that
// cannot be opened ends the program with one line of its own, naming what Qt
// said, and status 1 instead of an abort. Qt's other start-up messages are
// passed on when it ends.
class DisplayOpenGuard {
public:
    DisplayOpenGuard();
    ~DisplayOpenGuard();
    DisplayOpenGuard(const DisplayOpenGuard&) = delete;
    DisplayOpenGuard& operator=(const DisplayOpenGuard&) = delete;
};

// A top-level window destroyed by another program (on X11) is closed as if
// the system had closed it, so the window's own close handling ends the
// program rather than leave it running with nothing on screen. Qt itself
// ends the program when the X connection breaks.
void CloseWindowsDestroyedFromOutside(QApplication& app);

}  // namespace gasdensity::platform

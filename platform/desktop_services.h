// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The three calls the windows make into the desktop. The windows only see
// this interface, so tests can record the calls instead of making them.
#include <QString>

class QWidget;

namespace gasdensity::platform {

enum class ServiceFailure {
    None,
    NotAWebAddress,  // only absolute http and https addresses are opened
    HandlerRefused,  // the system's address handler could not be started
};

class DesktopServices {
public:
    virtual ~DesktopServices() = default;

    // Hands the address to the system's web browser without waiting for it.
    [[nodiscard]] virtual ServiceFailure OpenWebAddress(const QString& address) = 0;

    // Lets the user move a top-level window with the pointer until the
    // button that is down now is released.
    virtual void BeginWindowDrag(QWidget* window) = 0;

    // Closes every window and leaves the event loop with the exit status
    // given (0 when the user ends the program, else a failure); nothing else
    // runs.
    virtual void EndProgram(int exitStatus) = 0;
};

}  // namespace gasdensity::platform

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "platform/desktop_services.h"
#include "ui/failure_report.h"

namespace gasdensity::ui {

// What the windows' handlers call besides the core: the desktop, and the
// report that takes their failures. Both outlive every window.
struct WindowServices {
    platform::DesktopServices& desktop;
    const FailureReport& report;
};

}  // namespace gasdensity::ui

class QWidget;

namespace gasdensity::ui {

// Opens the address; a refusal goes to the report, next to `near`.
void OpenWebAddressOrReport(const WindowServices& services, const QString& address, QWidget* near);

}  // namespace gasdensity::ui

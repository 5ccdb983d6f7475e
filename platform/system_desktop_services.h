// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "platform/desktop_services.h"

namespace gasdensity::platform {

// The services of the machine the program runs on.
class SystemDesktopServices final : public DesktopServices {
public:
    [[nodiscard]] ServiceFailure OpenWebAddress(const QString& address) override;
    void BeginWindowDrag(QWidget* window) override;
    void EndProgram(int exitStatus) override;
};

// True for an absolute http or https address with a host.
bool IsWebAddress(const QString& address);

}  // namespace gasdensity::platform

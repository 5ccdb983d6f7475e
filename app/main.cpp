// SPDX-License-Identifier: GPL-3.0-or-later

// The program starts with the welcome window and ends through the exit mark
// of the main window.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include <QApplication>

#include "platform/display_session.h"
#include "platform/system_desktop_services.h"
#include "ui/failure_report.h"
#include "ui/program_language.h"
#include "ui/screen_fit.h"
#include "ui/window_flow.h"

int main(int argc, char* argv[]) {
    // Told in one line of our own, before Qt would abort for want of a display.
    if (const std::string reason = gasdensity::platform::MissingDisplayReason(argc, argv); !reason.empty()) {
        std::fprintf(stderr, "gasdensity-gui: %s\n", reason.c_str());
        return 1;
    }
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(gasdensity::ui::kScaleRounding);
    auto displayGuard = std::make_unique<gasdensity::platform::DisplayOpenGuard>();
    QApplication app(argc, argv);
    displayGuard.reset();
    gasdensity::ui::UseSystemLanguage();
    gasdensity::platform::CloseWindowsDestroyedFromOutside(app);
    // The borderless windows are tool windows, which do not keep the program
    // running, and closing the about window must not end it either.
    QApplication::setQuitOnLastWindowClosed(false);

    gasdensity::platform::SystemDesktopServices desktop;
    const gasdensity::ui::FailureReport report;
    gasdensity::ui::WindowFlow flow({desktop, report});
    // The welcome window's pictures load before the event loop, the others
    // when first needed. A Windows GUI program has no console: a picture
    // that does not load is told in a box.
    try {
        flow.Start();
    } catch (const std::exception& error) {
        report.Report(gasdensity::ui::WindowFailureMessage(error), nullptr);
        return 1;
    }
    return QApplication::exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_flow.h"

#include <exception>

#include <QApplication>

#include "assets/skin.h"

#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/form3.h"
#include "ui/program_font.h"

namespace gasdensity::ui {

WindowFlow::WindowFlow(WindowServices services) : services_(services) {}

WindowFlow::~WindowFlow() = default;

// Tool windows are shown without the keyboard on Windows: ask for it, so the
// user can type at once.
void WindowFlow::Start() {
    Form3& welcome = WelcomeWindow();
    // The program icon (the application's, for the reports too) is not
    // needed to show the first window. It runs in an event handler, where an
    // exception must not reach Qt.
    welcome.AfterFirstPaint([this] {
        try {
            QApplication::setWindowIcon(assets::ProgramIcon());
        } catch (const std::exception& error) {
            services_.report.Report(WindowFailureMessage(error), welcome_.get());
            services_.desktop.EndProgram(1);
        }
    });
    welcome.show();
    welcome.activateWindow();
}

// These run in event handlers, where an exception must not reach Qt.
void WindowFlow::EnterMainWindow() {
    try {
        Form1& main = MainWindow();
        main.show();
        main.activateWindow();
        WelcomeWindow().hide();
    } catch (const std::exception& error) {
        services_.report.Report(WindowFailureMessage(error), welcome_.get());
        services_.desktop.EndProgram(1);
    }
}

void WindowFlow::ShowAboutWindow() {
    try {
        AboutWindow().show();
    } catch (const std::exception& error) {
        services_.report.Report(WindowFailureMessage(error), main_.get());
    }
}

Form3& WindowFlow::WelcomeWindow() {
    if (welcome_ == nullptr) {
        welcome_ = std::make_unique<Form3>(services_);
        QObject::connect(welcome_.get(), &Form3::enterRequested, welcome_.get(),
                         [this] { EnterMainWindow(); });
    }
    return *welcome_;
}

Form1& WindowFlow::MainWindow() {
    if (main_ == nullptr) {
        UseProgramFont();
        main_ = std::make_unique<Form1>(services_);
        QObject::connect(main_.get(), &Form1::aboutRequested, main_.get(), [this] { ShowAboutWindow(); });
    }
    return *main_;
}

Form2& WindowFlow::AboutWindow() {
    if (about_ == nullptr) about_ = std::make_unique<Form2>(services_);
    return *about_;
}

}  // namespace gasdensity::ui

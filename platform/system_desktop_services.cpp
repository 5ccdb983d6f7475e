// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system_desktop_services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include "platform/pointer_drag.h"

namespace gasdensity::platform {

bool IsWebAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme();
    return scheme == u"http" || scheme == u"https";
}

ServiceFailure SystemDesktopServices::OpenWebAddress(const QString& address) {
    // Anything but a web address could start a program or open a file.
    if (!IsWebAddress(address)) return ServiceFailure::NotAWebAddress;
    if (!QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode))) {
        return ServiceFailure::HandlerRefused;
    }
    return ServiceFailure::None;
}

void SystemDesktopServices::BeginWindowDrag(QWidget* window) {
    if (window == nullptr) return;
    QWidget* topLevel = window->window();
    QWindow* handle = topLevel->windowHandle();
    if (handle != nullptr && handle->startSystemMove()) return;
    FollowPointerUntilRelease(topLevel);
}

void SystemDesktopServices::EndProgram(int exitStatus) {
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) window->hide();
    QCoreApplication::exit(exitStatus);
}

}  // namespace gasdensity::platform

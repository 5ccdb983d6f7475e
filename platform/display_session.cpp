// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/display_session.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QWidget>

#ifdef GASDENSITY_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace gasdensity::platform {
namespace {

// Counts a variable set to the empty string as unset, so for example DISPLAY= behaves like no
// DISPLAY.
[[maybe_unused]] bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

// Start-up messages held back until it is known whether the display opened.
struct HeldMessage {
    QtMsgType type;
    const char* category;  // a static string, as category names are
    QString text;
};
// Shared by the guard and the handler; heldMessages exists only while a DisplayOpenGuard lives,
// and HoldStartMessage dereferences it unchecked.
QtMessageHandler previousHandler = nullptr;
QList<HeldMessage>* heldMessages = nullptr;

void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Every non-fatal message is kept, in arrival order, to be replayed when the guard ends.
    if (type != QtFatalMsg) {
        heldMessages->append({type, context.category, text});
        return;
    }
    // The first thing Qt said (for example "could not connect to display :1")
    // names the cause better than its closing advice to reinstall.
    const QString cause = heldMessages->isEmpty() ? text : heldMessages->front().text;
    std::fprintf(stderr, "gasdensity-gui: cannot open the display: %s\n", qPrintable(cause.trimmed()));
    std::fflush(stderr);
    // Ends at once with status 1, running no destructors or exit handlers, so Qt's own fatal
    // handling never goes on.
    std::_Exit(1);
}

#ifdef GASDENSITY_HAVE_XCB
class DestroyWatch final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The mask drops the high bit that marks an event sent by another client, so sent and real
        // destroy notices both match.
        if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Checking WA_WState_Created first keeps winId() from creating a native window for a
            // widget that has none.
            if (window->testAttribute(Qt::WA_WState_Created) &&
                xcb_window_t(window->winId()) == destroyed->window && window->isVisible()) {
                // Queued, so the close runs after this native event is handled rather than inside
                // the filter.
                QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
            }
        }
        // Always false, so Qt still handles the event itself.
        return false;
    }
};
#endif

}  // namespace

std::string MissingDisplayReason(int argc, char** argv) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Only presence is checked: a platform override or either display variable means the display
    // may open.
    if (IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) return {};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return {};
    }
    return "no display to show the windows on (DISPLAY is not set); start it from a desktop session, "
           "or use the command line: gasdensity --help";
#else
    (void)argc;
    (void)argv;
    return {};
#endif
}

DisplayOpenGuard::DisplayOpenGuard() {
    heldMessages = new QList<HeldMessage>;
    previousHandler = qInstallMessageHandler(&HoldStartMessage);
}

DisplayOpenGuard::~DisplayOpenGuard() {
    // Restored first, so replayed messages go to the earlier handler rather than back into the
    // held list.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& held : *heldMessages) {
        if (previousHandler != nullptr) {
            // The rebuilt context keeps only the category; file, line and function are lost.
            previousHandler(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category), held.text);
        } else {
            std::fprintf(stderr, "%s\n", qPrintable(held.text));
        }
    }
    delete heldMessages;
    heldMessages = nullptr;
}

void CloseWindowsDestroyedFromOutside(QApplication& app) {
#ifdef GASDENSITY_HAVE_XCB
    // Static, so the filter outlives this call for as long as the application uses it.
    static DestroyWatch watch;
    app.installNativeEventFilter(&watch);
#else
    (void)app;
#endif
}

}  // namespace gasdensity::platform

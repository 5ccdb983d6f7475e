// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/pointer_drag.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace gasdensity::platform {
namespace {

// Watches every mouse event of the program while the drag lasts, so the move
// goes on when the pointer leaves the control that took the press.
class PointerDrag final : public QObject {
public:
    PointerDrag(QWidget* window, QPoint pointer)
        : window_(window), pointerStart_(pointer), windowStart_(window->pos()) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseMove: {
                const auto* move = static_cast<QMouseEvent*>(event);
                if (window_ == nullptr || move->buttons() == Qt::NoButton) return Finish();
                window_->move(windowStart_ + (move->globalPosition().toPoint() - pointerStart_));
                return true;
            }
            case QEvent::MouseButtonRelease: {
                const auto* release = static_cast<QMouseEvent*>(event);
                if (release->buttons() == Qt::NoButton) Finish();
                return false;  // the control that took the press sees its release
            }
            default: return false;
        }
    }

private:
    bool Finish() {
        qApp->removeEventFilter(this);
        deleteLater();
        return false;
    }

    QPointer<QWidget> window_;
    QPoint pointerStart_;
    QPoint windowStart_;
};

}  // namespace

void FollowPointerUntilRelease(QWidget* window) {
    if (window == nullptr) return;
    // Where the pointer is now, as the press left it.
    new PointerDrag(window->window(), QCursor::pos());
}

}  // namespace gasdensity::platform

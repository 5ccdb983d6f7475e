// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/skin_picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace gasdensity::ui {

SkinPicture::SkinPicture(const QPixmap& pixmap, QWidget* parent) : QWidget(parent), pixmap_(pixmap) {
    // Moves over a shown picture must not reach the window's background.
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
    resize(pixmap_.deviceIndependentSize().toSize());
}

void SkinPicture::SetPixmap(const QPixmap& pixmap) {
    pixmap_ = pixmap;
    update();
}

void SkinPicture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap_);
}

void SkinPicture::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void SkinPicture::mousePressEvent(QMouseEvent* event) { event->accept(); }
void SkinPicture::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

}  // namespace gasdensity::ui

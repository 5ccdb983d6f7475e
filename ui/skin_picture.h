// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QPixmap>
#include <QWidget>

namespace gasdensity::ui {

// A highlight picture, sized to its pixmap and drawn unscaled. While shown it
// takes the pointer events over its rectangle and handles none of them.
class SkinPicture final : public QWidget {
public:
    SkinPicture(const QPixmap& pixmap, QWidget* parent);

    const QPixmap& pixmap() const { return pixmap_; }
    // The same picture at another device pixel ratio.
    void SetPixmap(const QPixmap& pixmap);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap pixmap_;
};

}  // namespace gasdensity::ui

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QColor>
#include <QFont>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QWidget>

namespace gasdensity::ui {

// Fixed text over a skin window's background, lettered as the picture
// generator letters (assets/spaced_text.h). The pointer passes through it to
// the window, so a move over a caption is a move over the background. A
// screen reader reads it as static text named by its text.
class CaptionLabel final : public QWidget {
    Q_OBJECT

public:
    CaptionLabel(const QString& text, const QFont& font, const QColor& colour, qreal maxGap, QWidget* parent);

    // The widget's rectangle for a caption fitted into box: larger, because
    // the ink of a line centred in its box may reach a pixel or two past it
    // (a descender, anti-aliasing), and a widget's painting is cut at its edges.
    static QRect AreaFor(const QRect& box) { return box.marginsAdded(kInkRoom); }

    const QString& Text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr QMargins kInkRoom{4, 4, 4, 4};

    QString text_;
    QFont font_;
    QColor colour_;
    qreal maxGap_;
};

}  // namespace gasdensity::ui

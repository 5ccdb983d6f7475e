// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/spaced_text.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace gasdensity::assets {

QFont FitFont(QFont font, const QString& text, const QSizeF& box) {
    while (font.pixelSize() > 4) {
        const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
        if (ink.width() <= box.width() && ink.height() <= box.height()) break;
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

void DrawSpacedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                    const QColor& color, qreal maxGap) {
    const QFont fitted = FitFont(font, text, box.size());
    const QFontMetricsF fm(fitted);
    const QRectF ink = fm.tightBoundingRect(text);
    const qsizetype gaps = std::max<qsizetype>(1, text.size() - 1);
    const qreal gap = std::clamp((box.width() - ink.width()) / static_cast<qreal>(gaps), 0.0, maxGap);
    const qreal total = ink.width() + gap * static_cast<qreal>(text.size() - 1);
    qreal x = std::round(box.left() + (box.width() - total) / 2.0 - ink.left());
    const qreal y = std::round(box.top() + (box.height() - ink.height()) / 2.0 - ink.top());
    p.save();
    p.setFont(fitted);
    p.setPen(color);
    for (const QChar ch : text) {
        p.drawText(QPointF(std::round(x), y), QString(ch));
        x += fm.horizontalAdvance(ch) + gap;
    }
    p.restore();
}

}  // namespace gasdensity::assets

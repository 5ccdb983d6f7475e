// SPDX-License-Identifier: GPL-3.0-or-later

// Lines of text fitted into a box, shared by the picture generator and the
// windows, which draw the main window's captions at run time: one algorithm,
// so a caption looks the same whether a picture or a window draws it.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace gasdensity::assets {

// Largest pixel size, at most font's own, at which text fits width x height.
QFont FitFont(QFont font, const QString& text, const QSizeF& box);

// Draws text with per-character spacing stretched so the line spans width
// (at most maxGap extra pixels between characters), centred in box.
void DrawSpacedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                    const QColor& color, qreal maxGap);

}  // namespace gasdensity::assets

// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing helpers shared by every picture of the skin. All coordinates are in
// 1x pixels; the caller scales the painter for the @2x pictures.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include "assets/spaced_text.h"

namespace gasdensity::art {

using assets::DrawSpacedText;
using assets::FitFont;

inline const QColor kGround{33, 31, 32};
inline const QColor kRangeBox{228, 228, 228};
inline const QColor kResultBox{129, 255, 254};
inline const QColor kGlow{214, 240, 255};
inline const QColor kMarkBlue{28, 112, 236};
inline const QColor kMarkBlueDeep{10, 58, 176};
inline const QColor kTileCyan{150, 238, 246};

// Throws std::runtime_error unless the CJK families the pictures are drawn
// with are installed: a silent substitute would ship tofu boxes.
void RequireFonts();

QFont Sans(int pixelSize, QFont::Weight weight = QFont::Normal);
QFont Serif(int pixelSize, QFont::Weight weight = QFont::Bold);

QString Utf8(const char* text);

// Draws text so that its inked extent sits in box: centred vertically and
// placed horizontally by align (left, centre or right). Text that does not
// fit is drawn smaller.
void DrawInkText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& color,
                 Qt::Alignment align = Qt::AlignHCenter);

// A soft halo around shape: rings of decreasing opacity out to radius.
void DrawGlow(QPainter& p, const QPainterPath& shape, const QColor& color, qreal radius, qreal strength);

// A soft drop shadow under shape.
void DrawShadow(QPainter& p, const QPainterPath& shape, QPointF offset, qreal radius, qreal strength);

// A brush stroke along a centre line, thickest in the middle, tapering to points.
QPainterPath BrushStroke(const QPainterPath& centreLine, qreal maxWidth, qreal startWidth = 0.0,
                         qreal endWidth = 0.0);

QPainterPath RoundedRect(const QRectF& r, qreal radius);

// The program's mark: a calligraphic drop of liquid, blue, in box.
void DrawProgramMark(QPainter& p, const QRectF& box);

// The firm's logo tile: the mark on a cyan ground with small lettering.
void DrawFirmTile(QPainter& p, const QRectF& box);

// The text badge of link 0..5; enlarged adds the link's full name.
void DrawLinkBadge(QPainter& p, const QRectF& box, int link, bool enlarged);

// A cartoon head and shoulders, abstract, filling a circle of box.
void DrawCartoonPortrait(QPainter& p, const QRectF& box);

// Icons on a transparent ground, drawn for a square of side size.
void DrawProgramIcon(QPainter& p, qreal size);
void DrawAboutIcon(QPainter& p, qreal size);
void DrawHotspotPointer(QPainter& p, qreal size);

}  // namespace gasdensity::art

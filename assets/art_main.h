// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's background and its sixteen highlight pictures. Both come
// from the same element routines, so a shown highlight lines up with the
// background to the pixel.
#pragma once

#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

namespace gasdensity::art {

inline constexpr QSize kMainBackgroundSize{316, 444};

struct Highlight {
    int number;       // ImageN
    QString picture;  // its skin picture, e.g. "main/image7"
    QRect place;      // in the window, px
};

// The sixteen highlight pictures by number, placed and sized as the main
// window's layout table says.
std::vector<Highlight> Highlights();

void DrawMainBackground(QPainter& p);

// Draws picture imageN (1..16) in its own coordinates.
void DrawMainHighlight(QPainter& p, int number);

}  // namespace gasdensity::art

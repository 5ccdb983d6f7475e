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

#include <string_view>
#include <vector>

namespace gasdensity::art {

inline constexpr QSize kMainBackgroundSize{316, 444};

struct Highlight {
    std::string_view name;  // its row in the main window's layout table
    QString picture;        // its skin picture, e.g. "main/image7"
    QRect place;            // in the window, px
};

// The sixteen highlight pictures, placed and sized as the main window's
// layout table says, bottom of the stack first.
std::vector<Highlight> Highlights();

void DrawMainBackground(QPainter& p);

// Draws the highlight picture of that row name in its own coordinates.
void DrawMainHighlight(QPainter& p, std::string_view name);

}  // namespace gasdensity::art

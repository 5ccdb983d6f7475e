// The main window's background and its sixteen highlight pictures. Both come
// from the same element routines, so a shown highlight lines up with the
// background to the pixel.
#pragma once

#include <QPainter>
#include <QPoint>
#include <QSize>

#include <array>

namespace gasdensity::art {

inline constexpr QSize kMainBackgroundSize{316, 444};

struct Highlight {
  int number;      // imageN
  QPoint origin;   // top-left corner in the window, px
  QSize size;
};

// Window positions are the designed twips / 15, rounded to the nearest pixel.
inline constexpr std::array<Highlight, 16> kHighlights{{
    {1, {24, 48}, {70, 46}},
    {2, {24, 48}, {70, 47}},
    {3, {24, 48}, {70, 46}},
    {4, {24, 48}, {70, 46}},
    {5, {24, 48}, {70, 46}},
    {6, {24, 48}, {70, 46}},
    {7, {136, 34}, {42, 36}},
    {8, {187, 34}, {43, 36}},
    {9, {242, 34}, {42, 36}},
    {10, {135, 75}, {42, 33}},
    {11, {187, 75}, {43, 33}},
    {12, {241, 75}, {43, 33}},
    {13, {283, 3}, {28, 23}},
    {14, {266, 392}, {47, 50}},
    {15, {120, 377}, {77, 62}},
    {16, {120, 377}, {67, 62}},
}};

void DrawMainBackground(QPainter& p);

// Draws picture imageN (1..16) in its own coordinates.
void DrawMainHighlight(QPainter& p, int number);

}  // namespace gasdensity::art

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Window layouts as data: one row per control, in creation order. Each
// control is created beneath the ones before it, so the first row lies on top.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include <QRect>

namespace gasdensity::ui {

// Left, top, width, height from the client area's top-left corner.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

inline constexpr int kTwipsPerPixel = 15;

// Nearest pixel, halves rounded up (47.5 px is 48).
constexpr int TwipsToPixels(int twips) { return (2 * twips + kTwipsPerPixel) / (2 * kTwipsPerPixel); }

constexpr QRect ToPixels(TwipsRect r) {
    return QRect(TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width),
                 TwipsToPixels(r.height));
}

enum class ControlKind {
    ComboBox,     // editable drop-down list
    TextBox,      // one-line text field
    ResultLabel,  // transparent label that shows a computed text
    Hotspot,      // transparent label without text that takes pointer events
    Picture,      // highlight picture, hidden until lit
};

enum class Pointer { Arrow, Hotspot };

// What a click on a Hotspot does.
enum class Click { None, OpenLink, OpenAuthorPage, EndProgram, ShowAbout, Compute, EnterProgram };

// One control, all it is and does. Columns after the rectangle apply to the
// kinds named in their comments.
struct ControlRow {
    std::string_view name;
    ControlKind kind;
    TwipsRect twips;
    Pointer pointer = Pointer::Arrow;
    std::string_view picture = {};   // Picture: skin picture of the rectangle's size
    int pointSize = 0;               // ResultLabel: font size
    std::uint32_t rgb = 0;           // ResultLabel: text colour
    std::array<int, 2> lights = {};  // Hotspot: ImageN that a move over it lights, in order; 0: none
    Click click = Click::None;       // Hotspot
    int link = 0;                    // Hotspot: 1 to 6 for Click::OpenLink
    bool dragOnPress = false;        // Hotspot: a press of the left button drags the window
    // What a screen reader says: a Chinese name, and a description that
    // gives the English too. Every control but the pictures has both.
    std::string_view accessibleName = {};
    std::string_view accessibleDescription = {};
};

enum class Frame {
    None,         // no title bar, no border, no taskbar button
    FixedSingle,  // title bar with icon and close box, taskbar button
};

enum class WindowIcon { Program, About };

struct WindowRow {
    std::string_view title;
    TwipsRect client;  // position on the screen and size of the client area
    Frame frame;
    WindowIcon icon;
    std::string_view background;
};

struct WindowLayout {
    WindowRow window;
    std::span<const ControlRow> controls;
};

const WindowLayout& Form1Layout();
const WindowLayout& Form2Layout();
const WindowLayout& Form3Layout();

}  // namespace gasdensity::ui

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window. Data flow: a pointer event on a hotspot or on the bare
// background -> its handler (the hotspot's row in form_layouts.cpp) -> a core call
// (EvaluateDensity, LiquidRangeTexts) -> the text of Label1, Label2 or Label3.
// Highlight pictures are lit by the hotspots and cleared by the background.
#include <array>

#include "ui/skin_window.h"
#include "ui/window_services.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace gasdensity::ui {

class HotspotLabel;
class SkinPicture;

class Form1 final : public SkinWindow {
    Q_OBJECT

public:
    explicit Form1(WindowServices services);

    QComboBox& Combo1() const { return *combo1_; }
    QLineEdit& Text1() const { return *text1_; }
    QLabel& Label(int number) const;          // the result labels, 1 to 3
    HotspotLabel& Hotspot(int number) const;  // Label4 to Label13
    SkinPicture& Image(int number) const;     // 1 to 16

    // Shows the pressed button, then the density of the listed substance at
    // the typed temperature in Label3; a failure leaves Label3 as it was.
    void ComputeDensity();
    // Clears every highlight and shows the listed substance's liquid range.
    void ShowLiquidRange();

signals:
    void aboutRequested();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    WindowServices services_;
    QComboBox* combo1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    std::array<QLabel*, 3> labels_{};
    std::array<HotspotLabel*, 10> hotspots_{};
    std::array<SkinPicture*, 16> images_{};
};

}  // namespace gasdensity::ui

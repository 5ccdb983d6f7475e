// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/form1.h"

#include <string>

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include "core/catalogue.h"
#include "core/density.h"
#include "core/liquid_range.h"
#include "ui/hotspot_label.h"
#include "ui/qt_text.h"
#include "ui/skin_picture.h"

namespace gasdensity::ui {
namespace {

constexpr int kFirstHotspot = 4;

// Far longer than any name or temperature; a pasted page is cut here rather
// than carried through every calculation and report.
constexpr int kFieldLength = 200;

std::string Numbered(const char* kind, int number) { return kind + std::to_string(number); }

void SetTextIfChanged(QLabel& label, const QString& text) {
    if (label.text() != text) label.setText(text);
}

}  // namespace

Form1::Form1(WindowServices services) : SkinWindow(Form1Layout()), services_(services) {
    combo1_ = &ControlAs<QComboBox>("Combo1");
    text1_ = &ControlAs<QLineEdit>("Text1");
    for (int n = 1; n <= int(labels_.size()); ++n) {
        labels_[std::size_t(n - 1)] = &ControlAs<QLabel>(Numbered("Label", n));
    }
    for (int n = kFirstHotspot; n < kFirstHotspot + int(hotspots_.size()); ++n) {
        hotspots_[std::size_t(n - kFirstHotspot)] = &ControlAs<HotspotLabel>(Numbered("Label", n));
    }
    for (int n = 1; n <= int(images_.size()); ++n) {
        images_[std::size_t(n - 1)] = &ControlAs<SkinPicture>(Numbered("Image", n));
    }

    for (const SubstanceRecord* row : DisplayOrder()) combo1_->addItem(ToQString(row->Name));
    combo1_->setCurrentIndex(-1);
    combo1_->setEditText(QString());
    text1_->setText(QStringLiteral("-196.4"));
    text1_->setMaxLength(kFieldLength);
    combo1_->lineEdit()->setMaxLength(kFieldLength);

    // Tab moves between the two fields only; the list has the focus first.
    setTabOrder(combo1_, text1_);
    combo1_->setFocus();

    setMouseTracking(true);  // the background reacts to moves without a button
    ConnectHotspots(services_, [this](Click click) {
        if (click == Click::Compute) ComputeDensity();
        if (click == Click::ShowAbout) emit aboutRequested();
    });
}

QLabel& Form1::Label(int number) const { return *labels_.at(std::size_t(number - 1)); }

HotspotLabel& Form1::Hotspot(int number) const { return *hotspots_.at(std::size_t(number - kFirstHotspot)); }

SkinPicture& Form1::Image(int number) const { return *images_.at(std::size_t(number - 1)); }

void Form1::ComputeDensity() {
    Image(16).show();
    const QByteArray name = combo1_->currentText().toUtf8();
    const QByteArray temperature = text1_->text().toUtf8();
    const DensityResult result = EvaluateDensity(AsStringView(name), AsStringView(temperature));
    if (!result.ok()) {
        services_.report.Report(
            DensityFailureMessage(result.failure(), {combo1_->currentText(), text1_->text()}), this);
        return;
    }
    Label(3).setText(ToQString(FormatDensity(result.value())));
}

void Form1::ShowLiquidRange() {
    // Skipping what is already so keeps a stream of moves from repainting.
    for (SkinPicture* image : images_) {
        if (!image->isHidden()) image->hide();
    }
    const QByteArray name = combo1_->currentText().toUtf8();
    const LiquidRange range = LiquidRangeTexts(AsStringView(name));
    SetTextIfChanged(Label(1), ToQString(range.low));
    SetTextIfChanged(Label(2), ToQString(range.high));
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    // Only the bare background: no shown control under the pointer.
    if (childAt(event->position().toPoint()) == nullptr) ShowLiquidRange();
}

// The window has no close box; if the system closes it anyway (a keyboard
// command), the program ends as through the exit mark.
void Form1::closeEvent(QCloseEvent* event) {
    event->accept();
    services_.desktop.EndProgram(0);
}

}  // namespace gasdensity::ui

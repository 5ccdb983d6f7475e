// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include "core/catalogue.h"
#include "core/density.h"
#include "core/liquid_range.h"
#include "ui/program_language.h"
#include "ui/qt_text.h"
#include "ui/skin_picture.h"

namespace gasdensity::ui {
namespace {

// Far longer than any name or temperature; a pasted page is cut here rather
// than carried through every calculation and report.
constexpr int kFieldLength = 200;

void SetTextIfChanged(QLabel& label, const QString& text) {
    if (label.text() != text) label.setText(text);
}

// What the note beside a density says about where its temperature lies
// against the row's liquid range: nothing inside it. Short lines: the note
// has the narrow strip left of the compute button.
QString RangeNoteText(const SubstanceRecord& row, RangePlace place) {
    switch (place) {
        case RangePlace::Inside: return {};
        case RangePlace::Below:
            return QCoreApplication::translate("MainWindow",
                                               "低于液相范围下限\n%1 ℃\n可能为固体，\n数值为外推")
                .arg(ToQString(row.RangeLow).trimmed());
        case RangePlace::Above:
            return QCoreApplication::translate("MainWindow", "高于液相范围上限\n%1 ℃\n仍为液体，\n数值为外推")
                .arg(ToQString(row.RangeHigh).trimmed());
    }
    return {};
}

}  // namespace

MainWindow::MainWindow(WindowServices services) : SkinWindow(layout::MainLayout()), services_(services) {
    substanceList_ = &ControlAs<QComboBox>("substanceList");
    temperatureField_ = &ControlAs<QLineEdit>("temperatureField");
    rangeLow_ = &ControlAs<QLabel>("rangeLow");
    rangeHigh_ = &ControlAs<QLabel>("rangeHigh");
    density_ = &ControlAs<QLabel>("density");
    rangeNote_ = &ControlAs<QLabel>("rangeNote");
    computePressed_ = &ControlAs<SkinPicture>("computePressed");
    for (const layout::ControlRow& row : layout::MainLayout().controls) {
        if (row.kind == layout::ControlKind::Picture)
            highlights_.push_back(&ControlAs<SkinPicture>(row.name));
    }

    // Each entry shows the name in the windows' language and keeps the
    // catalogue name, which the calculation looks up.
    for (const SubstanceRecord* row : DisplayOrder()) {
        substanceList_->addItem(SubstanceName(row->Name), ToQString(row->Name));
    }
    substanceList_->setCurrentIndex(-1);
    substanceList_->setEditText(QString());
    temperatureField_->setText(QStringLiteral("-196.4"));
    temperatureField_->setMaxLength(kFieldLength);
    substanceList_->lineEdit()->setMaxLength(kFieldLength);

    // Tab moves between the two fields only; the list has the focus first.
    setTabOrder(substanceList_, temperatureField_);
    substanceList_->setFocus();

    // A result belongs to the inputs beside it: it goes as soon as either
    // changes, and the range follows the name at once.
    connect(substanceList_, &QComboBox::currentTextChanged, this, [this] {
        ClearDensity();
        ShowRangeTexts();
    });
    connect(temperatureField_, &QLineEdit::textChanged, this, &MainWindow::ClearDensity);
    // Enter in either field calculates, as the magnifier does.
    connect(temperatureField_, &QLineEdit::returnPressed, this, &MainWindow::ComputeDensity);
    connect(substanceList_->lineEdit(), &QLineEdit::returnPressed, this, &MainWindow::ComputeDensity);

    setMouseTracking(true);  // the background reacts to moves without a button
    ConnectHotspots(services_, [this](layout::Click click) {
        if (click == layout::Click::Compute) ComputeDensity();
        if (click == layout::Click::ShowAbout) emit aboutRequested();
    });
}

QString MainWindow::CatalogueName() const {
    const QString shown = substanceList_->currentText();
    // A typed text that reads as an entry names that entry's substance;
    // anything else goes to the calculation as typed.
    const int entry = substanceList_->findText(shown, Qt::MatchExactly);
    return entry >= 0 ? substanceList_->itemData(entry).toString() : shown;
}

void MainWindow::ComputeDensity() {
    computePressed_->show();
    const QByteArray name = CatalogueName().toUtf8();
    const QByteArray temperature = temperatureField_->text().toUtf8();
    const DensityResult result = EvaluateDensity(AsStringView(name), AsStringView(temperature));
    if (!result.ok()) {
        // No number stays beside inputs that gave none.
        ClearDensity();
        services_.report.Report(DensityFailureMessage(result.failure(), {substanceList_->currentText(),
                                                                         temperatureField_->text()}),
                                this);
        return;
    }
    density_->setText(ToQString(FormatDensity(result.value())));
    ShowRangeNote(RangeNoteText(*FindSubstance(AsStringView(name)), result.range()));
}

void MainWindow::ClearDensity() {
    density_->clear();
    ShowRangeNote(QString());
}

void MainWindow::ShowRangeNote(const QString& note) {
    SetTextIfChanged(*rangeNote_, note);
    // A screen reader reads the note itself, and the row's name while there
    // is none. Before the first paint no control is named yet: naming starts
    // the accessibility bridge (see SkinWindow::FinishAfterFirstPaint).
    if (note.isEmpty() && rangeNote_->accessibleName().isEmpty()) return;
    // Its short lines read as one sentence.
    const QString spoken =
        note.isEmpty() ? LayoutText(layout::FindControl(layout::MainLayout(), "rangeNote")->accessibleName)
                       : QString(note).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (rangeNote_->accessibleName() != spoken) rangeNote_->setAccessibleName(spoken);
}

void MainWindow::ShowLiquidRange() {
    // Skipping what is already so keeps a stream of moves from repainting.
    for (SkinPicture* picture : highlights_) {
        if (!picture->isHidden()) picture->hide();
    }
    ShowRangeTexts();
}

void MainWindow::ShowRangeTexts() {
    const QByteArray name = CatalogueName().toUtf8();
    const LiquidRange range = LiquidRangeTexts(AsStringView(name));
    SetTextIfChanged(*rangeLow_, ToQString(range.low));
    SetTextIfChanged(*rangeHigh_, ToQString(range.high));
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    // Only the bare background: no shown control under the pointer.
    if (childAt(event->position().toPoint()) == nullptr) ShowLiquidRange();
}

// The window has no close box; if the system closes it anyway (a keyboard
// command), the program ends as through the exit mark.
void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    services_.desktop.EndProgram(0);
}

}  // namespace gasdensity::ui

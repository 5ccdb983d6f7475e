// SPDX-License-Identifier: GPL-3.0-or-later

// Every character the program writes has a glyph in the bundled font, so the
// windows read the same on a machine without a CJK font of its own; what the
// user types is drawn too, and the open list shows every name whole. ctest
// also runs this with a font configuration that has no CJK font at all.
#include <memory>
#include <stdexcept>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QLineEdit>
#include <QRawFont>
#include <QStringDecoder>
#include <QTest>
#include <QTextLayout>

#include "assets/skin.h"
#include "core/catalogue.h"
#include "core/density.h"
#include "offscreen_test_main.h"
#include "ui/failure_report.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/window_flow.h"
#include "window_fixture.h"

using gasdensity::DensityFailure;
using gasdensity::FailureCause;
using gasdensity::FailureKind;
using gasdensity::ui::FailureMessage;

class GlyphTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bundledFontCoversText_data();
    void bundledFontCoversText();
    void typedCharactersDrawn_data();
    void typedCharactersDrawn();
    void systemFontsDrawWhatTheBundledLacks();
    void openListShowsLongestNameWhole();

private:
    gasdensity::ui::MainWindow& EnterMainWindow();

    std::unique_ptr<gasdensity::test::UiFixture> fixture_;
    std::unique_ptr<gasdensity::ui::WindowFlow> flow_;
};

namespace {

// The characters of GB 2312 rows first..last (lead bytes 0xA1 + row - 1).
QString Gb2312Rows(int first, int last) {
    QStringDecoder decoder("GB2312");
    if (!decoder.isValid()) return {};
    QString text;
    for (int lead = 0xA0 + first; lead <= 0xA0 + last; ++lead) {
        for (int trail = 0xA1; trail <= 0xFE; ++trail) {
            const char code[] = {char(lead), char(trail)};
            const QString ch = decoder.decode(QByteArrayView(code, 2));
            // Unassigned codes decode to a replacement, control or private-use character.
            if (ch.size() != 1 || ch.front() == QChar::ReplacementCharacter) continue;
            const QChar::Category category = ch.front().category();
            if (category == QChar::Other_PrivateUse || category == QChar::Other_Control) continue;
            text += ch;
        }
    }
    return text;
}

struct Drawn {
    bool drawn;
    QString family;
};

// How the font, with its fallbacks, draws one character.
Drawn DrawOne(const QFont& font, const QString& ch) {
    QTextLayout layout(ch, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    Drawn result{true, {}};
    for (const QGlyphRun& run : layout.glyphRuns()) {
        result.family = run.rawFont().familyName();
        for (const quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0) result.drawn = false;  // the missing-glyph box
        }
    }
    return result;
}

}  // namespace

void GlyphTest::init() {
    fixture_ = std::make_unique<gasdensity::test::UiFixture>();
    flow_ = std::make_unique<gasdensity::ui::WindowFlow>(fixture_->services());
}

void GlyphTest::cleanup() {
    flow_.reset();
    fixture_.reset();
}

gasdensity::ui::MainWindow& GlyphTest::EnterMainWindow() {
    flow_->Start();
    flow_->EnterMainWindow();
    return flow_->Main();
}

// clang-format off
void GlyphTest::bundledFontCoversText_data() {
    QTest::addColumn<QStringList>("texts");

    QStringList names;
    for (const gasdensity::SubstanceRecord* row : gasdensity::DisplayOrder()) {
        names << gasdensity::ui::ToQString(row->Name);
    }
    QTest::newRow("substance names") << names;

    const DensityFailure failures[] = {
        {FailureKind::TypeMismatch, FailureCause::TemperatureNotANumber},
        {FailureKind::TypeMismatch, FailureCause::TemperatureEmpty},
        {FailureKind::TypeMismatch, FailureCause::TemperatureNotHalfWidth},
        {FailureKind::Overflow, FailureCause::TemperatureOutOfRange},
        {FailureKind::InvalidArgument, FailureCause::BelowAbsoluteZero},
        {FailureKind::DivisionByZero, FailureCause::UnknownSubstance},
        {FailureKind::Overflow, FailureCause::UnknownSubstance},
        {FailureKind::InvalidArgument, FailureCause::AboveCriticalTemperature, 126.1},
    };
    QStringList reports;
    const auto add = [&reports](const FailureMessage& message) {
        reports << message.title << message.advice;
    };
    // Names that draw each kind of suggestion, and blanks made visible;
    // typed from characters the program shows anyway.
    const QStringList typedNames{QStringLiteral("氮 \u3000\t"), QStringLiteral("１，３-丁二烯"),
                                 QStringLiteral("1,3-丁二烯"),    QStringLiteral("液氮气")  ,
                                 QStringLiteral("N2"),            QStringLiteral("nitrogen"),
                                 QStringLiteral("7727-37-9"),     QStringLiteral("二氧化氮碳"),
                                 QStringLiteral("氮氮"),          QStringLiteral(" "),
                                 QString()};
    for (const DensityFailure& failure : failures) {
        for (const QString& name : typedNames) {
            add(gasdensity::ui::DensityFailureMessage(failure, {name, QStringLiteral("-196。4")}));
        }
    }
    for (const auto failure : {gasdensity::platform::ServiceFailure::NotAWebAddress,
                               gasdensity::platform::ServiceFailure::HandlerRefused}) {
        add(gasdensity::ui::ServiceFailureMessage(failure, QStringLiteral("https://example.com/")));
    }
    add(gasdensity::ui::ProgramFileFailureMessage(std::runtime_error("missing picture")));
    add(gasdensity::ui::WindowFailureMessage(std::logic_error("no control in the layout")));
    reports << gasdensity::ui::ConfirmText();
    QTest::newRow("failure reports") << reports;
}
// clang-format on

void GlyphTest::bundledFontCoversText() {
    QFETCH(QStringList, texts);

    const QRawFont font = QRawFont::fromFont(QFont(gasdensity::assets::CjkFontFamily()));
    QVERIFY(font.isValid());
    QString missing;
    for (const QString& text : texts) {
        for (const char32_t ch : text.toUcs4()) {
            if (ch == U'\n') continue;  // a line break, not drawn
            if (!font.supportsCharacter(ch) && !missing.contains(QString::fromUcs4(&ch, 1))) {
                missing += QString::fromUcs4(&ch, 1);
            }
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no glyph for: ") + missing));
}

// clang-format off
void GlyphTest::typedCharactersDrawn_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("count");

    QTest::newRow("GB 2312 level 1 hanzi") << Gb2312Rows(16, 55) << 3755;
    // Full-width digits, letters and signs, as Chinese input methods type them.
    QTest::newRow("GB 2312 symbol rows") << Gb2312Rows(1, 9) << 682;
}
// clang-format on

void GlyphTest::typedCharactersDrawn() {
    QFETCH(QString, typed);
    QFETCH(int, count);
    if (typed.isEmpty()) QSKIP("this Qt has no GB 2312 decoder");
    QCOMPARE(typed.toUcs4().size(), count);

    gasdensity::ui::MainWindow& form = EnterMainWindow();
    QString missing;
    for (QLineEdit* field : {form.SubstanceList().lineEdit(), &form.TemperatureField()}) {
        for (const char32_t ch : typed.toUcs4()) {
            const QString text = QString::fromUcs4(&ch, 1);
            if (!DrawOne(field->font(), text).drawn && !missing.contains(text)) missing += text;
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("drawn as boxes: ") + missing));
}

void GlyphTest::systemFontsDrawWhatTheBundledLacks() {
    // A GB 2312 level 2 hanzi: not bundled, but in a system CJK font if any.
    const QString rare = QStringLiteral("丌");
    const QRawFont bundled = QRawFont::fromFont(QFont(gasdensity::assets::CjkFontFamily()));
    QVERIFY(!bundled.supportsCharacter(rare.front()));
    if (!DrawOne(QFont(QStringLiteral("Noto Sans CJK SC")), rare).drawn) {
        QSKIP("no system CJK font on this machine");
    }

    const Drawn drawn = DrawOne(EnterMainWindow().SubstanceList().font(), rare);
    QVERIFY(drawn.drawn);
    QVERIFY(drawn.family != gasdensity::assets::CjkFontFamily());
}

void GlyphTest::openListShowsLongestNameWhole() {
    QComboBox& list = EnterMainWindow().SubstanceList();
    QVERIFY(list.findText(QStringLiteral("1，2，2-三氟-1，1，2-三氯乙烷")) >= 0);
    list.showPopup();
    QAbstractItemView* view = list.view();
    QTRY_VERIFY(view->isVisible());
    const int room = view->viewport()->width();
    QStringList cut;
    for (int i = 0; i < list.count(); ++i) {
        if (view->sizeHintForIndex(view->model()->index(i, 0)).width() > room) cut << list.itemText(i);
    }
    list.hidePopup();
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("cut off in %1 px: ").arg(room) + cut.join(u' ')));
    QVERIFY(room > list.width());
}

GASDENSITY_TEST_MAIN(GlyphTest)
#include "tst_glyphs.moc"

// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window shows after a known sequence, pixel by pixel where no
// text is drawn: lit pictures over the background, empty boxes, the edge.
#include <memory>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "assets/skin.h"
#include "layout/control_table.h"
#include "offscreen_test_main.h"
#include "ui/hotspot_label.h"
#include "ui/main_window.h"
#include "window_fixture.h"

using gasdensity::test::CentreOf;
using gasdensity::test::ClickAt;
using gasdensity::test::MoveTo;
using gasdensity::test::Spoken;
using gasdensity::test::SpokenName;
using gasdensity::ui::MainWindow;

namespace {

QImage Picture(const char* name) {
    return gasdensity::assets::SkinPixmap(QString::fromLatin1(name), 1.0).toImage();
}

}  // namespace

class RenderingTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsPicturesOverBackground_data();
    void showsPicturesOverBackground();
    void resultTextsShowInTheirColours_data();
    void resultTextsShowInTheirColours();
    void captionsAreDrawnOverThePicture_data();
    void captionsAreDrawnOverThePicture();

private:
    std::unique_ptr<gasdensity::test::UiFixture> fixture_;
    std::unique_ptr<MainWindow> form_;
};

void RenderingTest::init() {
    fixture_ = std::make_unique<gasdensity::test::UiFixture>();
    form_ = std::make_unique<MainWindow>(fixture_->services());
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    gasdensity::test::ParkPointerOutside(*form_);
}

void RenderingTest::cleanup() {
    form_.reset();
    fixture_.reset();
}

// clang-format off
void RenderingTest::showsPicturesOverBackground_data() {
    QTest::addColumn<QString>("step");     // what the pointer did last
    QTest::addColumn<QPoint>("at");        // in the window
    QTest::addColumn<QString>("picture");  // expected to show there
    QTest::addColumn<QPoint>("origin");    // the picture's place in the window

    const QPoint none(0, 0);
    QTest::newRow("empty result box") << "start" << QPoint(95, 345) << "main/background" << none;
    QTest::newRow("empty range box") << "start" << QPoint(60, 260) << "main/background" << none;
    QTest::newRow("last visible row") << "start" << QPoint(150, 442) << "main/background" << none;
    QTest::newRow("right edge") << "start" << QPoint(315, 200) << "main/background" << none;
    QTest::newRow("link 2 big logo over link 1")
        << "links 1 and 2" << QPoint(40, 60) << "main/image2" << QPoint(24, 48);
    QTest::newRow("link 1 framed logo") << "links 1 and 2" << QPoint(138, 36) << "main/image7"
                                        << QPoint(136, 34);
    QTest::newRow("link 3 unlit") << "links 1 and 2" << QPoint(244, 36) << "main/background"
                                  << none;
    QTest::newRow("pressed button over lit one")
        << "compute" << QPoint(122, 379) << "main/image16" << QPoint(120, 377);
    QTest::newRow("lit button beside pressed one")
        << "compute" << QPoint(194, 436) << "main/image15" << QPoint(120, 377);
    QTest::newRow("cleared by background move")
        << "background" << QPoint(122, 379) << "main/background" << none;
}
// clang-format on

void RenderingTest::showsPicturesOverBackground() {
    QFETCH(QString, step);
    QFETCH(QPoint, at);
    QFETCH(QString, picture);
    QFETCH(QPoint, origin);

    const auto hotspot = [this](const char* name) {
        return CentreOf(Spoken(*form_, QString::fromUtf8(name)));
    };
    if (step == u"links 1 and 2") {
        MoveTo(*form_, hotspot("网站链接 1"));
        MoveTo(*form_, hotspot("网站链接 2"));
    } else if (step == u"compute" || step == u"background") {
        form_->SubstanceList().setCurrentIndex(0);
        MoveTo(*form_, hotspot("计算密度"));
        ClickAt(*form_, hotspot("计算密度"));
        if (step == u"background") MoveTo(*form_, QPoint(160, 200));
    }

    const QImage shown = form_->grab().toImage();
    QCOMPARE(shown.size(), QSize(316, 443));
    const QImage expected = Picture(picture.toLatin1().constData());
    QCOMPARE(QColor(shown.pixel(at)), QColor(expected.pixel(at - origin)));
}

// clang-format off
void RenderingTest::resultTextsShowInTheirColours_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("rangeLow") << SpokenName("rangeLow") << QColor(0, 0, 192);
    QTest::newRow("rangeHigh") << SpokenName("rangeHigh") << QColor(0, 0, 255);
    QTest::newRow("density") << SpokenName("density") << QColor(0, 0, 192);
}
// clang-format on

// Glyph shapes depend on the font; that the solid strokes carry the text
// colour over the drawn box does not.
void RenderingTest::resultTextsShowInTheirColours() {
    QFETCH(QString, label);
    QFETCH(QColor, colour);

    form_->SubstanceList().setCurrentIndex(0);
    MoveTo(*form_, QPoint(160, 200));
    ClickAt(*form_, CentreOf(Spoken(*form_, SpokenName("computeButton"))));
    const auto* result = qobject_cast<const QLabel*>(&Spoken(*form_, label));
    QVERIFY(!result->text().isEmpty());

    const QImage shown = form_->grab(result->geometry()).toImage();
    int strokes = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (QColor(shown.pixel(x, y)) == colour) ++strokes;
        }
    }
    QVERIFY2(strokes >= 10, qPrintable(QString::number(strokes)));
}

// clang-format off
void RenderingTest::captionsAreDrawnOverThePicture_data() {
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QColor>("colour");
    for (const gasdensity::layout::ControlRow& row : gasdensity::layout::MainLayout().controls) {
        if (row.kind != gasdensity::layout::ControlKind::Caption) continue;
        QTest::newRow(row.name.data()) << gasdensity::layout::ToPixels(row.twips) << QColor::fromRgb(row.rgb);
    }
}
// clang-format on

// The window letters each caption in its colour; the picture under it has
// no strokes of that colour, so no words of its own there.
void RenderingTest::captionsAreDrawnOverThePicture() {
    QFETCH(QRect, box);
    QFETCH(QColor, colour);
    const auto strokes = [&colour](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) count += QColor(image.pixel(x, y)) == colour;
        }
        return count;
    };
    const int shown = strokes(form_->grab(box).toImage());
    QVERIFY2(shown >= 10, qPrintable(QString::number(shown)));
    QCOMPARE(strokes(Picture("main/background").copy(box)), 0);
}

GASDENSITY_TEST_MAIN(RenderingTest)
#include "tst_rendering.moc"

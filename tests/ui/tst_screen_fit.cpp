// SPDX-License-Identifier: GPL-3.0-or-later

// Windows on the screen they get: the designed place where it fits, else
// moved inside with the welcome window's top edge and enter emblem and the
// whole main window reachable. ctest runs this on several screens (see
// CMakeLists.txt); the checks hold on each of them.
#include <memory>

#include <QApplication>
#include <QScreen>
#include <QTest>

#include "offscreen_test_main.h"
#include "ui/hotspot_label.h"
#include "ui/main_window.h"
#include "ui/screen_fit.h"
#include "ui/welcome_window.h"
#include "ui/window_flow.h"
#include "window_fixture.h"

using gasdensity::ui::FitInside;
using gasdensity::ui::HotspotLabel;

class ScreenFitTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fitInside_data();
    void fitInside();
    void skinDrawnPixelForPixel();
    void welcomeTopAndEnterEmblemOnScreen();
    void mainWindowWhollyOnScreenOnceEntered();

private:
    static QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    std::unique_ptr<gasdensity::test::UiFixture> fixture_;
    std::unique_ptr<gasdensity::ui::WindowFlow> flow_;
};

void ScreenFitTest::init() {
    fixture_ = std::make_unique<gasdensity::test::UiFixture>();
    flow_ = std::make_unique<gasdensity::ui::WindowFlow>(fixture_->services());
}

void ScreenFitTest::cleanup() {
    flow_.reset();
    fixture_.reset();
}

// clang-format off
void ScreenFitTest::fitInside_data() {
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("reachable");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");

    const QRect welcome(323, 92, 498, 608);
    const QRect emblem(216, 456, 65, 57);
    QTest::newRow("inside stays") << welcome << emblem << QRect(0, 0, 1366, 728) << QPoint(323, 92);
    QTest::newRow("touching the edges stays")
        << QRect(0, 0, 100, 50) << QRect() << QRect(0, 0, 100, 50) << QPoint(0, 0);
    QTest::newRow("off the bottom moves up")
        << welcome << emblem << QRect(0, 0, 1024, 690) << QPoint(323, 82);
    QTest::newRow("off the right moves left")
        << QRect(794, 42, 325, 363) << QRect() << QRect(0, 0, 911, 512) << QPoint(586, 42);
    QTest::newRow("above a top panel moves down")
        << QRect(477, 10, 316, 443) << QRect() << QRect(0, 30, 1366, 738) << QPoint(477, 30);
    QTest::newRow("left of a side panel moves right")
        << QRect(10, 140, 316, 443) << QRect() << QRect(60, 0, 1306, 768) << QPoint(60, 140);
    // 1366 x 768 at 150 %: 608 rows in 512; the emblem's middle (row 484) shows.
    QTest::newRow("taller, emblem middle shows: top edge kept")
        << welcome << emblem << QRect(0, 0, 911, 512) << QPoint(323, 0);
    QTest::newRow("taller, emblem middle hidden: emblem brought in")
        << welcome << emblem << QRect(0, 0, 683, 384) << QPoint(185, 384 - 513);
    QTest::newRow("taller with a top panel")
        << welcome << emblem << QRect(0, 24, 911, 488) << QPoint(323, 24);
    QTest::newRow("wider than the area: left edge kept")
        << QRect(100, 0, 498, 100) << QRect() << QRect(0, 0, 400, 300) << QPoint(0, 0);
}
// clang-format on

void ScreenFitTest::fitInside() {
    QFETCH(QRect, window);
    QFETCH(QRect, reachable);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    QCOMPARE(FitInside(window, reachable, available), expected);
}

void ScreenFitTest::skinDrawnPixelForPixel() {
    // A scale the user forces is taken as given; one from the screen's DPI is
    // rounded so the 1x or @2x pictures are drawn unscaled.
    if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) QSKIP("scale forced by the user");
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    QCOMPARE(ratio, qreal(qRound(ratio)));
}

void ScreenFitTest::welcomeTopAndEnterEmblemOnScreen() {
    flow_->Start();
    gasdensity::ui::WelcomeWindow& welcome = flow_->Welcome();
    QVERIFY(QTest::qWaitForWindowExposed(&welcome));
    const QRect available = Available();
    const QRect window = welcome.geometry();
    const QRect designed = gasdensity::test::DesignedPlace(gasdensity::layout::WelcomeLayout());
    if (available.contains(designed)) QCOMPARE(window, designed);

    QVERIFY2(window.top() >= available.top() && window.top() < available.bottom(),
             qPrintable(QStringLiteral("top %1 off %2").arg(window.top()).arg(available.top())));
    if (window.height() <= available.height()) QVERIFY(available.contains(window));
    const auto& emblem = welcome.ControlAs<HotspotLabel>("enterButton");
    const QRect emblemOnScreen(emblem.mapToGlobal(QPoint(0, 0)), emblem.size());
    QVERIFY(available.contains(emblemOnScreen.center()));
    // Most of it, so a click near its edge still lands.
    const QRect shown = emblemOnScreen.intersected(available);
    QVERIFY(shown.height() * 10 >= emblemOnScreen.height() * 9);

    // And the click on it works from where it lies.
    gasdensity::test::ClickAt(welcome, emblem.geometry().center());
    QVERIFY(flow_->HasMainWindow());
}

void ScreenFitTest::mainWindowWhollyOnScreenOnceEntered() {
    flow_->Start();
    QVERIFY(QTest::qWaitForWindowExposed(&flow_->Welcome()));
    flow_->EnterMainWindow();
    gasdensity::ui::MainWindow& main = flow_->Main();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    const QRect designed = gasdensity::test::DesignedPlace(gasdensity::layout::MainLayout());
    const QRect available = Available();
    QVERIFY(available.contains(main.geometry()));
    if (available.contains(designed)) QCOMPARE(main.geometry(), designed);
}

int main(int argc, char* argv[]) {
    gasdensity::test::UseOffscreenUnlessSet();
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(gasdensity::ui::kScaleRounding);
    QApplication app(argc, argv);
    ScreenFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screen_fit.moc"

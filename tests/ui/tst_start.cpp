// SPDX-License-Identifier: GPL-3.0-or-later

// The welcome window shows before the program icon and the hotspots'
// accessible names are set; once it is on the screen they follow.
#include <memory>

#include <QApplication>
#include <QTest>

#include "offscreen_test_main.h"
#include "ui/hotspot_label.h"
#include "ui/main_window.h"
#include "ui/welcome_window.h"
#include "ui/window_flow.h"
#include "window_fixture.h"

using gasdensity::ui::HotspotLabel;

class StartTest final : public QObject {
    Q_OBJECT

private slots:
    void iconAndNamesFollowOnceShown();
};

void StartTest::iconAndNamesFollowOnceShown() {
    gasdensity::test::UiFixture fixture;
    gasdensity::ui::WindowFlow flow(fixture.services());
    flow.Start();
    gasdensity::ui::WelcomeWindow& welcome = flow.Welcome();
    QVERIFY(QTest::qWaitForWindowExposed(&welcome));

    QTRY_COMPARE(welcome.ControlAs<HotspotLabel>("enterButton").accessibleName(),
                 gasdensity::test::SpokenName("enterButton"));
    QCOMPARE(welcome.ControlAs<HotspotLabel>("firmLink").accessibleName(),
             gasdensity::test::SpokenName("firmLink"));
    QVERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(welcome.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());

    flow.EnterMainWindow();
    gasdensity::ui::MainWindow& main = flow.Main();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QTRY_VERIFY(!main.Control("computeButton").accessibleName().isEmpty());
    QVERIFY(!main.windowIcon().isNull());
}

GASDENSITY_TEST_MAIN(StartTest)
#include "tst_start.moc"

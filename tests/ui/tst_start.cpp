// SPDX-License-Identifier: GPL-3.0-or-later

// The welcome window shows before the program icon and the hotspots'
// accessible names are set; once it is on the screen they follow.
#include <memory>

#include <QApplication>
#include <QTest>

#include "offscreen_test_main.h"
#include "ui/form1.h"
#include "ui/form3.h"
#include "ui/hotspot_label.h"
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
    gasdensity::ui::Form3& welcome = flow.WelcomeWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&welcome));

    QTRY_COMPARE(welcome.ControlAs<HotspotLabel>("Label1").accessibleName(), QStringLiteral("进入程序"));
    QCOMPARE(welcome.ControlAs<HotspotLabel>("Label2").accessibleName(), QStringLiteral("公司网站"));
    QVERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(welcome.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());

    flow.EnterMainWindow();
    gasdensity::ui::Form1& main = flow.MainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QTRY_VERIFY(!main.Hotspot(12).accessibleName().isEmpty());
    QVERIFY(!main.windowIcon().isNull());
}

GASDENSITY_TEST_MAIN(StartTest)
#include "tst_start.moc"

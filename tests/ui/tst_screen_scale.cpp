// SPDX-License-Identifier: GPL-3.0-or-later

// The skin's pictures follow the device pixel ratio of the screen a window is
// on: loaded for its screen when it first shows, loaded again when it moves
// to a screen of another scale. Runs on two screens, at 1x and at 2x.
#include <memory>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "offscreen_test_main.h"
#include "ui/main_window.h"
#include "ui/skin_picture.h"
#include "ui/window_flow.h"
#include "window_fixture.h"

class ScreenScaleTest final : public QObject {
    Q_OBJECT

private slots:
    void picturesFollowTheScreensScale();
};

void ScreenScaleTest::picturesFollowTheScreensScale() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(screens[1]->devicePixelRatio(), 2.0);

    gasdensity::test::UiFixture fixture;
    gasdensity::ui::WindowFlow flow(fixture.services());
    gasdensity::ui::MainWindow& main = flow.Main();
    // A picture is shown or hidden; its pixmap is what counts.
    const auto ratios = [&main] {
        return QList<qreal>{
            main.Background().devicePixelRatio(),
            main.ControlAs<gasdensity::ui::SkinPicture>("computePressed").pixmap().devicePixelRatio()};
    };

    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QCOMPARE(main.screen(), screens[0]);
    QCOMPARE(ratios(), (QList<qreal>{1.0, 1.0}));
    const QSizeF drawnSize = main.Background().deviceIndependentSize();

    main.windowHandle()->setScreen(screens[1]);
    QTRY_COMPARE(ratios(), (QList<qreal>{2.0, 2.0}));
    // Same size on screen: twice the pixels, not twice the window.
    QCOMPARE(main.Background().deviceIndependentSize(), drawnSize);

    main.windowHandle()->setScreen(screens[0]);
    QTRY_COMPARE(ratios(), (QList<qreal>{1.0, 1.0}));
}

GASDENSITY_TEST_MAIN(ScreenScaleTest)
#include "tst_screen_scale.moc"

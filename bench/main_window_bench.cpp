// SPDX-License-Identifier: GPL-3.0-or-later

// Costs of the main window: building and showing it, and one pointer move
// over the background with and without something to change on screen.
// Run by hand, e.g. main_window_bench -iterations 2000.
#include <memory>

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "offscreen_test_main.h"
#include "ui/main_window.h"
#include "window_fixture.h"

using gasdensity::test::MoveTo;
using gasdensity::ui::MainWindow;

class MainWindowBench final : public QObject {
    Q_OBJECT

private slots:
    void constructAndShow();
    void backgroundMove_data();
    void backgroundMove();
};

void MainWindowBench::constructAndShow() {
    gasdensity::test::UiFixture fixture;
    QBENCHMARK {
        MainWindow form(fixture.services());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
}

// clang-format off
void MainWindowBench::backgroundMove_data() {
    QTest::addColumn<bool>("changes");
    QTest::newRow("nothing to change") << false;
    QTest::newRow("picture and both texts change") << true;
}
// clang-format on

void MainWindowBench::backgroundMove() {
    QFETCH(bool, changes);

    gasdensity::test::UiFixture fixture;
    MainWindow form(fixture.services());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.SubstanceList().setEditText(QStringLiteral("氮"));
    const QString names[] = {QStringLiteral("氮"), QStringLiteral("氧")};
    const QPoint points[] = {{160, 200}, {161, 200}};
    MoveTo(form, QPoint(150, 200));  // the first move fills the range boxes
    QCOMPARE(form.ControlAs<QLabel>("rangeLow").text(), QStringLiteral("-210"));
    int n = 0;
    QBENCHMARK {
        ++n;
        if (changes) {
            form.Control("computeHighlight").show();
            form.SubstanceList().setEditText(names[n % 2]);
        }
        MoveTo(form, points[n % 2]);
        QCoreApplication::processEvents();  // the repaint, if any
    }
    QVERIFY(form.Control("computeHighlight").isHidden());
    QVERIFY(!form.ControlAs<QLabel>("rangeLow").text().isEmpty());
}

GASDENSITY_TEST_MAIN(MainWindowBench)
#include "main_window_bench.moc"

// SPDX-License-Identifier: GPL-3.0-or-later

// Costs of the main window: building and showing it, and one pointer move
// over the background with and without something to change on screen.
// Run by hand, e.g. form1_bench -iterations 2000.
#include <memory>

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "offscreen_test_main.h"
#include "ui/form1.h"
#include "ui/skin_picture.h"
#include "window_fixture.h"

using gasdensity::test::MoveTo;
using gasdensity::ui::Form1;

class Form1Bench final : public QObject {
    Q_OBJECT

private slots:
    void constructAndShow();
    void backgroundMove_data();
    void backgroundMove();
};

void Form1Bench::constructAndShow() {
    gasdensity::test::UiFixture fixture;
    QBENCHMARK {
        Form1 form(fixture.services());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
}

// clang-format off
void Form1Bench::backgroundMove_data() {
    QTest::addColumn<bool>("changes");
    QTest::newRow("nothing to change") << false;
    QTest::newRow("picture and both texts change") << true;
}
// clang-format on

void Form1Bench::backgroundMove() {
    QFETCH(bool, changes);

    gasdensity::test::UiFixture fixture;
    Form1 form(fixture.services());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Combo1().setEditText(QStringLiteral("氮"));
    const QString names[] = {QStringLiteral("氮"), QStringLiteral("氧")};
    const QPoint points[] = {{160, 200}, {161, 200}};
    MoveTo(form, QPoint(150, 200));  // the first move fills the range boxes
    QCOMPARE(form.Label(1).text(), QStringLiteral("-210"));
    int n = 0;
    QBENCHMARK {
        ++n;
        if (changes) {
            form.Image(15).show();
            form.Combo1().setEditText(names[n % 2]);
        }
        MoveTo(form, points[n % 2]);
        QCoreApplication::processEvents();  // the repaint, if any
    }
    QVERIFY(form.Image(15).isHidden());
    QVERIFY(!form.Label(1).text().isEmpty());
}

GASDENSITY_TEST_MAIN(Form1Bench)
#include "form1_bench.moc"

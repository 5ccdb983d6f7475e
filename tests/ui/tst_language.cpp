// SPDX-License-Identifier: GPL-3.0-or-later

// The windows speak the system's language where the program carries it, in
// their reports and the main window's captions:
// English on an English system, Chinese, the sources' language, elsewhere.
// ctest runs this once per language (see CMakeLists.txt), with LANG set and
// the expected language in GASDENSITY_EXPECTED_LANGUAGE.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "branding.h"
#include "core/density.h"
#include "offscreen_test_main.h"
#include "ui/caption_label.h"
#include "ui/failure_report.h"
#include "ui/main_window.h"
#include "ui/program_language.h"
#include "ui/window_flow.h"
#include "window_fixture.h"

class LanguageTest final : public QObject {
    Q_OBJECT

private slots:
    void reportsSpeakTheSystemLanguage();
    void listShowsNamesInTheSystemLanguage();
};

void LanguageTest::reportsSpeakTheSystemLanguage() {
    const bool english = qgetenv("GASDENSITY_EXPECTED_LANGUAGE") == "en";
    QCOMPARE(gasdensity::ui::UseSystemLanguage(), english);

    const auto result = gasdensity::EvaluateDensity("氦", "-196.4");
    QVERIFY(!result.ok());
    const auto message = gasdensity::ui::DensityFailureMessage(result.failure(), {"氦", "-196.4"});
    QCOMPARE(message.title, english ? QStringLiteral("Invalid argument") : QStringLiteral("无效的参数"));
    QVERIFY2(message.advice.contains(english ? QStringLiteral("critical temperature, 5.2 K (-267.95 °C)")
                                             : QStringLiteral("临界温度 5.2 K（-267.95 ℃）")),
             qPrintable(message.advice));
    QCOMPARE(gasdensity::ui::ConfirmText(), english ? QStringLiteral("OK") : QStringLiteral("确定"));

    gasdensity::test::UiFixture fixture;
    const gasdensity::ui::MainWindow window(fixture.services());
    QCOMPARE(window.ControlAs<gasdensity::ui::CaptionLabel>("densityCaption").Text(),
             english ? QStringLiteral("Density g/mL") : QStringLiteral("密度 g/mL"));
}

// The list shows each name in the windows' language, and the name shown is
// the one the calculation gets, as typed or as picked.
void LanguageTest::listShowsNamesInTheSystemLanguage() {
    const bool english = qgetenv("GASDENSITY_EXPECTED_LANGUAGE") == "en";
    gasdensity::ui::UseSystemLanguage();
    gasdensity::test::UiFixture fixture;
    gasdensity::ui::WindowFlow flow(fixture.services());
    gasdensity::ui::MainWindow& main = flow.Main();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    QComboBox& list = main.SubstanceList();
    QCOMPARE(list.itemText(0), english ? QStringLiteral("nitrogen") : QStringLiteral("氮"));
    QCOMPARE(list.itemText(3), english ? QStringLiteral("carbon dioxide") : QStringLiteral("二氧化碳"));
    QCOMPARE(main.windowTitle(), QString::fromUtf8(english ? gasdensity::branding::kProgramTitleEnglish
                                                           : gasdensity::branding::kProgramTitle));

    const QString density = gasdensity::test::SpokenName("density");
    for (const QString& typed : {list.itemText(0), QStringLiteral("氮")}) {
        list.setEditText(typed);
        main.TemperatureField().setText(QStringLiteral("-196.4"));
        main.ComputeDensity();
        QCOMPARE(qobject_cast<QLabel*>(&gasdensity::test::Spoken(main, density))->text(),
                 QStringLiteral("0.811"));
        main.findChild<QLabel*>(QStringLiteral("density"))->clear();
    }
    QVERIFY(fixture.reports.empty());
}

GASDENSITY_TEST_MAIN(LanguageTest)
#include "tst_language.moc"

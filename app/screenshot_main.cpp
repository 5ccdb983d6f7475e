// Draws the main window after a typical request (nitrogen picked, pointer
// over the background, compute clicked) into a PNG file, for the README.
#include <cstdio>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include "platform/system_desktop_services.h"
#include "ui/failure_report.h"
#include "ui/form1.h"
#include "ui/hotspot_label.h"
#include "ui/program_font.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gasdensity-screenshot <out.png>\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    gasdensity::ui::UseProgramFont();

    gasdensity::platform::SystemDesktopServices desktop;
    bool failed = false;
    const gasdensity::ui::FailureReport report(
        [&failed](const gasdensity::ui::FailureMessage&, QWidget*) { failed = true; });
    gasdensity::ui::Form1 form({desktop, report});
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;

    form.Combo1().setCurrentIndex(form.Combo1().findText(QStringLiteral("氮")));
    QTest::mouseMove(&form, QPoint(160, 200));  // bare background
    QWidget& compute = form.Hotspot(12);
    QTest::mouseMove(&compute, compute.rect().center());
    QTest::mouseClick(&compute, Qt::LeftButton, {}, compute.rect().center());
    if (failed) return 1;

    if (!form.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later

// A broken installation may be reported before any window with text is made:
// the box is then the first text of the program, and must still be drawn
// with the bundled font. Its own process, so nothing has registered the font.
#include <stdexcept>

#include <QApplication>
#include <QDir>
#include <QGlyphRun>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include "offscreen_test_main.h"
#include "ui/failure_report.h"

class FirstReportTest final : public QObject {
    Q_OBJECT

private slots:
    void reportBeforeAnyWindowDrawsEveryCharacter();
};

namespace {

// The characters of the text that the label's font draws as the missing-glyph box.
QString Missing(const QLabel& label) {
    QString missing;
    for (const QChar ch : label.text()) {
        if (ch.isSpace() || missing.contains(ch)) continue;
        QTextLayout layout(QString(ch), label.font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            if (run.glyphIndexes().contains(0)) missing += ch;
        }
    }
    return missing;
}

}  // namespace

void FirstReportTest::reportBeforeAnyWindowDrawsEveryCharacter() {
    const auto message =
        gasdensity::ui::WindowFailureMessage(std::runtime_error("missing picture resource :/x.png"));
    QString missing;
    int labels = 0;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || label->pixmap().cacheKey() != 0) continue;
            ++labels;
            missing += Missing(*label);
        }
        if (const QByteArray dir = qgetenv("GASDENSITY_REPORT_SHOTS"); !dir.isEmpty()) {
            box->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("report-first.png")));
        }
        box->button(QMessageBox::Ok)->click();
    });
    gasdensity::ui::ShowFailureBox(message, nullptr);
    QCOMPARE(labels, 2);  // the kind and the advice
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("drawn as boxes: ") + missing));
}

GASDENSITY_TEST_MAIN(FirstReportTest)
#include "tst_first_report.moc"

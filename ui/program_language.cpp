// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/program_language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "core/catalogue.h"
#include "ui/qt_text.h"

namespace gasdensity::ui {
namespace {

// Whether the installed translation is English: texts the data hold in two
// languages then take their English form.
bool speaksEnglish = false;

}  // namespace

bool UseSystemLanguage() {
    static QTranslator translator;
    // Chinese is the source language: a Chinese system needs no file, and
    // must not fall through to another language listed after it.
    for (const QString& language : QLocale::system().uiLanguages()) {
        if (language.startsWith(QLatin1String("zh"))) return false;
        if (translator.load(QLocale(language), QStringLiteral("gasdensity"), QStringLiteral("_"),
                            QStringLiteral(":/i18n"))) {
            speaksEnglish = translator.language().startsWith(QLatin1String("en"));
            return QCoreApplication::installTranslator(&translator);
        }
    }
    return false;
}

QString InProgramLanguage(std::string_view chinese, std::string_view english) {
    return ToQString(speaksEnglish && !english.empty() ? english : chinese);
}

QString SubstanceName(std::string_view catalogueName) {
    const SubstanceRecord* row = speaksEnglish ? FindSubstance(catalogueName) : nullptr;
    return row == nullptr ? ToQString(catalogueName)
                          : InProgramLanguage(catalogueName, EntryOf(*row).englishName);
}

}  // namespace gasdensity::ui

// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/program_language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace gasdensity::ui {

bool UseSystemLanguage() {
    static QTranslator translator;
    // Chinese is the source language: a Chinese system needs no file, and
    // must not fall through to another language listed after it.
    for (const QString& language : QLocale::system().uiLanguages()) {
        if (language.startsWith(QLatin1String("zh"))) return false;
        if (translator.load(QLocale(language), QStringLiteral("gasdensity"), QStringLiteral("_"),
                            QStringLiteral(":/i18n"))) {
            return QCoreApplication::installTranslator(&translator);
        }
    }
    return false;
}

}  // namespace gasdensity::ui

// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/program_font.h"

#include <QApplication>
#include <QFont>

#include "assets/skin.h"

namespace gasdensity::ui {

void UseProgramFont() {
    static bool done = false;
    if (done) return;
    done = true;
    QFont font = QApplication::font();
    font.setFamilies({font.family(), assets::CjkFontFamily()});
    QApplication::setFont(font);
}

}  // namespace gasdensity::ui

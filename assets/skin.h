// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures, icons, pointer and font compiled into the program.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace gasdensity::assets {

// Loads ":/skin/<name>.png", choosing the @2x picture for ratios above 1; the
// result has the device-independent size of the 1x picture. A 1x picture that
// is also stored packed (":/skin/<name>.px32") is read from there. Throws
// std::runtime_error if the resource is missing or damaged: no silent fallback.
QPixmap SkinPixmap(const QString& name, qreal devicePixelRatio);

QIcon ProgramIcon();      // icons/program (+@2x)
QIcon AboutIcon();        // icons/about (+@2x)
QCursor HotspotCursor();  // icons/hotspot, hot spot at the centre

// Registers the bundled CJK font once and returns its family name. Throws
// std::runtime_error if the font cannot be registered.
QString CjkFontFamily();

// The same for the bold cut, which holds only the bold captions' characters.
QString CjkBoldFontFamily();

}  // namespace gasdensity::assets

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string_view>

#include <QByteArray>
#include <QString>

namespace gasdensity::ui {

// Texts cross between the windows and the core as UTF-8.
inline QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string_view AsStringView(const QByteArray& utf8) {
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

}  // namespace gasdensity::ui

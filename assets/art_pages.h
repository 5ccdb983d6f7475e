// SPDX-License-Identifier: GPL-3.0-or-later

// The welcome page (the firm's profile) and the author's card.
#pragma once

#include <QPainter>
#include <QRect>
#include <QSize>

namespace gasdensity::art {

inline constexpr QSize kWelcomePageSize{500, 607};
inline constexpr QSize kAboutCardSize{327, 367};

// Where the windows put their hotspots; the emblems are drawn under them.
inline constexpr QRect kWelcomeBrowserEmblem{352, 16, 41, 41};
inline constexpr QRect kWelcomeEnterEmblem{216, 456, 65, 57};
inline constexpr QRect kAboutAddressLine{32, 336, 273, 17};

void DrawWelcomePage(QPainter& p);
void DrawAboutCard(QPainter& p);

}  // namespace gasdensity::art

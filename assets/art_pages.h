// SPDX-License-Identifier: GPL-3.0-or-later

// The welcome page (the firm's profile) and the author's card.
#pragma once

#include <QPainter>
#include <QSize>

namespace gasdensity::art {

inline constexpr QSize kWelcomePageSize{500, 607};
inline constexpr QSize kAboutCardSize{327, 367};

void DrawWelcomePage(QPainter& p);
void DrawAboutCard(QPainter& p);

}  // namespace gasdensity::art

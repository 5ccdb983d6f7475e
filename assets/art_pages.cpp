// SPDX-License-Identifier: GPL-3.0-or-later

#include "art_pages.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "art_common.h"
#include "branding.h"
#include "layout/control_table.h"

namespace gasdensity::art {
namespace {

const QColor kPageText{222, 230, 240};
const QColor kPageAccent{90, 220, 240};
const QColor kPageDim{150, 165, 185};

// Where a window puts a hotspot: its emblem is drawn under it.
QRectF HotspotPlace(const layout::WindowLayout& window, std::string_view name) {
    const layout::ControlRow* row = layout::FindControl(window, name);
    if (row == nullptr) throw std::logic_error("no control " + std::string(name) + " in the layout table");
    return QRectF(layout::ToPixels(row->twips));
}

void DrawSky(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0.0, top);
    sky.setColorAt(1.0, bottom);
    p.fillRect(r, sky);
}

QLinearGradient SteelGradient(qreal left, qreal right, const QColor& base) {
    QLinearGradient g(QPointF(left, 0), QPointF(right, 0));
    g.setColorAt(0.0, base.darker(135));
    g.setColorAt(0.35, base.lighter(125));
    g.setColorAt(1.0, base.darker(150));
    return g;
}

// Illustration: spherical and upright storage tanks under an evening sky.
void DrawTankFarm(QPainter& p, const QRectF& r) {
    p.save();
    p.setClipRect(r);
    p.translate(r.topLeft());
    DrawSky(p, QRectF(0, 0, r.width(), 70), QColor(70, 130, 200), QColor(230, 190, 150));
    DrawSky(p, QRectF(0, 70, r.width(), r.height() - 70), QColor(110, 112, 104), QColor(70, 72, 66));
    p.setPen(Qt::NoPen);
    // Two spheres on legs.
    for (const qreal cx : {38.0, 92.0}) {
        p.setBrush(QColor(70, 70, 74));
        for (const qreal dx : {-16.0, -6.0, 6.0, 16.0}) p.drawRect(QRectF(cx + dx - 1.5, 52, 3, 34));
        QRadialGradient shell(QPointF(cx - 8, 36), 30);
        shell.setColorAt(0.0, QColor(255, 255, 255));
        shell.setColorAt(1.0, QColor(170, 180, 192));
        p.setBrush(shell);
        p.drawEllipse(QPointF(cx, 46), 22, 22);
        p.setBrush(QColor(120, 126, 136));
        p.drawRect(QRectF(cx - 22, 45, 44, 2));
    }
    // An upright tank with a ladder.
    p.setBrush(SteelGradient(114, 138, QColor(210, 214, 220)));
    p.drawRoundedRect(QRectF(114, 16, 24, 72), 6, 6);
    p.setPen(QPen(QColor(60, 60, 60), 1.0));
    p.drawLine(QPointF(134, 22), QPointF(134, 88));
    for (qreal y = 26; y < 88; y += 5) p.drawLine(QPointF(132, y), QPointF(136, y));
    // Pipes along the ground.
    p.setPen(QPen(QColor(200, 170, 60), 2.0));
    p.drawLine(QPointF(0, 92), QPointF(r.width(), 92));
    p.drawLine(QPointF(126, 88), QPointF(126, 92));
    p.restore();
}

// Illustration: a rack of gas cylinders in a filling hall.
void DrawCylinders(QPainter& p, const QRectF& r) {
    p.save();
    p.setClipRect(r);
    p.translate(r.topLeft());
    DrawSky(p, QRectF(0, 0, r.width(), r.height()), QColor(210, 218, 226), QColor(160, 168, 176));
    p.fillRect(QRectF(0, 82, r.width(), r.height() - 82), QColor(96, 100, 108));
    p.setPen(QPen(QColor(180, 186, 194), 1.0));
    for (qreal x = 10; x < r.width(); x += 28) p.drawLine(QPointF(x, 0), QPointF(x, 82));
    const std::array<QColor, 6> bodies{QColor(40, 90, 200), QColor(30, 30, 34),  QColor(150, 154, 160),
                                       QColor(40, 150, 80), QColor(40, 90, 200), QColor(220, 220, 224)};
    p.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const qreal x = 8 + static_cast<qreal>(i) * 22.5;
        p.setBrush(SteelGradient(x, x + 17, bodies[i]));
        p.drawRoundedRect(QRectF(x, 26, 17, 68), 8, 8);
        p.setBrush(QColor(70, 70, 74));
        p.drawRect(QRectF(x + 5.5, 18, 6, 9));
        p.setBrush(QColor(240, 200, 60));
        p.drawRect(QRectF(x, 52, 17, 3));
    }
    // The rack's chain.
    p.setPen(QPen(QColor(60, 62, 66), 2.0));
    p.drawLine(QPointF(4, 46), QPointF(r.width() - 4, 46));
    p.restore();
}

// Illustration: a tank lorry on the road.
void DrawTanker(QPainter& p, const QRectF& r) {
    p.save();
    p.setClipRect(r);
    p.translate(r.topLeft());
    DrawSky(p, QRectF(0, 0, r.width(), 74), QColor(110, 170, 235), QColor(200, 228, 250));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 170, 110));
    p.drawEllipse(QRectF(-30, 56, 120, 40));
    p.drawEllipse(QRectF(70, 60, 130, 36));
    p.fillRect(QRectF(0, 84, r.width(), r.height() - 84), QColor(64, 66, 72));
    p.setPen(QPen(QColor(240, 240, 240), 1.5, Qt::DashLine));
    p.drawLine(QPointF(0, 100), QPointF(r.width(), 100));
    p.setPen(Qt::NoPen);
    // Tank trailer.
    QLinearGradient tank(QPointF(0, 42), QPointF(0, 76));
    tank.setColorAt(0.0, QColor(250, 252, 255));
    tank.setColorAt(0.5, QColor(200, 208, 218));
    tank.setColorAt(1.0, QColor(130, 138, 150));
    p.setBrush(tank);
    p.drawRoundedRect(QRectF(14, 42, 88, 34), 16, 16);
    p.setBrush(kMarkBlue);
    p.drawRect(QRectF(20, 56, 76, 5));
    // Cab.
    p.setBrush(QColor(200, 40, 40));
    QPainterPath cab(QPointF(106, 80));
    cab.lineTo(106, 50);
    cab.lineTo(124, 50);
    cab.lineTo(134, 64);
    cab.lineTo(134, 80);
    cab.closeSubpath();
    p.drawPath(cab);
    p.setBrush(QColor(170, 220, 250));
    QPainterPath window(QPointF(110, 54));
    window.lineTo(122, 54);
    window.lineTo(129, 64);
    window.lineTo(110, 64);
    window.closeSubpath();
    p.drawPath(window);
    p.setBrush(QColor(40, 40, 44));
    p.drawRect(QRectF(12, 76, 122, 4));
    for (const qreal x : {30.0, 48.0, 90.0, 120.0}) {
        p.setBrush(QColor(24, 24, 26));
        p.drawEllipse(QPointF(x, 82), 7, 7);
        p.setBrush(QColor(150, 150, 156));
        p.drawEllipse(QPointF(x, 82), 3, 3);
    }
    p.restore();
}

using Illustration = void (*)(QPainter&, const QRectF&);

struct Photo {
    Illustration draw;
    const char* caption;
};

constexpr std::array<Photo, 3> kPhotos{{
    {DrawTankFarm, "低温储罐区"},
    {DrawCylinders, "气瓶充装车间"},
    {DrawTanker, "液体槽车配送"},
}};

void DrawPhoto(QPainter& p, const QRectF& frame, const Photo& photo) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    DrawShadow(p, RoundedRect(frame, 2), QPointF(2, 3), 3, 0.5);
    p.fillRect(frame, QColor(246, 246, 242));
    photo.draw(p, frame.adjusted(4, 4, -4, -4));
    p.restore();
    DrawInkText(p, QRectF(frame.left(), frame.bottom() + 5, frame.width(), 13), Utf8(photo.caption), Sans(13),
                kPageDim);
}

void DrawBrowserEmblem(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath disc;
    disc.addEllipse(r.adjusted(2, 2, -2, -2));
    DrawGlow(p, disc, kPageAccent, 2.0, 0.5);
    QRadialGradient globe(r.center() - QPointF(6, 7), r.width() * 0.7);
    globe.setColorAt(0.0, QColor(170, 230, 255));
    globe.setColorAt(0.6, QColor(30, 130, 230));
    globe.setColorAt(1.0, QColor(10, 50, 140));
    p.setPen(QPen(QColor(230, 246, 255), 1.5));
    p.setBrush(globe);
    p.drawPath(disc);
    // Meridians and parallels.
    p.setClipPath(disc);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
    p.setBrush(Qt::NoBrush);
    const QRectF inner = r.adjusted(2, 2, -2, -2);
    p.drawEllipse(inner.adjusted(inner.width() * 0.3, 0, -inner.width() * 0.3, 0));
    p.drawLine(QPointF(inner.center().x(), inner.top()), QPointF(inner.center().x(), inner.bottom()));
    for (const qreal f : {0.3, 0.5, 0.7}) {
        const qreal y = inner.top() + inner.height() * f;
        p.drawLine(QPointF(inner.left(), y), QPointF(inner.right(), y));
    }
    p.setClipping(false);
    // A pointer arrow resting on the globe says "click".
    QPainterPath arrow(QPointF(0, 0));
    arrow.lineTo(0, 14);
    arrow.lineTo(3.5, 10.5);
    arrow.lineTo(6.5, 16.5);
    arrow.lineTo(9, 15.2);
    arrow.lineTo(6, 9.5);
    arrow.lineTo(10.5, 9.5);
    arrow.closeSubpath();
    p.translate(r.center() + QPointF(4, 3));
    p.setPen(QPen(QColor(20, 20, 24), 1.2));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(arrow);
    p.restore();
}

void DrawEnterEmblem(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal d = std::min(r.width(), r.height()) - 6;
    const QRectF button(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    QPainterPath disc;
    disc.addEllipse(button);
    DrawGlow(p, disc, kPageAccent, 3.0, 0.8);
    QRadialGradient face(button.center() - QPointF(0, d * 0.25), d * 0.75);
    face.setColorAt(0.0, QColor(120, 250, 255));
    face.setColorAt(0.55, QColor(20, 160, 220));
    face.setColorAt(1.0, QColor(8, 70, 150));
    p.setPen(QPen(QColor(235, 252, 255), 2.0));
    p.setBrush(face);
    p.drawPath(disc);
    // A gloss on the upper half.
    QPainterPath gloss;
    gloss.addEllipse(button.adjusted(d * 0.16, d * 0.05, -d * 0.16, -d * 0.52));
    QLinearGradient shine(gloss.boundingRect().topLeft(), gloss.boundingRect().bottomLeft());
    shine.setColorAt(0.0, QColor(255, 255, 255, 170));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawPath(gloss);
    QPainterPath label;
    label.addText(QPointF(0, 0), Sans(17, QFont::Black), QStringLiteral("进入"));
    const QRectF ink = label.boundingRect();
    p.translate(button.center() - ink.center() + QPointF(0, -3));
    p.setPen(QPen(QColor(6, 50, 110, 200), 2.0));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(label);
    p.restore();
    // A play triangle under the word.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF tip = button.center() + QPointF(5, 13);
    QPainterPath play(tip);
    play.lineTo(tip + QPointF(-9, -4.5));
    play.lineTo(tip + QPointF(-9, 4.5));
    play.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawPath(play);
    p.restore();
}

void DrawHeading(QPainter& p, qreal x, qreal y, const QString& text) {
    p.fillRect(QRectF(x, y + 1, 4, 16), kPageAccent);
    DrawInkText(p, QRectF(x + 10, y, 300, 17), text, Sans(16, QFont::Bold), QColor(255, 255, 255),
                Qt::AlignLeft);
}

void DrawParagraph(QPainter& p, const QRectF& r, const QString& text) {
    p.save();
    p.setFont(Sans(13));
    p.setPen(kPageText);
    p.drawText(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    p.restore();
}

}  // namespace

void DrawWelcomePage(QPainter& p) {
    const QRectF page(QPointF(0, 0), QSizeF(kWelcomePageSize));
    DrawSky(p, page, QColor(22, 30, 46), QColor(14, 16, 24));

    // Header band: logo, firm name, the browser emblem.
    const QRectF header(0, 0, page.width(), 74);
    QLinearGradient band(header.topLeft(), header.bottomLeft());
    band.setColorAt(0.0, QColor(26, 74, 150));
    band.setColorAt(1.0, QColor(10, 32, 74));
    p.fillRect(header, band);
    p.fillRect(QRectF(0, 74, page.width(), 2), kPageAccent);
    DrawFirmTile(p, QRectF(14, 13, 70, 47));
    DrawInkText(p, QRectF(98, 14, 240, 26), Utf8(branding::kFirmName), Sans(24, QFont::Bold),
                QColor(255, 255, 255), Qt::AlignLeft);
    DrawSpacedText(p, QRectF(98, 46, 240, 11), Utf8(branding::kFirmLatinName), Sans(11, QFont::Bold),
                   kPageAccent, 4);
    DrawBrowserEmblem(p, HotspotPlace(layout::WelcomeLayout(), "firmLink"));
    DrawInkText(p, QRectF(336, 60, 73, 11), QStringLiteral("访问官网"), Sans(11), kPageText);
    // The program's title in two short lines beside the emblem.
    const QString title = Utf8(branding::kProgramTitle);
    const qsizetype half = (title.size() + 1) / 2;
    DrawInkText(p, QRectF(410, 18, 78, 17), title.left(half), Serif(17, QFont::Bold), kPageText);
    DrawInkText(p, QRectF(410, 40, 78, 17), title.mid(half), Serif(17, QFont::Bold), kPageText);

    // Three drawn photographs with captions.
    for (std::size_t i = 0; i < kPhotos.size(); ++i) {
        DrawPhoto(p, QRectF(16 + static_cast<qreal>(i) * 160, 88, 148, 108), kPhotos[i]);
    }

    DrawHeading(p, 16, 230, QStringLiteral("公司简介"));
    DrawParagraph(p, QRectF(16, 254, 468, 110),
                  Utf8(branding::kFirmName) +
                      QStringLiteral("专业从事工业气体与低温液化气体的生产、储存、充装和配送，"
                                     "建有低温储罐区、气瓶充装车间和液体槽车车队，为冶金、化工、电子、"
                                     "医疗和食品等行业供应液氮、液氧、液氩、液化二氧化碳及多种特种气体。\n"
                                     "为方便客户核算储罐和槽车的装量，我们编写了「") +
                      Utf8(branding::kProgramTitle) +
                      QStringLiteral("」小程序：选择气体名称、输入温度，即可查得该温度下的饱和液体密度。"));

    DrawHeading(p, 16, 372, QStringLiteral("主要产品与服务"));
    constexpr std::array<const char*, 4> kServices{"液氮 · 液氧 · 液氩", "液化二氧化碳 · 特种混合气",
                                                   "低温储罐安装与维护", "气瓶定期检验与充装"};
    for (std::size_t i = 0; i < kServices.size(); ++i) {
        const qreal x = 26 + static_cast<qreal>(i % 2) * 240;
        const qreal y = 398 + static_cast<qreal>(i / 2) * 22;
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kPageAccent);
        p.drawEllipse(QPointF(x, y + 7.5), 2.5, 2.5);
        p.restore();
        DrawInkText(p, QRectF(x + 10, y, 210, 14), Utf8(kServices[i]), Sans(13), kPageText, Qt::AlignLeft);
    }

    // The way in: lines leading to the round enter emblem.
    const QRectF enter = HotspotPlace(layout::WelcomeLayout(), "enterButton");
    p.fillRect(QRectF(40, enter.center().y(), enter.left() - 50, 1), kPageAccent.darker(160));
    p.fillRect(QRectF(enter.right() + 10, enter.center().y(), page.width() - 50 - enter.right(), 1),
               kPageAccent.darker(160));
    DrawInkText(p, QRectF(40, enter.center().y() - 18, enter.left() - 50, 13), QStringLiteral("点击进入程序"),
                Sans(12), kPageDim, Qt::AlignRight);
    DrawEnterEmblem(p, enter);

    // Contact details.
    const std::array<std::pair<QString, QString>, 3> contact{{
        {QStringLiteral("地址"), Utf8(branding::kFirmPostal)},
        {QStringLiteral("网址"), Utf8(branding::kFirmAddress)},
        {QStringLiteral("邮箱"), Utf8(branding::kFirmEmail)},
    }};
    for (std::size_t i = 0; i < contact.size(); ++i) {
        const qreal y = 524 + static_cast<qreal>(i) * 18;
        DrawInkText(p, QRectF(120, y, 60, 13), contact[i].first, Sans(13, QFont::Bold), kPageAccent,
                    Qt::AlignRight);
        DrawInkText(p, QRectF(192, y, 290, 13), contact[i].second, Sans(13), kPageText, Qt::AlignLeft);
    }

    p.fillRect(QRectF(0, 584, page.width(), 23), QColor(8, 10, 16));
    p.fillRect(QRectF(0, 584, page.width(), 1), kPageAccent.darker(200));
    DrawInkText(p, QRectF(0, 590, page.width(), 12),
                QStringLiteral("版权所有 © ") + Utf8(branding::kFirmName), Sans(11), kPageDim);
}

void DrawAboutCard(QPainter& p) {
    const QRectF card(QPointF(0, 0), QSizeF(kAboutCardSize));
    DrawSky(p, card, QColor(34, 40, 54), QColor(18, 20, 26));

    // Title band.
    QLinearGradient band(QPointF(0, 0), QPointF(0, 50));
    band.setColorAt(0.0, QColor(26, 74, 150));
    band.setColorAt(1.0, QColor(10, 32, 74));
    p.fillRect(QRectF(0, 0, card.width(), 50), band);
    p.fillRect(QRectF(0, 50, card.width(), 2), kPageAccent);
    DrawSpacedText(p, QRectF(60, 11, 203, 28), QStringLiteral("个人简历"), Serif(26, QFont::Black),
                   QColor(255, 255, 255), 14);

    // Avatar, name, role.
    const QRectF avatar(22, 66, 84, 84);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath ring;
    ring.addEllipse(avatar);
    DrawGlow(p, ring, kPageAccent, 2.5, 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 240, 250));
    p.drawPath(ring);
    p.restore();
    DrawCartoonPortrait(p, avatar.adjusted(4, 4, -4, -4));
    DrawInkText(p, QRectF(122, 74, 190, 26), Utf8(branding::kAuthorName), Sans(24, QFont::Bold),
                QColor(255, 255, 255), Qt::AlignLeft);
    DrawInkText(p, QRectF(122, 110, 190, 15), Utf8(branding::kAuthorRole), Sans(15), kPageAccent,
                Qt::AlignLeft);
    DrawInkText(p, QRectF(122, 134, 190, 13), Utf8(branding::kAuthorContact), Sans(12), kPageDim,
                Qt::AlignLeft);

    DrawHeading(p, 20, 166, QStringLiteral("工作经历"));
    qreal y = 192;
    for (const char* line : branding::kAuthorExperience) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kPageAccent);
        p.drawEllipse(QPointF(30, y + 7), 2.5, 2.5);
        p.restore();
        DrawInkText(p, QRectF(40, y, 270, 14), Utf8(line), Sans(14), kPageText, Qt::AlignLeft);
        y += 24;
    }

    p.fillRect(QRectF(24, 326, 279, 1), kPageAccent.darker(180));
    // The bottom line is a link: underlined, in the accent colour.
    QFont link = Sans(13);
    link.setUnderline(true);
    DrawInkText(p, HotspotPlace(layout::AboutLayout(), "authorLink").adjusted(0, 1, 0, -3),
                QStringLiteral("个人主页：") + Utf8(branding::kAuthorAddress), link, kPageAccent);
}

}  // namespace gasdensity::art

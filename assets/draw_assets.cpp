// SPDX-License-Identifier: GPL-3.0-or-later

// draw-assets <outdir>: draws every picture of the skin at 1x and @2x and
// writes them as PNG under outdir, plus program.ico for the Windows build and
// the program icon at the desktop icon theme's sizes (hicolor/<n>x<n>.png).
// draw-assets --check <file.png>: the main background @2x with all sixteen
// highlights shown in place, to eyeball their alignment.
// Run it on the offscreen platform; it needs the Noto CJK fonts.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "art_common.h"
#include "art_main.h"
#include "art_pages.h"

namespace {

using gasdensity::art::DrawAboutCard;
using gasdensity::art::DrawAboutIcon;
using gasdensity::art::DrawHotspotPointer;
using gasdensity::art::DrawMainBackground;
using gasdensity::art::DrawMainHighlight;
using gasdensity::art::DrawProgramIcon;
using gasdensity::art::DrawWelcomePage;

struct Picture {
    QString name;  // resource name under /skin, without ".png"
    QSize size;    // 1x size
    bool opaque;
    std::function<void(QPainter&)> draw;
};

std::vector<Picture> Pictures() {
    using namespace gasdensity::art;
    std::vector<Picture> pictures{
        {QStringLiteral("main/background"), kMainBackgroundSize, true, DrawMainBackground},
    };
    for (const Highlight& h : Highlights()) {
        pictures.push_back(
            {h.picture, h.place.size(), true, [name = h.name](QPainter& p) { DrawMainHighlight(p, name); }});
    }
    pictures.push_back({QStringLiteral("welcome/page"), kWelcomePageSize, true, DrawWelcomePage});
    pictures.push_back({QStringLiteral("about/card"), kAboutCardSize, true, DrawAboutCard});
    pictures.push_back(
        {QStringLiteral("icons/program"), {48, 48}, false, [](QPainter& p) { DrawProgramIcon(p, 48); }});
    pictures.push_back(
        {QStringLiteral("icons/about"), {32, 32}, false, [](QPainter& p) { DrawAboutIcon(p, 32); }});
    pictures.push_back(
        {QStringLiteral("icons/hotspot"), {32, 32}, false, [](QPainter& p) { DrawHotspotPointer(p, 32); }});
    return pictures;
}

QImage Render(const QSize& size, int scale, bool opaque, const std::function<void(QPainter&)>& draw) {
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(scale, scale);
        draw(p);
    }
    return opaque ? image.convertToFormat(QImage::Format_RGB32)
                  : image.convertToFormat(QImage::Format_ARGB32);
}

void Save(const QImage& image, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG")) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

void AppendLe(QByteArray& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

// One icon image in the classic DIB form: 32-bit BGRA rows bottom-up, then
// the 1-bit AND mask, which every Windows resource compiler accepts.
QByteArray DibEntry(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const auto w = static_cast<std::uint32_t>(image.width());
    const auto h = static_cast<std::uint32_t>(image.height());
    QByteArray dib;
    AppendLe(dib, 40, 4);
    AppendLe(dib, w, 4);
    AppendLe(dib, h * 2, 4);  // colour rows plus mask rows
    AppendLe(dib, 1, 2);
    AppendLe(dib, 32, 2);
    AppendLe(dib, 0, 4);
    AppendLe(dib, 0, 4);
    AppendLe(dib, 0, 4);
    AppendLe(dib, 0, 4);
    AppendLe(dib, 0, 4);
    AppendLe(dib, 0, 4);
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) AppendLe(dib, row[x], 4);
    }
    const int maskStride = ((image.width() + 31) / 32) * 4;
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray mask(maskStride, '\0');
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) == 0) mask[x / 8] = static_cast<char>(mask[x / 8] | (0x80 >> (x % 8)));
        }
        dib.append(mask);
    }
    return dib;
}

void WriteIco(const QString& path, const std::vector<QImage>& images) {
    QByteArray header;
    AppendLe(header, 0, 2);
    AppendLe(header, 1, 2);
    AppendLe(header, static_cast<std::uint32_t>(images.size()), 2);
    QByteArray bodies;
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (const QImage& image : images) {
        const QByteArray dib = DibEntry(image);
        AppendLe(header, static_cast<std::uint32_t>(image.width()), 1);
        AppendLe(header, static_cast<std::uint32_t>(image.height()), 1);
        AppendLe(header, 0, 1);
        AppendLe(header, 0, 1);
        AppendLe(header, 1, 2);
        AppendLe(header, 32, 2);
        AppendLe(header, static_cast<std::uint32_t>(dib.size()), 4);
        AppendLe(header, offset, 4);
        offset += static_cast<std::uint32_t>(dib.size());
        bodies.append(dib);
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(header + bodies) != header.size() + bodies.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

// Highlights go on in stacking order, the bottom one first.
int WriteCheck(const QString& path) {
    gasdensity::art::RequireFonts();
    using namespace gasdensity::art;
    constexpr int kScale = 2;
    QImage check = Render(kMainBackgroundSize, kScale, true, DrawMainBackground);
    {
        QPainter p(&check);
        for (const Highlight& h : Highlights()) {
            p.drawImage(h.place.topLeft() * kScale,
                        Render(h.place.size(), kScale, true,
                               [name = h.name](QPainter& q) { DrawMainHighlight(q, name); }));
        }
    }
    Save(check, path);
    return 0;
}

int Run(const QString& outDir) {
    gasdensity::art::RequireFonts();
    for (const Picture& picture : Pictures()) {
        for (const int scale : {1, 2}) {
            const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
            Save(Render(picture.size, scale, picture.opaque, picture.draw),
                 outDir + QLatin1Char('/') + picture.name + suffix + QStringLiteral(".png"));
        }
    }
    // Each icon size is drawn afresh rather than shrunk, so 16 px stays crisp.
    std::vector<QImage> icons;
    for (const int side : {48, 32, 16}) {
        icons.push_back(
            Render(QSize(side, side), 1, false, [side](QPainter& p) { DrawProgramIcon(p, side); }));
    }
    WriteIco(outDir + QStringLiteral("/program.ico"), icons);
    // The sizes the hicolor icon theme has folders for, up to 256.
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        Save(Render(QSize(side, side), 1, false, [side](QPainter& p) { DrawProgramIcon(p, side); }),
             outDir + QStringLiteral("/hicolor/%1x%1.png").arg(side));
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const bool check = args.size() == 3 && args[1] == QStringLiteral("--check");
    if (args.size() != 2 && !check) {
        std::fprintf(stderr, "usage: draw-assets <outdir> | draw-assets --check <file.png>\n");
        return 2;
    }
    try {
        return check ? WriteCheck(args[2]) : Run(args[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "draw-assets: %s\n", e.what());
        return 1;
    }
}

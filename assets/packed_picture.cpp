// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/packed_picture.h"

#include <cstring>

#include <QtEndian>

namespace gasdensity::assets {
namespace {

constexpr char kMagic[4] = {'P', 'X', '3', '2'};
constexpr qsizetype kHeader = 16;

}  // namespace

QByteArray PackPicture(const QImage& image) {
    const bool alpha = image.hasAlphaChannel();
    const QImage words =
        image.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const qsizetype row = qsizetype(words.width()) * 4;
    QByteArray packed(kHeader + row * words.height(), Qt::Uninitialized);
    char* out = packed.data();
    std::memcpy(out, kMagic, sizeof kMagic);
    qToLittleEndian<quint32>(quint32(words.width()), out + 4);
    qToLittleEndian<quint32>(quint32(words.height()), out + 8);
    qToLittleEndian<quint32>(alpha ? 1u : 0u, out + 12);
    for (int y = 0; y < words.height(); ++y) {
        qToLittleEndian<quint32>(words.constScanLine(y), words.width(), out + kHeader + y * row);
    }
    return packed;
}

QImage UnpackPicture(QByteArrayView data) {
    if (data.size() < kHeader || std::memcmp(data.data(), kMagic, sizeof kMagic) != 0) return {};
    const quint32 width = qFromLittleEndian<quint32>(data.data() + 4);
    const quint32 height = qFromLittleEndian<quint32>(data.data() + 8);
    const quint32 alpha = qFromLittleEndian<quint32>(data.data() + 12);
    const qsizetype row = qsizetype(width) * 4;
    if (width == 0 || height == 0 || width > 16384 || height > 16384 || alpha > 1 ||
        data.size() != kHeader + row * qsizetype(height)) {
        return {};
    }
    // Copied rather than wrapped: resource data need not be aligned for QImage.
    QImage image(int(width), int(height), alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        qFromLittleEndian<quint32>(data.data() + kHeader + y * row, image.width(), image.scanLine(y));
    }
    return image;
}

}  // namespace gasdensity::assets

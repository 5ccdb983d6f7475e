// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture as plain pixels, in the layout Qt paints from, so that loading it
// is one copy: "PX32", width, height and 1 if it has an alpha channel (else
// 0), as 32-bit little-endian numbers, then the rows top to bottom, each
// pixel a little-endian 32-bit ARGB word, premultiplied (QImage::Format_RGB32
// or Format_ARGB32_Premultiplied).
#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace gasdensity::assets {

QByteArray PackPicture(const QImage& image);

// The picture, or a null image if the data is not a packed picture.
QImage UnpackPicture(QByteArrayView data);

}  // namespace gasdensity::assets

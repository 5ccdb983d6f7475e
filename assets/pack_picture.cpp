// SPDX-License-Identifier: GPL-3.0-or-later

// Stores a picture as plain pixels (packed_picture.h), for what the welcome
// window shows before anything else: copying them is several times faster
// than decoding a PNG. Build-time tool.
//
//   pack-picture IN.png OUT.px32
#include <cstdio>

#include <QFile>
#include <QImage>

#include "assets/packed_picture.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pack-picture IN.png OUT.px32\n");
        return 2;
    }
    QImage image;
    if (!image.load(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "pack-picture: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray packed = gasdensity::assets::PackPicture(image);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(packed) != packed.size()) {
        std::fprintf(stderr, "pack-picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

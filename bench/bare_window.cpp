// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the program's start: the least a Qt program can do to
// put a picture of the welcome window's size on the screen.
#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QPixmap>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QPixmap picture(500, 607);
    picture.fill(QColor(40, 90, 160));
    QLabel label(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    label.setPixmap(picture);
    label.setFixedSize(498, 608);
    label.move(323, 92);
    label.show();
    return QApplication::exec();
}

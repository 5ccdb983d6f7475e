// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/caption_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include "assets/spaced_text.h"

namespace gasdensity::ui {
namespace {

class CaptionAccessible final : public QAccessibleWidget {
public:
    explicit CaptionAccessible(CaptionLabel* caption) : QAccessibleWidget(caption, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const CaptionLabel*>(widget())->Text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* CaptionInterface(const QString& className, QObject* object) {
    if (className != QLatin1String(CaptionLabel::staticMetaObject.className())) return nullptr;
    return new CaptionAccessible(static_cast<CaptionLabel*>(object));
}

}  // namespace

CaptionLabel::CaptionLabel(const QString& text, const QFont& font, const QColor& colour, qreal maxGap,
                           QWidget* parent)
    : QWidget(parent), text_(text), font_(font), colour_(colour), maxGap_(maxGap) {
    static const bool accessible = (QAccessible::installFactory(&CaptionInterface), true);
    Q_UNUSED(accessible);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CaptionLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    assets::DrawSpacedText(painter, rect().marginsRemoved(kInkRoom), text_, font_, colour_, maxGap_);
}

}  // namespace gasdensity::ui

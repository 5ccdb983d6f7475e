// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QComboBox>

namespace gasdensity::ui {

// An editable drop-down list whose list opens with no entry highlighted
// while none is picked, so Enter cannot pick the first entry by accident.
// Moving to an entry with the pointer or the arrow keys highlights it.
class ListComboBox final : public QComboBox {
public:
    explicit ListComboBox(QWidget* parent);

    void showPopup() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Enter ends here: the text field has announced it (returnPressed)
    // already, and the base class would hand it to the field a second time.
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace gasdensity::ui

// SPDX-License-Identifier: GPL-3.0-or-later
// A decimal spin box that tells its step presses (buttons, arrow keys) apart from typing.
#pragma once

#include <QDoubleSpinBox>

class StepSpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit StepSpinBox(QWidget *parent = nullptr);

    void stepBy(int steps) override;

Q_SIGNALS:
    void steppedUp();
    void steppedDown();
};

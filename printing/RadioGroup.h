// SPDX-License-Identifier: GPL-3.0-or-later
// A framed group of radio buttons chosen by item index, -1 meaning none.
#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString &title, const QStringList &items, QWidget *parent = nullptr);

    int itemCount() const { return int(m_buttons.size()); }
    QRadioButton *button(int index) const { return m_buttons.at(index); }
    int itemIndex() const;
    // An index outside the items selects none.
    void setItemIndex(int index);

Q_SIGNALS:
    // The user clicked an item; choosing by setItemIndex does not count.
    void itemClicked(int index);

private:
    QButtonGroup *m_group;
    QList<QRadioButton *> m_buttons;
};

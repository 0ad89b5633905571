// SPDX-License-Identifier: GPL-3.0-or-later
// A button that shows one image of the window's image list, chosen by index.
#pragma once

#include <QIcon>
#include <QList>
#include <QToolButton>

class ImageButton : public QToolButton {
    Q_OBJECT
public:
    ImageButton(const QList<QIcon> *imageList, QWidget *parent = nullptr);

    int imageIndex() const { return m_imageIndex; }
    void setImageIndex(int index);

private:
    const QList<QIcon> *m_imageList;
    int m_imageIndex = -1;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// A panel with a header and a roll button: rolled up it shows only its header. A click on the roll
// button first flips the rolled state, then emits buttonClicked, so a handler reads the new state.
#pragma once

#include <QWidget>

class QLabel;
class QToolButton;
class QVBoxLayout;

class HeaderPanel : public QWidget {
    Q_OBJECT
public:
    explicit HeaderPanel(const QString &title, QWidget *parent = nullptr);

    bool rolled() const { return m_rolled; }
    // Changes the state without emitting buttonClicked.
    void setRolled(bool rolled);

    QWidget *content() const { return m_content; }
    QToolButton *rollButton() const { return m_rollButton; }

Q_SIGNALS:
    void buttonClicked();

private:
    void rollButtonPressed();
    void updateRollButton();

    bool m_rolled = false;
    QLabel *m_title;
    QToolButton *m_rollButton;
    QWidget *m_content;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// A read-only multi-line text view over a LineList. It draws only the visible lines, so a view of a
// million lines builds no text layout per line; appending a line costs the same at any length.
#pragma once

#include "LineList.h"

#include <QAbstractListModel>
#include <QListView>

class LineListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit LineListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    const LineList &lines() const { return m_lines; }
    void append(std::string_view utf8Line);
    void append(const QString &line);
    void clear();
    void setLines(const QStringList &lines);
    void replace(qsizetype i, const QString &line);
    // Tells attached views about lines appended since the last call. Runs by itself once the event
    // loop turns, so a long run of appends sends one notification, not one per line.
    void publish();

private:
    void schedulePublish();

    LineList m_lines;
    qsizetype m_published = 0;
    bool m_publishQueued = false;
};

class LineView : public QListView {
    Q_OBJECT
public:
    explicit LineView(QWidget *parent = nullptr);

    const LineList &lines() const { return m_model->lines(); }
    qsizetype lineCount() const { return m_model->lines().count(); }
    QString line(qsizetype i) const { return m_model->lines().line(i); }
    QStringList toStringList() const { return m_model->lines().toStringList(); }

    void appendLine(const QString &line) { m_model->append(line); }
    void appendUtf8(std::string_view line) { m_model->append(line); }
    void clear() { m_model->clear(); }
    void setLines(const QStringList &lines) { m_model->setLines(lines); }
    void replaceLine(qsizetype i, const QString &line) { m_model->replace(i, line); }

    // The whole text, each line followed by a line break.
    QString text() const { return m_model->lines().text(); }
    bool isAllSelected() const;
    void selectAll() override;
    // Copies the selected lines, or every line when all are selected, as plain text.
    void copySelection() const;

    LineListModel *lineModel() const { return m_model; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    LineListModel *m_model;
};

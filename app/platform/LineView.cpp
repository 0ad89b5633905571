// SPDX-License-Identifier: GPL-3.0-or-later
// A read-only multi-line text view over a LineList.
#include "LineView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaObject>

#include <algorithm>

LineListModel::LineListModel(QObject *parent) : QAbstractListModel(parent) {}

int LineListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_published);
}

QVariant LineListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_published)
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m_lines.line(index.row());
    return {};
}

void LineListModel::append(std::string_view utf8Line)
{
    m_lines.append(utf8Line);
    schedulePublish();
}

void LineListModel::append(const QString &line)
{
    m_lines.append(line);
    schedulePublish();
}

void LineListModel::clear()
{
    beginResetModel();
    m_lines.clear();
    m_published = 0;
    endResetModel();
}

void LineListModel::setLines(const QStringList &lines)
{
    beginResetModel();
    m_lines.assign(lines);
    m_published = m_lines.count();
    endResetModel();
}

void LineListModel::replace(qsizetype i, const QString &line)
{
    m_lines.replace(i, line);
    if (i < m_published) {
        const QModelIndex changed = index(int(i));
        Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole});
    }
}

void LineListModel::publish()
{
    m_publishQueued = false;
    const qsizetype total = m_lines.count();
    if (total <= m_published)
        return;
    beginInsertRows(QModelIndex(), int(m_published), int(total - 1));
    m_published = total;
    endInsertRows();
}

void LineListModel::schedulePublish()
{
    if (m_publishQueued)
        return;
    m_publishQueued = true;
    QMetaObject::invokeMethod(this, &LineListModel::publish, Qt::QueuedConnection);
}

LineView::LineView(QWidget *parent) : QListView(parent), m_model(new LineListModel(this))
{
    setModel(m_model);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

bool LineView::isAllSelected() const
{
    m_model->publish();
    const int rows = m_model->rowCount();
    if (rows == 0)
        return true;
    const QItemSelection selection = selectionModel()->selection();
    qsizetype selected = 0;
    for (const QItemSelectionRange &range : selection)
        selected += range.height();
    return selected >= rows;
}

void LineView::copySelection() const
{
    m_model->publish();
    QString text;
    if (isAllSelected()) {
        text = m_model->lines().text();
    } else {
        QList<int> rows;
        for (const QItemSelectionRange &range : selectionModel()->selection())
            for (int r = range.top(); r <= range.bottom(); ++r)
                rows.append(r);
        std::sort(rows.begin(), rows.end());
        for (int r : rows) {
            text += m_model->lines().line(r);
            text += u'\n';
        }
    }
    QGuiApplication::clipboard()->setText(text);
}

void LineView::selectAll()
{
    m_model->publish();
    QListView::selectAll();
}

void LineView::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Copy) {
        copySelection();
        event->accept();
        return;
    }
    if (event == QKeySequence::SelectAll) {
        selectAll();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

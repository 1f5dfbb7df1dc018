#include "platform/listbox.h"

#include "platform/sysutils.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyledItemDelegate>

namespace {
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(const int *height, QObject *parent) : QStyledItemDelegate(parent), height(height) {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), *height);
    }
    const int *height;
};
} // namespace

TListBox::TListBox(QWidget *parent) : QListView(parent), m_model(new QStringListModel(this))
{
    setModel(m_model);
    setUniformItemSizes(true);
    setItemDelegate(new FixedHeightDelegate(&m_itemHeight, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setTextElideMode(Qt::ElideNone);
}

int TListBox::Count() const { return m_model->rowCount(); }

QString TListBox::Item(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_model->data(m_model->index(index), Qt::DisplayRole).toString();
}

QStringList TListBox::Items() const { return m_model->stringList(); }

void TListBox::SetItems(const QStringList &items) { m_model->setStringList(items); }

void TListBox::Add(const QString &entry)
{
    const int row = Count();
    m_model->insertRows(row, 1);
    m_model->setData(m_model->index(row), entry);
}

void TListBox::Delete(int index)
{
    if (index < 0 || index >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    m_model->removeRows(index, 1);
    // A list box selects nothing after its selected entry is deleted.
    SetItemIndex(-1);
}

void TListBox::Clear() { m_model->setStringList({}); }

int TListBox::ItemIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TListBox::SetItemIndex(int index)
{
    if (index < 0 || index >= Count()) {
        selectionModel()->clear();
        return;
    }
    selectionModel()->setCurrentIndex(m_model->index(index), QItemSelectionModel::ClearAndSelect);
}

int TListBox::TopIndex() const
{
    const QModelIndex top = indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void TListBox::SetTopIndex(int index)
{
    if (Count() == 0)
        return;
    // With a fixed item height and per-item scrolling the scroll value is the top row; the bar
    // clamps it where the last page is full.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(qBound(0, index, Count() - 1));
}

void TListBox::SetItemHeight(int height)
{
    m_itemHeight = qMax(1, height);
    scheduleDelayedItemsLayout();
}

template <class F>
void TListBox::asUserSelection(F &&baseHandler)
{
    const int before = ItemIndex();
    baseHandler();
    if (ItemIndex() != before && ItemIndex() >= 0)
        emit userSelectionChanged();
}

void TListBox::keyPressEvent(QKeyEvent *event)
{
    int key = event->key();
    emit keyDown(key, event->modifiers());
    if (key == 0)
        return;
    asUserSelection([&] { QListView::keyPressEvent(event); });
}

void TListBox::mousePressEvent(QMouseEvent *event)
{
    asUserSelection([&] { QListView::mousePressEvent(event); });
}

void TListBox::mouseMoveEvent(QMouseEvent *event)
{
    asUserSelection([&] { QListView::mouseMoveEvent(event); });
}

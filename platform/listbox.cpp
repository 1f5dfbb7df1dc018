/*
 * Shows a string list as rows of equal height, converting between rows and pixels by arithmetic.
 * The vertical scroll bar's value holds the scroll position, from which rowAt and rowsRect derive
 * the places used for painting and hit testing, while the selection model holds the item index.
 * Changes in the number of entries arrive through the model's signals and reset the bar's range.
 * Keyboard and mouse events pass through asUserSelection, which compares the item index before and
 * after Qt's handling to tell the user's choices from the program's.
 */
#include "platform/listbox.h"

#include "platform/accessiblelist.h"
#include "platform/sysutils.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringListModel>

TListBox::TListBox(QWidget *parent) : QAbstractItemView(parent), m_model(new QStringListModel(this))
{
    AccessibleList::Install();
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // QStringListModel's entries are editable, so without this a double click would open an
    // editor.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    // The scroll bar counts entries, not pixels: its value is the top index.
    verticalScrollBar()->setSingleStep(1);
    // Only the scroll range depends on the number of entries; it is recomputed at once, so that
    // scrolling right after a change already sees the new length.
    const auto lengthChanged = [this] {
        updateGeometries();
        viewport()->update();
    };
    // A changed text is not connected here: it leaves the length alone, and QAbstractItemView
    // repaints it itself.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, lengthChanged);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, lengthChanged);
    connect(m_model, &QAbstractItemModel::modelReset, this, lengthChanged);
}

int TListBox::Count() const { return m_model->rowCount(); }

static void checkIndex(int index, int count)
{
    if (index < 0 || index >= count)
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

QString TListBox::Item(int index) const
{
    checkIndex(index, Count());
    return m_model->data(m_model->index(index), Qt::DisplayRole).toString();
}

QStringList TListBox::Items() const { return m_model->stringList(); }

// This resets the model, which also drops the selection and the current entry.
void TListBox::SetItems(const QStringList &items) { m_model->setStringList(items); }

void TListBox::Add(const QString &entry)
{
    const int row = Count();
    // The new row is empty until setData fills it, so whoever listens to rowsInserted does not see
    // the text yet.
    m_model->insertRows(row, 1);
    m_model->setData(m_model->index(row), entry);
}

void TListBox::Delete(int index)
{
    checkIndex(index, Count());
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
    // Unlike Item and Delete, an index outside the list does not throw: it clears both the
    // selection and the current entry.
    if (index < 0 || index >= Count()) {
        selectionModel()->clear();
        return;
    }
    selectionModel()->setCurrentIndex(m_model->index(index), QItemSelectionModel::ClearAndSelect);
}

int TListBox::TopIndex() const { return verticalScrollBar()->value(); }

void TListBox::SetTopIndex(int index)
{
    // The bar's range ends where the last page is full, so it does the clamping.
    verticalScrollBar()->setValue(index);
}

void TListBox::SetItemHeight(int height)
{
    // The height is a divisor in rowAt and fullRows, so it must not be zero.
    m_itemHeight = qMax(1, height);
    updateGeometries();
    viewport()->update();
}

// Plain division truncates towards zero and would put y = -1 in the top row, so negative values
// are shifted to round down. With height 16, y = 15 is the top row, -1 and -16 are the row above,
// and -17 the one above that.
int TListBox::rowAt(int y) const { return TopIndex() + (y < 0 ? (y + 1) / m_itemHeight - 1 : y / m_itemHeight); }

int TListBox::fullRows() const { return qMax(1, viewport()->height() / m_itemHeight); }

// Covers first to last inclusive, in viewport coordinates: with top index 10 and height 16, rows
// 12 to 13 start at y = 32 and are 32 high.
QRect TListBox::rowsRect(int first, int last) const
{
    return QRect(0, (first - TopIndex()) * m_itemHeight, viewport()->width(), (last - first + 1) * m_itemHeight);
}

QRect TListBox::visualRect(const QModelIndex &index) const
{
    return index.isValid() ? rowsRect(index.row(), index.row()) : QRect();
}

void TListBox::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    const int row = index.row(), top = TopIndex(), rows = fullRows();
    switch (hint) {
    case PositionAtTop:
        SetTopIndex(row);
        break;
    case PositionAtBottom:
        SetTopIndex(row - rows + 1);
        break;
    case PositionAtCenter:
        SetTopIndex(row - rows / 2);
        break;
    case EnsureVisible:
        // Scrolls by the least that shows the row whole. With 5 full rows, going down to row 9
        // sets the top index to 5, so rows 5 to 9 show.
        if (row < top)
            SetTopIndex(row);
        else if (row >= top + rows)
            SetTopIndex(row - rows + 1);
        break;
    }
}

QModelIndex TListBox::indexAt(const QPoint &point) const
{
    const int row = rowAt(point.y());
    // rowAt knows no limits, so points below the last entry are turned away here, as are those
    // above the viewport, where a scrolled list still has rows.
    return row >= 0 && row < Count() && point.y() >= 0 ? m_model->index(row) : QModelIndex();
}

QModelIndex TListBox::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    if (Count() == 0)
        return {};
    // With no current entry, -1 makes Down land on row 0; the clamp at the end takes care of the
    // other moves.
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    const int page = fullRows();
    int row = current;
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
        row = current - 1;
        break;
    case MoveDown:
    case MoveNext:
        row = current + 1;
        break;
    case MovePageUp:
        // Moves one row less than a page, so the pages overlap by a row: with 5 full rows, Page
        // Down goes from 0 to 4 and then to 8.
        row = current - page + 1;
        break;
    case MovePageDown:
        row = current + page - 1;
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = Count() - 1;
        break;
    case MoveLeft:
    case MoveRight:
        break;
    }
    return m_model->index(qBound(0, row, Count() - 1));
}

int TListBox::horizontalOffset() const { return 0; }

int TListBox::verticalOffset() const { return TopIndex() * m_itemHeight; }

bool TListBox::isIndexHidden(const QModelIndex &) const { return false; }

void TListBox::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    const int first = qMax(0, rowAt(rect.top()));
    const int last = qMin(Count() - 1, rowAt(rect.bottom()));
    if (first > last) {
        // The rectangle touches no entry, but the command still has to run, since it may clear the
        // old selection.
        selectionModel()->select(QItemSelection(), command);
        return;
    }
    selectionModel()->select(QItemSelection(m_model->index(first), m_model->index(last)), command);
}

QRegion TListBox::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    for (const QItemSelectionRange &range : selection)
        region += rowsRect(range.top(), range.bottom()).intersected(viewport()->rect());
    return region;
}

void TListBox::updateGeometries()
{
    const int rows = fullRows();
    verticalScrollBar()->setPageStep(rows);
    // The largest top index is the one whose page is just full: 100 entries with 12 full rows give
    // 0 to 88. A list shorter than a page does not scroll.
    verticalScrollBar()->setRange(0, qMax(0, Count() - rows));
    QAbstractItemView::updateGeometries();
}

void TListBox::scrollContentsBy(int, int dy)
{
    // dy is a difference of scroll bar values, hence in entries, and is turned into pixels here.
    viewport()->scroll(0, dy * m_itemHeight);
}

void TListBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QRect area = event->rect();
    const int first = qMax(0, rowAt(area.top()));
    const int last = qMin(Count() - 1, rowAt(area.bottom()));
    for (int row = first; row <= last; ++row)
        paintRow(painter, option, row);
}

// option is a copy, so the state bits set for one row do not carry over to the next.
void TListBox::paintRow(QPainter &painter, QStyleOptionViewItem option, int row)
{
    const QModelIndex index = m_model->index(row);
    option.rect = rowsRect(row, row);
    if (selectionModel()->isSelected(index))
        option.state |= QStyle::State_Selected;
    if (index == currentIndex() && hasFocus())
        option.state |= QStyle::State_HasFocus;
    itemDelegate()->paint(&painter, option, index);
}

void TListBox::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QAbstractItemView::currentChanged(current, previous);
    // An invalid index has row -1, so the loss of the current entry is reported too.
    AccessibleList::NotifyCurrent(this, current.row());
}

template <class F>
void TListBox::asUserSelection(F &&baseHandler)
{
    const int before = ItemIndex();
    baseHandler();
    // Pressing the selected entry again, or ending with no selection, emits nothing.
    if (ItemIndex() != before && ItemIndex() >= 0)
        emit userSelectionChanged();
}

void TListBox::keyPressEvent(QKeyEvent *event)
{
    int key = event->key();
    // Emitted outside asUserSelection, so a selection set by a slot here does not count as the
    // user's.
    emit keyDown(key, event->modifiers());
    if (key == 0)
        return;
    asUserSelection([&] { QAbstractItemView::keyPressEvent(event); });
}

void TListBox::mousePressEvent(QMouseEvent *event)
{
    asUserSelection([&] { QAbstractItemView::mousePressEvent(event); });
}

void TListBox::mouseMoveEvent(QMouseEvent *event)
{
    asUserSelection([&] { QAbstractItemView::mouseMoveEvent(event); });
}

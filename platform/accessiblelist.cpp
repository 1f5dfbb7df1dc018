/*
 * Describes a list box to Qt's accessibility as a list with one child per row. Install registers
 * describe as a factory, which answers Qt's query for a list box with a ListInterface; that one
 * makes an EntryInterface for a row when it is first asked for and remembers its id until the rows
 * change. NotifyCurrent reports a new current row by the same index that child() takes.
 */
#include "platform/accessiblelist.h"

#include "platform/listbox.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

// One row of the list, known only by its position, so it describes whatever entry stands there
// now. The list pointer turns null when the list box is destroyed; isValid must hold before the
// list is used for text, geometry or state.
class EntryInterface : public QAccessibleInterface {
public:
    EntryInterface(TListBox *list, int row) : m_list(list), m_row(row) {}

    bool isValid() const override { return m_list && m_row < m_list->Count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_list.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && isValid() ? m_list->Item(m_row) : QString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect inView = viewRect();
        // Item geometry is relative to the viewport, while accessibility clients expect screen
        // coordinates.
        return QRect(m_list->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = state.focusable = true;
        state.selected = m_list->ItemIndex() == m_row;
        state.focused = state.selected && m_list->hasFocus();
        // A row scrolled out of view has a rectangle outside the viewport.
        state.offscreen = state.invisible = !m_list->viewport()->rect().intersects(viewRect());
        return state;
    }

    const TListBox *list() const { return m_list; }
    int row() const { return m_row; }

private:
    // Needs a living list: rect and state call it only after isValid.
    QRect viewRect() const { return m_list->visualRect(m_list->model()->index(m_row, 0)); }

    QPointer<TListBox> m_list;
    int m_row;
};

class ListInterface : public QAccessibleWidget {
public:
    explicit ListInterface(TListBox *list) : QAccessibleWidget(list, QAccessible::List)
    {
        // Rows move when entries come and go: entry interfaces are made afresh after any change.
        QAbstractItemModel *model = list->model();
        const auto forget = [this] { forgetEntries(); };
        QObject::connect(model, &QAbstractItemModel::rowsInserted, list, forget);
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, list, forget);
        QObject::connect(model, &QAbstractItemModel::modelReset, list, forget);
    }
    ~ListInterface() override { forgetEntries(); }

    int childCount() const override { return listBox()->Count(); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Asking twice for the same row returns the same interface. A new one is registered by
        // hand because an entry has no QObject through which Qt could find it; from then on Qt's
        // cache holds the interface and only its id is kept here.
        auto found = m_entries.constFind(index);
        if (found == m_entries.cend())
            found = m_entries.insert(index, QAccessible::registerAccessibleInterface(new EntryInterface(listBox(), index)));
        return QAccessible::accessibleInterface(*found);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *entry = dynamic_cast<const EntryInterface *>(child);
        return entry && entry->list() == listBox() ? entry->row() : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The point arrives in screen coordinates. Where no row lies under it the index is invalid
        // and there is no child.
        const QModelIndex index = listBox()->indexAt(listBox()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? child(index.row()) : nullptr;
    }

private:
    TListBox *listBox() const { return static_cast<TListBox *>(widget()); }

    void forgetEntries()
    {
        // An id that Qt's cache no longer knows is skipped; for the others, deleting through Qt
        // removes the cache entry together with the interface.
        for (const QAccessible::Id id : std::as_const(m_entries))
            if (QAccessible::accessibleInterface(id))
                QAccessible::deleteAccessibleInterface(id);
        m_entries.clear();
    }

    // Row to id; mutable because child(), const in Qt's interface, fills it on demand.
    mutable QHash<int, QAccessible::Id> m_entries;
};

// Qt tries an object's class name and then those of its base classes, so a class derived from
// TListBox also arrives here under this name. A null result leaves the object to other factories.
QAccessibleInterface *describe(const QString &className, QObject *object)
{
    if (className != QLatin1String("TListBox") || !object || !object->isWidgetType())
        return nullptr;
    return new ListInterface(static_cast<TListBox *>(object));
}

} // namespace

namespace AccessibleList {

void Install()
{
    // The static's initialiser runs once, so repeated calls do not register the factory again.
    static const bool installed = (QAccessible::installFactory(describe), true);
    (void)installed;
}

void NotifyCurrent(TListBox *list, int row)
{
    if (!QAccessible::isActive() || row < 0)
        return;
    QAccessibleEvent selection(list, QAccessible::Selection);
    selection.setChild(row);
    QAccessible::updateAccessibility(&selection);
    // Focus is reported only if the list really has it; otherwise a change of row would announce
    // focus in a control the user is not in.
    if (list->hasFocus()) {
        QAccessibleEvent focus(list, QAccessible::Focus);
        focus.setChild(row);
        QAccessible::updateAccessibility(&focus);
    }
}

} // namespace AccessibleList

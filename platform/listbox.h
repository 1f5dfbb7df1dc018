#pragma once
// The list box: an unsorted list of entries over a string-list model, with the item index, top
// index and key-down hook the program uses. Built for a million entries: every entry has the
// same height, so each row's place is arithmetic and adding, deleting, scrolling and painting
// cost the same for a long list as for a short one (a QListView lays out every row again on
// each insertion).
#include <QAbstractItemView>
#include <QStringList>

class QStringListModel;

class TListBox : public QAbstractItemView {
    Q_OBJECT
public:
    explicit TListBox(QWidget *parent = nullptr);

    int Count() const;
    // Throws EListError "List index out of bounds (i)" outside 0..Count-1.
    QString Item(int index) const;
    QStringList Items() const;
    void SetItems(const QStringList &items);
    void Add(const QString &entry);
    void Delete(int index);
    void Clear();

    // The selected entry's index, -1 for none.
    int ItemIndex() const;
    void SetItemIndex(int index);
    int TopIndex() const;
    // Scrolls so that entry index is at the top, or as far as the last full page allows.
    void SetTopIndex(int index);
    void SetItemHeight(int height);
    int ItemHeight() const { return m_itemHeight; }

    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;

signals:
    // The user changed the selection, with the mouse or the keyboard (not the program).
    void userSelectionChanged();
    // A key is pressed, before the list handles it; setting key to 0 keeps it from the list.
    void keyDown(int &key, Qt::KeyboardModifiers modifiers);

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    template <class F>
    void asUserSelection(F &&baseHandler);

    // The row under a viewport y coordinate, not limited to the entries there are.
    int rowAt(int y) const;
    // Entries that fit whole in the viewport, at least one.
    int fullRows() const;
    QRect rowsRect(int first, int last) const;
    void paintRow(QPainter &painter, QStyleOptionViewItem option, int row);

    QStringListModel *m_model;
    int m_itemHeight = 16;
};

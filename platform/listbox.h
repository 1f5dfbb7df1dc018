#pragma once
// The list box: an unsorted list of entries over a string-list model, with the item index, top
// index and key-down hook the program uses. Built for a million entries: uniform item height, no
// per-item widgets.
#include <QListView>
#include <QStringList>

class QStringListModel;

class TListBox : public QListView {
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

signals:
    // The user changed the selection, with the mouse or the keyboard (not the program).
    void userSelectionChanged();
    // A key is pressed, before the list handles it; setting key to 0 keeps it from the list.
    void keyDown(int &key, Qt::KeyboardModifiers modifiers);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    template <class F>
    void asUserSelection(F &&baseHandler);

    QStringListModel *m_model;
    int m_itemHeight = 16;
};

#pragma once
// The drop-down combo box with a sorted item list, as the search history uses it: items are
// placed in collation order as they arrive, entries differing only in letter case both stay.
#include "platform/colors.h"

#include <QComboBox>

class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget *parent = nullptr);

    // The item list, in its sorted order; what "conf.vak" stores.
    QStringList History() const;
    // Replaces the items, sorting them; nothing is selected afterwards.
    void SetHistory(QStringList items);
    // Places the entry in sorted order, leaving the edit text and the selection as they were.
    void Add(const QString &entry);
    int IndexOf(const QString &entry) const;
    // The selected item's index, -1 for none.
    int ItemIndex() const { return currentIndex(); }
    void Delete(int index);
    void SetColor(TColor color);

signals:
    // A key is pressed in the box, before it handles it; setting key to 0 keeps it from the box.
    void keyDown(int &key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

#include "platform/combobox.h"

#include "platform/collation.h"

#include <QKeyEvent>
#include <QLineEdit>

TComboBox::TComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    // The program decides what enters the history, not the Return key.
    setInsertPolicy(QComboBox::NoInsert);
    // Keys reach the edit part first (it is the box's focus proxy); those it ignores then reach
    // the box by propagation, so watching the edit part sees each key once.
    lineEdit()->installEventFilter(this);
}

QStringList TComboBox::History() const
{
    QStringList items;
    items.reserve(count());
    for (int i = 0; i < count(); ++i)
        items.append(itemText(i));
    return items;
}

void TComboBox::SetHistory(QStringList items)
{
    Collation::Sort(items);
    clear();
    addItems(items);
    setCurrentIndex(-1);
}

void TComboBox::Add(const QString &entry)
{
    const QString text = currentText();
    insertItem(int(Collation::InsertPosition(History(), entry)), entry);
    // Adding an item changes neither the edit text nor, by itself, the selection.
    setEditText(text);
}

int TComboBox::IndexOf(const QString &entry) const { return findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive); }

void TComboBox::Delete(int index)
{
    if (index >= 0 && index < count())
        removeItem(index);
}

void TComboBox::SetColor(TColor color)
{
    QPalette pal = palette();
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        pal.setColor(role, toQColor(color));
    setPalette(pal);
    lineEdit()->setPalette(pal);
}

bool TComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || watched != lineEdit())
        return QComboBox::eventFilter(watched, event);
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    int key = keyEvent->key();
    emit keyDown(key, keyEvent->modifiers());
    return key == 0;
}

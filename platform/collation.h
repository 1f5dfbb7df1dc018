#pragma once
// The order of sorted list and combo boxes: the locale's collation, ignoring letter case.
#include <QStringList>

namespace Collation {

// Negative, zero or positive as a sorts before, with or after b.
int Compare(const QString &a, const QString &b);
// Sorts in place; entries that compare equal keep their order.
void Sort(QStringList &items);
// Where a new entry goes in sorted items: after every entry that does not sort after it.
qsizetype InsertPosition(const QStringList &items, const QString &entry);

} // namespace Collation

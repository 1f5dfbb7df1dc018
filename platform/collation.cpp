/*
 * Orders strings with a collator of the default locale that ignores case. Sort and InsertPosition
 * build it once per call and use the same less-than test, so positions fit a list that Sort
 * produced.
 */
#include "platform/collation.h"

#include <QCollator>
#include <algorithm>

namespace Collation {

static QCollator caseInsensitive()
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

int Compare(const QString &a, const QString &b) { return caseInsensitive().compare(a, b); }

void Sort(QStringList &items)
{
    const QCollator collator = caseInsensitive();
    std::stable_sort(items.begin(), items.end(),
                     [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
}

qsizetype InsertPosition(const QStringList &items, const QString &entry)
{
    const QCollator collator = caseInsensitive();
    // The items must already be in this order. Into a, B, c an entry b goes at 2, behind its
    // equal.
    const auto place = std::upper_bound(items.begin(), items.end(), entry,
                                        [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    return place - items.begin();
}

} // namespace Collation

#pragma once
// What a screen reader sees of a list box: a list whose children are its entries. The list box
// is its own item view, which Qt's accessibility knows only as a scroll area, so it is described
// here. Entries get their interfaces when asked for, never a million at once.
class TListBox;

namespace AccessibleList {

// Makes every list box describe itself as a list; safe to call more than once.
void Install();
// Tells assistive technology that the entry at row is now the current one.
void NotifyCurrent(TListBox *list, int row);

} // namespace AccessibleList

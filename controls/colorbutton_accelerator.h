#pragma once
// The colour buttons' accelerators: a character offered to every colour button of a window until
// one takes it, for Alt with a character from anywhere in the window and for a plain character
// that no control on the way to the window took.
#include <QChar>

class QKeyEvent;
class QWidget;

// The character a key press types, Alt held or not; a null character for keys that type none.
QChar TypedCharacter(const QKeyEvent *event);

// Offers the character to the window's colour buttons, hidden pages included, until one answers.
bool OfferDialogChar(QWidget *window, QChar character);

// Starts the application-wide watch for offered characters; later calls do nothing.
void InstallDialogCharBroadcast();

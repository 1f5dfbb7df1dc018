#pragma once
// What a screen reader learns of a colour button: a push button named by its caption as shown
// (without the "&" marks), pressed while down, checkable when it is a multi-state toggle.
class TColorButton;

// Registers the colour button's accessible interface with Qt; later calls do nothing.
void InstallColorButtonAccessibility();

// Tells assistive tools that the button's caption, and so its name, has changed.
void NotifyAccessibleNameChanged(TColorButton *button);
// Tells assistive tools that the button went down or came up.
void NotifyAccessibleStateChanged(TColorButton *button);

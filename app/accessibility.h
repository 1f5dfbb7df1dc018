#pragma once
// What assistive tools (screen readers, switch access) learn of the window's controls.
class TForm1;

// Gives every control that Qt cannot name from its own caption an accessible name (its caption,
// hint or list number) and makes Tab reach every control and leave every one: the off-screen
// clipboard carrier leaves the Tab order, and Tab in a memo moves on instead of typing a tab.
// The window calls it once, after its controls are built.
void MakeAccessible(TForm1 *form);

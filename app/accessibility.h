#pragma once
// What assistive tools (screen readers, switch access) learn of the window's controls.
class TForm1;

// Gives every control that Qt cannot name from its own caption an accessible name (its caption,
// hint or list number) and takes the off-screen clipboard carrier out of the Tab order. The
// window calls it once, after its controls are built.
void DescribeForAssistiveTools(TForm1 *form);

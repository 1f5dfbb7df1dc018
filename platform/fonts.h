#pragma once
// The window was designed with faces that Linux does not ship ("Arial Black", "Times New Roman",
// "Arial", "MS Sans Serif"). Each is mapped onto the closest face Debian installs, so a designed
// font asks for its own name and still gets a near look and size.
namespace Fonts {

// Registers with Qt's font matching, for each designed face that is not installed, the installed
// faces to try in its place, in order; repeated calls do nothing.
// Runs before the first designed font is used, since Qt keeps the face it found for a font.
void SubstituteDesignedFaces();

} // namespace Fonts

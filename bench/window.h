#pragma once
// The real window for the window-level cases, opened as the program opens it.
#include "app/mainfrm.h"

#include <memory>

namespace Bench {

// Makes dir the working directory (where the state files are looked for), sends error boxes to
// stderr instead of showing them, and creates the window placed as the program places it.
std::unique_ptr<TForm1> OpenWindow(const QString &dir);

} // namespace Bench

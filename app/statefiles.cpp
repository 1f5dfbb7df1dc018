// The state files: restored during the creation sequence, written back at exit.
#include "app/mainfrm.h"

void TForm1::RestoreState() {}

void TForm1::SaveState() {}

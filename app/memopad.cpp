// The MemoPad page: editing a list as rich text, sorting and saving it back, printing.
#include "app/mainfrm.h"

void TForm1::ConnectMemoPadPage() {}

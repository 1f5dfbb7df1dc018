// The Load File page: loading a text file into a list, and the voice settings.
#include "app/mainfrm.h"

void TForm1::ConnectLoadFilePage() {}

#include "world/PlugInEnabled.h"

#include "windows/TForm3.h"

int32_t PlugInEnabled = 0;

void StorePlugInEnabled(int32_t value) {
  PlugInEnabled = value;
  if (Form3) Form3->ToggleWindow(false);
}

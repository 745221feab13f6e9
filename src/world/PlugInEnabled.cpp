#include "world/PlugInEnabled.h"

int32_t PlugInEnabled = 0;
TAssistantHooks AssistantHooks;

void StorePlugInEnabled(int32_t value) {
  PlugInEnabled = value;
  // Unset while no assistant exists (before the program makes it).
  if (AssistantHooks.ToggleWindow.IsSet()) AssistantHooks.ToggleWindow(false);
}

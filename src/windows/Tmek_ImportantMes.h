#pragma once
// The important-news window shown with the game windows: it keeps its kind
// but is an empty window that draws nothing and takes no input.
#include <cstdint>

#include "ui/Tqo_Form.h"

// Least version: an empty window; no news, drawing or input
class Tmek_ImportantMes : public Tqo_Form {
 public:
  explicit Tmek_ImportantMes(int32_t kind) : Kind(kind) {}
  int32_t Kind = 0;
};

extern Tmek_ImportantMes* mek_ImportantMes;

// Sets the important-news hooks (scene/ImportantNewsHooks.h) to show and
// hide this window while it exists, until the stage ends.
void InstallImportantNewsHooks();

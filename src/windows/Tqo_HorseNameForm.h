#pragma once
// The own horse's rename and release window, made on first use
// (CreateGlobalWindow) as an object of the current stage and shown when the
// player presses the right button on the own horse.
#include "ui/Tqo_Form.h"

// Least version: an empty window that is shown; no name editor, release button or requests
class Tqo_HorseNameForm : public Tqo_Form {
 public:
  // The window, created and registered (hidden) when there is none.
  static Tqo_HorseNameForm& Open();
  void Show() { SetVisible(true); }
};

extern Tqo_HorseNameForm* HorseNameForm;

// Sets the horse name window hooks (world/HorseNameWindowHooks.h) to open
// this window, until the stage ends.
void InstallHorseNameWindowHooks();

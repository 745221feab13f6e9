#pragma once
// The holy-beast window of a guild headquarters: one global instance, nil
// while it is closed; OpenHolyBeastWindow makes it when there is none and
// shows it.
// Least version: an empty window that is shown and closed; no beast, bar, sprite or feeding
#include "ui/Tqo_Form.h"

class Trov_NewHoly : public Tqo_Form {
 public:
  // Focuses the window and makes it modal.
  void Show();
  // Releases the modal state, leaves the window manager and is freed.
  void Close();
};

extern Trov_NewHoly* rov_NewHoly;

// Makes the window when there is none, then shows it.
void OpenHolyBeastWindow();

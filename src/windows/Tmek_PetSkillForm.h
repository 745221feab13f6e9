#pragma once
// The pet skill levels window, opened by the pet status window's skills
// button. One global window (PetSkillForm), made on first use and
// registered with the window manager.
#include "windows/ServiceWindows.h"

// Least version: ShowSkills records the call and shows the window; no skill levels are drawn
class Tmek_PetSkillForm : public TServiceWindow {
 public:
  void ShowSkills() { ShowWith("ShowSkills"); }
};

extern Tmek_PetSkillForm* PetSkillForm;

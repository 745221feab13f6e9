#pragma once
// The windows the command panel's service commands open that belong to
// other features: the background music and the quiz score
// (windows/Trov_Inquire_QA.h). Each window is one
// global made when a command first needs it (stage lifetime) and records
// what it was asked (TServiceWindow).
#include <cstdint>
#include <string>
#include <vector>

#include "windows/ServiceWindows.h"
#include "windows/Trov_Inquire_QA.h"

// Least version: Refresh and Show record and show; no music list or choice
class TN_SetBackMusicForm : public TServiceWindow {
 public:
  void Refresh() { Record("Refresh"); }
  void Show() { ShowWith("Show"); }
};

extern TN_SetBackMusicForm* SetBackMusicForm;

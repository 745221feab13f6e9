#pragma once
// The windows the command panel's service commands open that belong to
// other features: the background music and the quiz score. Each window is one
// global made when a command first needs it (stage lifetime) and records
// what it was asked (TServiceWindow).
#include <cstdint>
#include <string>
#include <vector>

#include "windows/ServiceWindows.h"

// Least version: Refresh and Show record and show; no music list or choice
class TN_SetBackMusicForm : public TServiceWindow {
 public:
  void Refresh() { Record("Refresh"); }
  void Show() { ShowWith("Show"); }
};

// Least version: Show records and shows; no scores or prizes
class Trov_Inquire_QA : public TServiceWindow {
 public:
  void Show() { ShowWith("Show"); }
};

extern TN_SetBackMusicForm* SetBackMusicForm;
extern Trov_Inquire_QA* Inquire_QA;

#pragma once
// The windows the sect, children and wedding messages open: the own sect's
// feature and record windows and the child view (the own sect window, its
// rules and status windows and the wedding windows have units of their
// own). Each is one
// global made by CreateGlobalWindow when a message first needs it; today
// each keeps what it was given (the calls as "Name value ..." texts, the
// data bytes and its mode) and is made visible where it opens; none draws
// anything of its own or takes input. The sect's rules window is
// windows/TDru_FactionRule.h, its status window
// windows/TDru_MyFactionMember.h.
#include <array>
#include <cstdint>
#include <string>

#include "windows/ServiceWindows.h"

// Least version: Open keeps the feature value and the data; no features are shown or set
class TDru_MyFactionFeature : public TServiceWindow {
 public:
  void Open(int32_t value, const std::string& data);
  int32_t Value = 0;
  std::string Data;
};

// Least version: keeps the record data; no records are listed
class TDru_MyFactionRecord : public TServiceWindow {
 public:
  void Fill(const std::string& data);
  std::string Data;
};

// Least version: keeps the selected entry's value and the view data; no child is shown
class TDru_ViewChild : public TServiceWindow {
 public:
  void Fill(int32_t value, const std::string& data);
  void Refresh(const std::string& data);
  int32_t Value = 0;
  std::string Data;
};

extern TDru_MyFactionFeature* Dru_MyFactionFeature;
extern TDru_MyFactionRecord* Dru_MyFactionRecord;
extern TDru_ViewChild* Dru_ViewChild;

// Whether a window global holds a window that is shown.
bool WindowOpen(const Tqo_Form* window);

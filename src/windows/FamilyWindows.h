#pragma once
// The windows the sect, children and wedding messages open: the own sect's
// rules, merge and member windows, the child view, and the
// wedding booking, gift, invitation and proposal windows. Each is one
// global made by CreateGlobalWindow when a message first needs it; today
// each keeps what it was given (the calls as "Name value ..." texts, the
// data bytes and its mode) and is made visible where it opens; none draws
// anything of its own or takes input.
#include <array>
#include <cstdint>
#include <string>

#include "windows/ServiceWindows.h"

// Least version: keeps its mode (1 leader, 2 member) and the rule data; no rules are shown or edited
class TDru_FactionRule : public TServiceWindow {
 public:
  explicit TDru_FactionRule(int32_t mode) : Mode(mode) {}
  void Fill(const std::string& data);
  int32_t Mode = 0;
  std::string Data;
};

// The own sect window: it waits for the merge block after asking for a
// merge, and its mode goes back to the command panel when it closes.
// Least version: only the merge wait, the merge block and the close; no sect page is shown
class TDru_MyFactionForm : public TServiceWindow {
 public:
  static constexpr size_t kMergeBlockBytes = 104;
  explicit TDru_MyFactionForm(int32_t mode) : Mode(mode) {}
  int32_t Mode = 0;
  bool WaitsForMerge = false;
  std::array<uint8_t, kMergeBlockBytes> MergeBlock{};
};
// The sect window's close: its mode goes back to the command panel and the
// window is freed.
void CloseMyFactionForm();

// Least version: keeps its mode (1 leader, 2 member) and the member data; no members are listed
class TDru_MyFactionMember : public TServiceWindow {
 public:
  explicit TDru_MyFactionMember(int32_t mode) : Mode(mode) {}
  void Fill(const std::string& data);
  int32_t Mode = 0;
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

// Least version: keeps its mode (1 booking, 2 bookings seen) and the list; no dates are listed or booked
class TDru_BookWedding : public TServiceWindow {
 public:
  // Opens the window; the command panel's booking flag is set.
  void Open(int32_t mode, const std::string& data);
  int32_t Mode = 0;
  std::string Data;
};

// Least version: keeps its mode (1 choose gifts, 2 show) and the data; no gifts are chosen
class TDru_WedGift : public TServiceWindow {
 public:
  void Open(int32_t mode, const std::string& data);
  int32_t Mode = 0;
  std::string Data;
};

// Least version: keeps the invitation data it was filled with and the updates; no invitations are listed
class TDru_RcvInvit : public TServiceWindow {
 public:
  void Fill(const std::string& data);
  void Update(const std::string& data);
  std::string Data;
};

// Least version: keeps the invitation data; no invitation is drawn
class TDru_ReadInvit : public TServiceWindow {
 public:
  void Fill(const std::string& data);
  std::string Data;
};

// Least version: keeps the proposer and the text; no answer buttons
class TDru_AskMarry : public TServiceWindow {
 public:
  void Show(const std::string& text);
  int32_t ProposerId = 0;
  std::string Text;
};

extern TDru_FactionRule* Dru_FactionRule;
extern TDru_MyFactionForm* Dru_MyFactionForm;
extern TDru_MyFactionMember* Dru_MyFactionMember;
extern TDru_ViewChild* Dru_ViewChild;
extern TDru_BookWedding* Dru_BookWedding;
extern TDru_WedGift* Dru_WedGift;
extern TDru_RcvInvit* Dru_RcvInvit;
extern TDru_ReadInvit* Dru_ReadInvit;
extern TDru_AskMarry* Dru_AskMarry;

// Whether a window global holds a window that is shown.
bool WindowOpen(const Tqo_Form* window);

#pragma once
// The guild's rank-setting window: in mode 1 it asks for a member's name and
// a title to bestow, in mode 2 for a member's name and a new rank. Today it
// keeps the mode and the callback; it has no editors or buttons and draws
// nothing, so only a caller of Answer ends it: answering hides it and calls
// the callback with the OK flag and the window's text (the name's length in
// bytes as decimal digits, "@#@", the name, then the title or the rank).
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"
#include "world/OrgRankWindowHooks.h"

// Least version: no editors, buttons or drawing; the player cannot answer it yet
class Tqo_OrgRankForm : public Tqo_Form {
 public:
  static constexpr int32_t kTitleMode = kRankWindowTitleMode;
  static constexpr int32_t kRankMode = kRankWindowRankMode;

  void SetMode(int32_t mode) { Mode = mode; }
  // Shows the window, modal, until it is answered.
  void Ask(TTextAnswer answer);
  // The player's answer: queues the hide, then calls the callback.
  void Answer(bool ok, const std::string& text);

  int32_t Mode = kRankMode;
  TTextAnswer OnAnswer;
};

extern Tqo_OrgRankForm* OrgRankForm;

// Sets OrgRankWindowHooks to this window, cleared when the stage ends.
void InstallOrgRankWindowHooks();

// The window's text for a name and a title or rank, as the window builds it.
std::string RankWindowText(const std::string& name, const std::string& rest);

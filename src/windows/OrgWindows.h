#pragma once
// The organisation windows the handlers and the command panel open: the
// rank list request, the organisation news, the expel window, the name
// input with an organisation drop list and the merger and dissolution
// answers (the leader's feeding-unit input is windows/TInputEditForm.h,
// the rank chart windows/Tqo_ViewOrgRankForm.h, the rules
// windows/Tqo_OrgRuleForm.h, the invitation windows/Tqo_AskJoinOrgForm.h and
// the online members windows/Tqo_OrgManOnLine.h). Each window is one global
// made when first needed (stage lifetime, registered with the window
// manager) and freed on its close; while one exists the handler or command
// that would open it again does nothing.
#include <cstdint>
#include <string>

#include "windows/OrgTextAnswer.h"
#include "windows/ServiceWindows.h"

// Least version: keeps the news data; no drawing of its own
class TDru_OrgsNews : public TServiceWindow {
 public:
  void Fill(const std::string& data);
  std::string Data;
};

// Least version: shown; no member list or expelling of its own
class TRov_ExpelGang : public TServiceWindow {};

// Least version: keeps its prompt and kind (2 lists organisations) and answers through Answer; no drop list or drawing
class Tux_TextInputForm : public TServiceWindow {
 public:
  void AskText(uint8_t kind, const std::string& prompt, TOrgTextAnswer callback);
  // The callback gets (ok, text); the window is freed first.
  void Answer(bool ok, const std::string& text);
  uint8_t Kind = 0;
  std::string Prompt;
  TOrgTextAnswer Callback;
};

// The organisation rank titles pop-up: one line a rank, at (90, 60).
// Least version: keeps its lines, visible line count and mode; no drawing or scrolling of its own
class Tux_OrgMemberForm : public TServiceWindow {
 public:
  void ShowMode(int32_t mode) { ShowWith("ShowMode", {mode}); }
  std::vector<std::string> Lines;
  int32_t VisibleLines = 0;
};

// The panel's merger answer: the own organisation's name is refused,
// otherwise the merger request [4F 04] + the name goes out. Cancel does
// nothing.
void OrgMergeAnswer(bool ok, const std::string& name);
// The panel's dissolution answer: OK sends the typed text ([4F 02] + text).
void OrgDissolveAnswer(bool ok, const std::string& password);

extern TDru_OrgsNews* Dru_OrgsNews;
extern TRov_ExpelGang* Rov_ExpelGang;
extern Tux_TextInputForm* Ux_TextInputForm;
extern Tux_OrgMemberForm* Ux_OrgMemberForm;

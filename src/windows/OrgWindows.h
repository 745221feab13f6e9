#pragma once
// The organisation windows the handlers and the command panel open: the
// join invitation, the rank list, the rules, the online members, the
// organisation news, the expel window and the merger and dissolution
// answers (the name dialog with its organisation drop list is
// windows/Tux_TextInputForm.h, the member list windows/Tux_OrgMemberForm.h; the
// leader's feeding-unit input is windows/TInputEditForm.h). Each window is
// one global made when first needed (stage lifetime, registered with the
// window manager) and freed on its close; while one exists the handler or
// command that would open it again does nothing.
#include <cstdint>
#include <functional>
#include <string>

#include "windows/ServiceWindows.h"

// Answers of the organisation windows: (ok, text).
using TOrgTextAnswer = std::function<void(bool ok, const std::string& text)>;

// Least version: keeps the invitation text and answers through Answer; no drawing or buttons of its own
class Tqo_AskJoinOrgForm : public TServiceWindow {
 public:
  // `text` is the inviter's name, "@#@" and the invitation text.
  void ShowInvite(const std::string& text, TOrgTextAnswer callback);
  // Yes or no: the callback gets the inviter's name; the window is freed.
  void Answer(bool yes);
  std::string Text;
  TOrgTextAnswer Callback;
};

// Least version: keeps the rank list text and the three numbers; the buttons answer through Press; no drawing of its own
class Tqo_ViewOrgRankForm : public TServiceWindow {
 public:
  void ShowRanks(const std::string& text, TOrgTextAnswer callback);
  // A button by its name ("ViewRule", "ChangeRank").
  void Press(const std::string& button);
  uint16_t FirstValue = 0;
  int64_t SecondValue = 0;
  uint16_t ThirdValue = 0;
  std::string Text;
  TOrgTextAnswer Callback;
};

// Least version: keeps the rules text; the buttons answer through Press; no drawing or editing of its own
class Tqo_OrgRuleForm : public TServiceWindow {
 public:
  void ShowRules(const std::string& text, TOrgTextAnswer callback);
  void Press(const std::string& button);
  std::string Text;
  TOrgTextAnswer Callback;
};

// Least version: keeps the member list text; no drawing of its own
class Tqo_OrgManOnLine : public TServiceWindow {
 public:
  void ShowMembers(const std::string& text);
  std::string Text;
};

// Least version: keeps the news data; no drawing of its own
class TDru_OrgsNews : public TServiceWindow {
 public:
  void Fill(const std::string& data);
  std::string Data;
};

// Least version: shown; no member list or expelling of its own
class TRov_ExpelGang : public TServiceWindow {};

// The panel's merger answer: the own organisation's name is refused,
// otherwise the merger request [4F 04] + the name goes out. Cancel does
// nothing.
void OrgMergeAnswer(bool ok, const std::string& name);
// The panel's dissolution answer: OK sends the typed text ([4F 02] + text).
void OrgDissolveAnswer(bool ok, const std::string& password);

extern Tqo_AskJoinOrgForm* AskJoinOrgForm;
extern Tqo_ViewOrgRankForm* ViewOrgRankForm;
extern Tqo_OrgRuleForm* OrgRuleForm;
extern Tqo_OrgManOnLine* OrgManOnLine;
extern TDru_OrgsNews* Dru_OrgsNews;
extern TRov_ExpelGang* Rov_ExpelGang;

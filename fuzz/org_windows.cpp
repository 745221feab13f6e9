// The organisation rank chart, the rank-setting window with its rank
// pop-up, the rules window, the rule editor, the invitation and the list of
// online members with arbitrary payloads, then what a player does with
// them: button presses, page turns, rule edits with any text, the pop-up's
// rows, the editor dragged anywhere, the invitation's rule buttons and
// answers, the member list's pages, hover and row clicks. No window reads
// past a payload (AddressSanitizer), and after every step the chart holds
// at most fifteen entries with no holder label outside its group's range,
// the rules window shows a page of five rules inside 1..15 with lines of at
// most 50 bytes that never end inside a character, the invitation shows a
// rule inside 1..15 and texts inside their fields, the member list holds
// the entries its payload carries and shows a page of them with the page
// buttons that fit the page, and every window that closed has left the
// window manager and its global. A broken rule traps.
//
// Input, from the front (every field reads 0 past the end), steps until
// the end, each a step byte (taken modulo 12) and its fields:
//   0 the rank chart: the three figures (16, 64 and 16 bits), the sites the
//     own organisation holds (a byte of bits for sites 1..8 and a byte for
//     site 9), the sea-beast feeding value (32-bit), a payload length and
//     that many bytes;
//   1 the rules window: the own rank (a byte), a payload length and that
//     many bytes;
//   2 a chart button (taken modulo 3: view rules, change rank, close box);
//   3 a rules window button (modulo 5: previous page, next page, the edit
//     button, view ranks, close box) or, for 5..9, the rule edit button
//     1..5;
//   4 the rule editor's memo text (a byte-counted text) and OK (the next
//     byte even) or Cancel;
//   5 the rank window: the mode (odd 1, even 2), a name and a second field
//     (byte-counted), then OK (even) or Cancel;
//   6 the rank pop-up: a point pressed in or just around it (two bytes,
//     each taken modulo 130, from 2 pixels above and left of its corner);
//   7 a drag of the rule editor: a press point, a move and a release point
//     (coordinates: a byte less 2, times 4, or with the byte 255 any 32-bit
//     value);
//   8 the invitation: a byte (odd: the text is the name alone, without the
//     separator), the inviter's name (byte-counted), a profile length
//     (16-bit, taken modulo 2048) and that many bytes; the text shown is
//     the name, "@#@" and the profile;
//   9 an invitation button (modulo 4: rule up, rule down, accept, refuse);
//  10 the online members: a payload length (16-bit, taken modulo 1024) and
//     that many bytes;
//  11 the online members list: an action (modulo 5: previous page, next
//     page, the mouse moved and the windows painted, a press, the close
//     box) and a point (two bytes, each doubled, from 2 pixels above and
//     left of the list's corner).
//
// The world is made once: the headless host, the standard dialogs, the
// world's managers with the own character and a member in an
// organisation (their names in GBK, as the payloads carry them), the
// session, the connection's queues and the message sender. Before each
// input the stage lifetime's objects made after the world are ended, the
// invitation's answers forgotten and the queues emptied. The step kinds'
// seeds are written by tools/scripts/make_org_windows_seeds.py.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_PlainPic.h"
#include "net/Tqo_Commute.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "ui/DoubleByteText.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Label.h"
#include "ui/TDru_Memo.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/organisations/Tqo_AskJoinOrgForm.h"
#include "windows/organisations/Tqo_EditOrgRule.h"
#include "windows/organisations/Tqo_OrgManOnLine.h"
#include "windows/organisations/Tqo_OrgRankForm.h"
#include "windows/organisations/Tqo_OrgRuleForm.h"
#include "windows/organisations/Tqo_RankPop.h"
#include "windows/organisations/Tqo_ViewOrgRankForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"
#include "testkit/NoteLogReset.h"

namespace org_windows {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000;
constexpr int32_t kMemberId = 6001;
constexpr uint16_t kGuild = 12;
// The names in GBK, as the wire carries them (clang keeps literals in
// UTF-8): the own character 侠客, the member 张三, the organisation 长风.
constexpr const char* kOwnName = "\xCF\xC0\xBF\xCD";
constexpr const char* kMemberName = "\xD5\xC5\xC8\xFD";
constexpr const char* kGuildName = "\xB3\xA4\xB7\xE7";

constexpr const char* kInviteSeparator = "@#@";

// What the invitation's callback heard in this input.
struct TInviteAnswers {
  int32_t Count = 0;
  bool Yes = false;
  std::string Inviter;
};

TInviteAnswers& InviteAnswers() {
  static TInviteAnswers answers;
  return answers;
}

void MakeWorld() {
  MakeFuzzWorld("org_windows");
  SetProgramStartTime();
  SetProgramRandomHook([](int32_t) { return 0; });
  MakeFuzzDialogWorld(kOwnId);
  SetPlayerName(*PlayerManager->PlayerAt(PlayerManager->AddPlayer(kOwnId)), kOwnName);
  SetPlayerName(*PlayerManager->PlayerAt(PlayerManager->AddPlayer(kMemberId)), kMemberName);
  OrgManager->AddOrg(kGuild);
  OrgManager->OrgOfId(kGuild)->Name = kGuildName;
  for (const int32_t id : {kOwnId, kMemberId}) PlayerManager->PlayerOfId(id)->OrgId = kGuild;
  CreateGlobal(StageLifetime(), NoteLog, "NoteLog");
  InstallOrgRankWindowHooks();
  StageMark() = StageLifetime().Mark();
}

void ResetWorld() {
  DropStandardDialogQuestions();
  StageLifetime().EndAfter(StageMark());
  ResetFuzzWindowManager();
  OrgManager->SiteHolders = {};
  Tqo_Organization& org = *OrgManager->OrgOfId(kGuild);
  org.Places = {};
  org.Places[0] = {kOwnId, 1};
  Session->SeaBeastFeedingValue = -1;
  Session->LastFeedContribution = 0;
  testkit::ResetNoteLog(*NoteLog);
  InviteAnswers() = {};
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
}

void OpenChart(TFuzzInput& in) {
  const uint16_t first = in.U16();
  const int64_t amount = static_cast<int64_t>(static_cast<uint32_t>(in.I32())) |
                         static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(in.I32())) << 32);
  const uint16_t third = in.U16();
  const uint8_t sites = in.U8();
  for (size_t site = 1; site <= 8; ++site) OrgManager->SiteHolders[site] = (sites >> (site - 1)) & 1 ? kGuild : 0;
  OrgManager->SiteHolders[9] = in.U8() % 2 ? kGuild : 0;
  Session->SeaBeastFeedingValue = in.I32() % 2 == 0 ? -1 : 0;
  const std::string payload = FuzzBytes(in, in.U8());
  if (ViewOrgRankForm) return;  // as the handler drops a second chart
  CreateGlobalWindow(ViewOrgRankForm, "ViewOrgRankForm", false);
  ViewOrgRankForm->FirstValue = first;
  ViewOrgRankForm->SecondValue = amount;
  ViewOrgRankForm->ThirdValue = third;
  ViewOrgRankForm->ShowRanks(payload, [](bool, const std::string& button) {
    if (OrgManager) OrgManager->OnRankListButton(button);
  });
}

void OpenRules(TFuzzInput& in) {
  const uint8_t rank = in.U8() % 6;
  const std::string payload = FuzzBytes(in, in.U8());
  if (OrgRuleForm) return;
  OrgManager->OrgOfId(kGuild)->Places[0] = {rank == 1 ? kOwnId : kMemberId, 1};
  if (rank > 1) OrgManager->OrgOfId(kGuild)->Places[5] = {kOwnId, static_cast<int32_t>(rank)};
  CreateGlobalWindow(OrgRuleForm, "OrgRuleForm", false);
  OrgRuleForm->ShowRules(payload, [](bool, const std::string& button) {
    if (OrgManager) OrgManager->OnRulesButton(button);
  });
}

void ChartButton(TFuzzInput& in) {
  const uint8_t which = in.U8() % 3;
  if (!ViewOrgRankForm) return;
  Tqo_ViewOrgRankForm& w = *ViewOrgRankForm;
  PressFuzzButton(which == 0 ? w.RulesButton : which == 1 ? w.RankButton : w.CloseButton);
}

void RulesButton(TFuzzInput& in) {
  const uint8_t which = in.U8() % 10;
  if (!OrgRuleForm || MenuHandler->ModalWindow != OrgRuleForm) return;
  Tqo_OrgRuleForm& w = *OrgRuleForm;
  w.ShowButtons();  // the buttons shown follow the page and the rank
  switch (which) {
    case 0: return PressFuzzButton(w.PreviousButton);
    case 1: return PressFuzzButton(w.NextButton);
    case 2: return PressFuzzButton(w.EditButton);
    case 3: return PressFuzzButton(w.ViewRanksButton);
    case 4: return PressFuzzButton(w.CloseButton);
    default: return PressFuzzButton(w.RuleButtons[which - 5]);
  }
}

void EditRule(TFuzzInput& in) {
  const std::string text = FuzzBytes(in, in.U8());
  const bool ok = in.U8() % 2 == 0;
  if (!OrgRuleForm || !OrgRuleForm->Editor || MenuHandler->ModalWindow != OrgRuleForm->Editor.get()) return;
  Tqo_EditOrgRule& editor = *OrgRuleForm->Editor;
  editor.Memo->SetText(text);
  const std::string answer = editor.EditedText();
  Check(answer.size() <= static_cast<size_t>(Tqo_EditOrgRule::kMaxBytes));
  Check(FitBytes(answer, answer.size()) == answer.size());
  PressFuzzButton(ok ? editor.OkButton : editor.CancelButton);
}

void RankWindow(TFuzzInput& in) {
  const int32_t mode = in.U8() % 2 ? Tqo_OrgRankForm::kTitleMode : Tqo_OrgRankForm::kRankMode;
  const std::string name = FuzzBytes(in, in.U8() % 40);
  const std::string second = FuzzBytes(in, in.U8() % 20);
  const bool ok = in.U8() % 2 == 0;
  if (!OrgRankForm) OrgManager->OpenRankWindow(mode);
  if (!OrgRankForm) return;
  OrgRankForm->NameEditor->SetText(name);
  OrgRankForm->SecondEditor->SetText(second);
  PressFuzzButton(ok ? OrgRankForm->OkButton : OrgRankForm->CancelButton);
}

void RankPop(TFuzzInput& in) {
  const int32_t x = Tqo_RankPop::kLeft - 2 + in.U8() % 130, y = Tqo_RankPop::kTop - 2 + in.U8() % 130;
  if (!OrgRankForm || !OrgRankForm->RankPop) return;
  PressFuzzButton(OrgRankForm->DropButton);
  OrgRankForm->RankPop->MouseDown(platform::mbLeft, 0, x, y);
  const int32_t chosen = OrgRankForm->RankPop->Chosen;
  Check(chosen >= 2 && chosen <= 5);
}

// A screen coordinate: a byte (-2..252) spread over the screen and past
// it, or with the byte 255 any 32-bit value.
int32_t Spread(TFuzzInput& in) {
  const int32_t c = in.Coord();
  return c >= -2 && c <= 252 ? c * 4 : c;
}

void DragEditor(TFuzzInput& in) {
  const int32_t x0 = Spread(in), y0 = Spread(in), x1 = Spread(in), y1 = Spread(in), x2 = Spread(in), y2 = Spread(in);
  if (!OrgRuleForm || !OrgRuleForm->Editor || !OrgRuleForm->Editor->Visible) return;
  Tqo_EditOrgRule& editor = *OrgRuleForm->Editor;
  editor.MouseDown(platform::mbLeft, 0, x0, y0);
  MenuHandler->MouseMove(0, x1, y1);
  MenuHandler->MouseUp(platform::mbLeft, 0, x2, y2);
  Check(!editor.Drag.Dragging);
  Check(editor.Left < Tqo_EditOrgRule::kScreenWidth && editor.Top < Tqo_EditOrgRule::kScreenHeight);
}

// --- The invitation -------------------------------------------------------------

void OpenInvite(TFuzzInput& in) {
  const bool bare = in.U8() % 2 == 1;
  const std::string name = FuzzBytes(in, in.U8());
  const std::string profile = FuzzBytes(in, in.U16() % 2048);
  if (AskJoinOrgForm) return;  // as the handler keeps to one invitation
  const std::string text = bare ? name : name + kInviteSeparator + profile;
  CreateGlobalWindow(AskJoinOrgForm, "AskJoinOrgForm", false);
  AskJoinOrgForm->ShowInvite(text, [](bool yes, const std::string& inviter) {
    TInviteAnswers& answers = InviteAnswers();
    ++answers.Count;
    answers.Yes = yes;
    answers.Inviter = inviter;
    if (OrgManager) OrgManager->OnJoinAnswer(yes, inviter);
  });
  const Tqo_AskJoinOrgForm& w = *AskJoinOrgForm;
  const size_t at = text.find(kInviteSeparator);
  Check(w.InviterName == text.substr(0, at));
  Check(w.HasProfile == (at != std::string::npos));
  const std::string block = w.HasProfile ? text.substr(at + 3) : std::string();
  for (size_t i = 0; i < Tqo_AskJoinOrgForm::kProfileBytes; ++i)
    Check(w.Profile[i] == (i < block.size() ? static_cast<uint8_t>(block[i]) : 0));
  Check(w.CurrentRule == 1);
  Check(MenuHandler->ModalWindow == AskJoinOrgForm);
}

void InviteButton(TFuzzInput& in) {
  const uint8_t which = in.U8() % 4;
  if (!AskJoinOrgForm) return;
  Tqo_AskJoinOrgForm& w = *AskJoinOrgForm;
  const int32_t rule = w.CurrentRule;
  const std::string inviter = w.InviterName;
  const int32_t answers = InviteAnswers().Count;
  switch (which) {
    case 0:
      PressFuzzButton(w.RuleUpButton);
      return Check(w.CurrentRule == (rule > 1 ? rule - 1 : 1));
    case 1:
      PressFuzzButton(w.RuleDownButton);
      return Check(w.CurrentRule == (rule < Tqo_AskJoinOrgForm::kRuleCount ? rule + 1 : rule));
    default: {
      const bool yes = which == 2;
      PressFuzzButton(yes ? w.AcceptButton : w.RefuseButton);
      // The window is gone before the answer is heard, and heard once.
      Check(AskJoinOrgForm == nullptr);
      const TInviteAnswers& heard = InviteAnswers();
      Check(heard.Count == answers + 1 && heard.Yes == yes && heard.Inviter == inviter);
      return;
    }
  }
}

// --- The online members -----------------------------------------------------------

// The entries a payload carries: a name, the rank and a title each, to the
// first that runs past its end.
struct TMemberEntries {
  std::vector<std::string> Names, Ranks, Titles;
};

TMemberEntries ReadMembers(const std::string& payload) {
  TMemberEntries out;
  size_t at = 0;
  const auto text = [&](size_t& i, std::string& into) {
    if (i >= payload.size()) return false;
    const size_t length = static_cast<uint8_t>(payload[i]);
    if (i + 1 + length > payload.size()) return false;
    into = payload.substr(i + 1, length);
    i += 1 + length;
    return true;
  };
  for (;;) {
    size_t i = at;
    std::string name, title;
    if (!text(i, name) || i >= payload.size()) break;
    const auto rank = static_cast<uint8_t>(payload[i++]);
    if (!text(i, title)) break;
    out.Names.push_back(name);
    out.Ranks.push_back(std::to_string(rank));
    out.Titles.push_back(title);
    at = i;
  }
  return out;
}

void OpenMembers(TFuzzInput& in) {
  const std::string payload = FuzzBytes(in, in.U16() % 1024);
  if (OrgManOnLine) return;  // as the handler drops a second list
  CreateGlobalWindow(OrgManOnLine, "OrgManOnLine", false);
  OrgManOnLine->ShowMembers(payload);
  const Tqo_OrgManOnLine& w = *OrgManOnLine;
  const TMemberEntries expected = ReadMembers(payload);
  Check(w.Names == expected.Names && w.Ranks == expected.Ranks && w.Titles == expected.Titles);
  Check(w.Page == 0);
  Check(MenuHandler->ModalWindow == OrgManOnLine);
}

void MembersAction(TFuzzInput& in) {
  const uint8_t which = in.U8() % 5;
  const int32_t x = Tqo_OrgManOnLine::kLeft - 2 + 2 * in.U8(), y = Tqo_OrgManOnLine::kTop - 2 + 2 * in.U8();
  if (!OrgManOnLine) return;
  Tqo_OrgManOnLine& w = *OrgManOnLine;
  const int32_t page = w.Page;
  switch (which) {
    case 0:
      PressFuzzButton(w.PreviousButton);
      return Check(w.Page == (page > 0 ? page - 1 : page));
    case 1:
      PressFuzzButton(w.NextButton);
      return Check(w.Page == (page + 1 < w.PageCount ? page + 1 : page));
    case 2: {
      static Tqo_PlainPic frame(800, 600);
      MenuHandler->MouseMove(0, x, y);
      MenuHandler->DispatchHoverChange();
      MenuHandler->BeginHoverPass();
      MenuHandler->PaintWindowsOn(frame.View());
      if (!OrgManOnLine) return;
      const int32_t hovered = OrgManOnLine->MemberAt(x, y);
      return Check(hovered == -1 || (hovered >= OrgManOnLine->FirstShown && hovered <= OrgManOnLine->LastShown));
    }
    case 3: {
      const int32_t index = w.MemberAt(x, y);
      Check(index == -1 || (index >= w.FirstShown && index <= w.LastShown));
      const std::string name = index >= 0 ? w.Names[static_cast<size_t>(index)] : std::string();
      const Tqo_Player* player = name.empty() ? nullptr : PlayerManager->PlayerAt(PlayerManager->IndexOfName(name));
      const bool closes = player && player->Id != kOwnId;
      w.MouseDown(platform::mbLeft, 0, x, y);
      // A click on another listed player closes the list; any other
      // click leaves it as it was.
      Check((OrgManOnLine == nullptr) == closes);
      if (OrgManOnLine) Check(OrgManOnLine->Page == page);
      return;
    }
    default:
      PressFuzzButton(w.CloseBox);
      return Check(OrgManOnLine == nullptr);
  }
}

// The chart's entries and labels, the rules' page and lines.
void CheckWindows() {
  if (ViewOrgRankForm) {
    const Tqo_ViewOrgRankForm& w = *ViewOrgRankForm;
    Check(w.Entries.size() <= static_cast<size_t>(Tqo_ViewOrgRankForm::kHolderCount));
    for (const TDru_Label* label : w.HolderLabels) Check(label && label->Caption.size() <= 17);
  } else {
    for (Tqo_GrBasic* window : MenuHandler->Windows.Items())
      Check(dynamic_cast<Tqo_ViewOrgRankForm*>(window) == nullptr);
  }
  if (OrgRuleForm) {
    const Tqo_OrgRuleForm& w = *OrgRuleForm;
    Check(w.FirstShown == 1 || w.FirstShown == 6 || w.FirstShown == 11);
    Check(w.LastShown == w.FirstShown + Tqo_OrgRuleForm::kPageRules - 1);
    for (int32_t n = 1; n <= Tqo_OrgRuleForm::kRuleCount; ++n) {
      const Tqo_OrgRuleForm::TRuleLines& r = w.Rules[static_cast<size_t>(n)];
      Check(r.Line1.size() <= Tqo_OrgRuleForm::kLineBytes && r.Line2.size() <= Tqo_OrgRuleForm::kLineBytes);
      Check(FitBytes(r.Line2, r.Line2.size()) == r.Line2.size());
      Check(r.Line1.compare(0, std::to_string(n).size() + 1, std::to_string(n) + ".") == 0);
    }
  } else {
    for (Tqo_GrBasic* window : MenuHandler->Windows.Items()) {
      Check(dynamic_cast<Tqo_OrgRuleForm*>(window) == nullptr);
      Check(dynamic_cast<Tqo_EditOrgRule*>(window) == nullptr);
    }
  }
  if (!OrgRankForm)
    for (Tqo_GrBasic* window : MenuHandler->Windows.Items()) Check(dynamic_cast<Tqo_OrgRankForm*>(window) == nullptr);
  if (AskJoinOrgForm) {
    const Tqo_AskJoinOrgForm& w = *AskJoinOrgForm;
    Check(w.CurrentRule >= 1 && w.CurrentRule <= Tqo_AskJoinOrgForm::kRuleCount);
    Check(w.InviterName.find(kInviteSeparator) == std::string::npos);
    Check(w.OrgName().size() <= Tqo_AskJoinOrgForm::kNameCapacity);
    const std::vector<Tqo_AskJoinOrgForm::TPlacedText> texts = w.PlacedTexts();
    Check(texts.size() == (w.HasProfile ? static_cast<size_t>(Tqo_AskJoinOrgForm::kHolderCount) + 5 : 0));
    if (w.HasProfile) {
      for (int32_t rank = 1; rank <= Tqo_AskJoinOrgForm::kHolderCount; ++rank)
        Check(texts[static_cast<size_t>(rank - 1)].Text.size() <= Tqo_AskJoinOrgForm::kHolderCapacity);
      const std::string prefix = std::to_string(w.CurrentRule) + ".";
      const std::string& rule = texts[texts.size() - 2].Text;
      Check(rule.compare(0, prefix.size(), prefix) == 0 &&
            rule.size() <= prefix.size() + Tqo_AskJoinOrgForm::kRuleCapacity);
    }
  } else {
    for (Tqo_GrBasic* window : MenuHandler->Windows.Items())
      Check(dynamic_cast<Tqo_AskJoinOrgForm*>(window) == nullptr);
  }
  if (OrgManOnLine) {
    const Tqo_OrgManOnLine& w = *OrgManOnLine;
    const auto count = static_cast<int32_t>(w.Names.size());
    Check(w.Ranks.size() == w.Names.size() && w.Titles.size() == w.Names.size());
    Check(w.PageCount == (count + Tqo_OrgManOnLine::kPageSize - 1) / Tqo_OrgManOnLine::kPageSize);
    Check(w.Page >= 0 && (w.Page < w.PageCount || w.Page == 0));
    Check(w.FirstShown == w.Page * Tqo_OrgManOnLine::kPageSize);
    Check(w.LastShown < count && w.LastShown - w.FirstShown < Tqo_OrgManOnLine::kPageSize);
    Check(w.LastShown == std::min(count - 1, w.FirstShown + Tqo_OrgManOnLine::kPageSize - 1));
    Check(w.PreviousButton && w.PreviousButton->Visible == (w.Page > 0));
    Check(w.NextButton && w.NextButton->Visible == (w.Page + 1 < w.PageCount));
  } else {
    for (Tqo_GrBasic* window : MenuHandler->Windows.Items()) Check(dynamic_cast<Tqo_OrgManOnLine*>(window) == nullptr);
  }
}

void RunInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  ResetWorld();
  TFuzzInput in(data, size);
  while (in.More()) {
    switch (in.U8() % 12) {
      case 0: OpenChart(in); break;
      case 1: OpenRules(in); break;
      case 2: ChartButton(in); break;
      case 3: RulesButton(in); break;
      case 4: EditRule(in); break;
      case 5: RankWindow(in); break;
      case 6: RankPop(in); break;
      case 7: DragEditor(in); break;
      case 8: OpenInvite(in); break;
      case 9: InviteButton(in); break;
      case 10: OpenMembers(in); break;
      default: MembersAction(in); break;
    }
    EndFuzzStep();
    CheckWindows();
  }
  Check(OrgManager && Role && PlayerManager);
}

}  // namespace org_windows

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  org_windows::RunInput(data, size);
  return 0;
}

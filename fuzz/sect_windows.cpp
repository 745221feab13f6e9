// The own sect's rules window, its status window, its feature window and
// its records window with arbitrary payloads, then what a player does with
// them: their buttons, presses anywhere on the screen and on the windows,
// and answers to the dialogs they open (the rule editor, the number and
// text questions, the holder question, the yes/no question and the record
// content editor), with any text. No window reads past a payload
// (AddressSanitizer); after every step the rules window shows a page of
// rules inside 1..15 (or its punishment page) with lines of at most 50
// bytes, rows with kinds 0..3 and minutes of at most 120, the status window
// lists no more members than its payload carries whole, with a selected
// place inside the eight and its lines matching its tables, the feature
// window has spent no more points than it opened with, the records window
// selects a record inside the fifteen with titles and contents inside
// their fields, and every window that closed has left the window manager.
// A broken rule traps.
//
// Input, from the front (every field reads 0 past the end), steps until
// the end, each a step byte (taken modulo 11) and its fields:
//   0 the rules window: a byte (odd: the leader's mode), a payload length
//     (16-bit, taken modulo 4096) and that many bytes;
//   1 a rules window action (modulo 22: previous, next, edit rules,
//     punishments, OK, revert, close box, rule edit buttons 1..5, add
//     buttons 1..5, tick boxes 1..5);
//   2 the status window: a byte (odd: the leader's assignment mode), a
//     payload length (16-bit, modulo 4096) and that many bytes;
//   3 a status window action (modulo 4: save, revert, close box, a press)
//     and a point (two bytes, each tripled, from the window's corner);
//   4 the feature window: the kind (a byte; 13..255 taken as they are) a
//     payload length (a byte, modulo 64) and that many bytes;
//   5 a feature window button (modulo 23: raise 1..10, lower 1..10, OK,
//     revert, close box);
//   6 the records window: a payload length (16-bit, modulo 4096) and that
//     many bytes;
//   7 a records window action (modulo 4: edit, delete, a press, close box)
//     and a point (two bytes, each tripled, from the window's corner);
//   8 an answer: the dialog (modulo 5: the rule editor, the number and text
//     question, the holder question, the yes/no question, the content
//     editor), a byte (even: OK or yes) and a byte-counted text;
//   9 a press and release anywhere on the screen (two bytes, each times 4);
//  10 the own player's standing: a byte (odd: the own sect's leader).
//
// The world is made once: the headless host, the standard dialogs, the
// world's managers with the own character in a sect of its own (names in
// GBK), the session, the queues and the message sender. Before each input
// the stage lifetime's objects made after the world are ended and the
// queues emptied. The seeds are written by
// tools/scripts/make_sect_windows_seeds.py.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "net/Tqo_Commute.h"
#include "platform/Input.h"
#include "ui/DoubleByteText.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Memo.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/sects/TDru_EditMemo.h"
#include "windows/sects/TDru_FactionRule.h"
#include "windows/sects/TDru_MyFactionFeature.h"
#include "windows/sects/TDru_MyFactionMember.h"
#include "windows/sects/TDru_MyFactionRecord.h"
#include "windows/organisations/Tqo_EditOrgRule.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace sect_windows {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000;
constexpr int32_t kMemberId = 6001;
constexpr uint16_t kSect = 21;
// 侠客, 张三 and the sect 青云 in GBK.
constexpr const char* kOwnName = "\xCF\xC0\xBF\xCD";
constexpr const char* kMemberName = "\xD5\xC5\xC8\xFD";

void MakeWorld() {
  MakeFuzzWorld("sect_windows");
  SetProgramStartTime();
  SetProgramRandomHook([](int32_t) { return 0; });
  MakeFuzzDialogWorld(kOwnId);
  SetPlayerName(*PlayerManager->PlayerAt(PlayerManager->AddPlayer(kOwnId)), kOwnName);
  SetPlayerName(*PlayerManager->PlayerAt(PlayerManager->AddPlayer(kMemberId)), kMemberName);
  for (const int32_t id : {kOwnId, kMemberId}) PlayerManager->PlayerOfId(id)->SectId = kSect;
  qo_Mans->MyRole->Player = PlayerManager->PlayerOfId(kOwnId);
  FactionManager->AddFaction(kSect);
  StageMark() = StageLifetime().Mark();
}

void ResetWorld() {
  DropStandardDialogQuestions();
  StageLifetime().EndAfter(StageMark());
  ResetFuzzWindowManager();
  qo_Mans->MyRole->Player = PlayerManager->PlayerOfId(kOwnId);
  PlayerManager->PlayerOfId(kOwnId)->SectId = kSect;
  FactionManager->FactionOfId(kSect)->LeaderId = kOwnId;
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
}

template <class W>
bool Shown(W* window) {
  return window && window->Visible;
}

// --- The rules window ---------------------------------------------------------------

// The rows as the payload gave them (their kinds and minutes are the
// server's, any byte).
std::array<TDru_FactionRule::TPunishment, TDru_FactionRule::kRowCount + 1>& LoadedRows() {
  static std::array<TDru_FactionRule::TPunishment, TDru_FactionRule::kRowCount + 1> rows{};
  return rows;
}

void OpenRules(TFuzzInput& in) {
  const int32_t mode = in.U8() % 2 ? TDru_FactionRule::kLeader : TDru_FactionRule::kMember;
  const std::string payload = FuzzBytes(in, in.U16() % 4096);
  if (Shown(Dru_FactionRule)) return;
  CreateGlobalWindow(Dru_FactionRule, "Dru_FactionRule", false, mode);
  Dru_FactionRule->Fill(payload);
  LoadedRows() = Dru_FactionRule->Rows;
  Check(Dru_FactionRule->Reference.size() == TDru_FactionRule::kReferenceBytes);
  const size_t kept = std::min(payload.size(), TDru_FactionRule::kReferenceBytes);
  Check(Dru_FactionRule->Reference.compare(0, kept, payload, 0, kept) == 0);
}

void RulesAction(TFuzzInput& in) {
  const uint8_t which = in.U8() % 22;
  if (!Shown(Dru_FactionRule)) return;
  TDru_FactionRule& w = *Dru_FactionRule;
  switch (which) {
    case 0: return PressFuzzButton(w.PreviousButton);
    case 1: return PressFuzzButton(w.NextButton);
    case 2: return PressFuzzButton(w.EditRulesButton);
    case 3: return PressFuzzButton(w.PunishButton);
    case 4: return PressFuzzButton(w.OkButton);
    case 5: return PressFuzzButton(w.RevertButton);
    case 6: return PressFuzzButton(w.CloseButton);
    default:
      if (which < 12) return PressFuzzButton(w.RuleButtons[which - 7u]);
      if (which < 17) return PressFuzzButton(w.AddButtons[which - 12u]);
      w.MouseDown(platform::mbLeft, 0, w.Left + 95, w.Top + 155 + 50 * (which - 17));
      return;
  }
}

// --- The status window ----------------------------------------------------------------

void OpenMember(TFuzzInput& in) {
  const int32_t mode = in.U8() % 2 ? TDru_MyFactionMember::kAssign : TDru_MyFactionMember::kStatus;
  const std::string payload = FuzzBytes(in, in.U16() % 4096);
  if (Shown(Dru_MyFactionMember)) return;
  CreateGlobalWindow(Dru_MyFactionMember, "Dru_MyFactionMember", false, mode);
  Dru_MyFactionMember->Fill(payload);
  const size_t whole = payload.size() < TDru_MyFactionMember::kMembersAt
                           ? 0
                           : (payload.size() - TDru_MyFactionMember::kMembersAt) / TDru_MyFactionMember::kMemberBytes;
  Check(Dru_MyFactionMember->Members.size() <= whole);
}

void MemberAction(TFuzzInput& in) {
  const uint8_t which = in.U8() % 4;
  const int32_t x = 3 * in.U8(), y = 3 * in.U8();
  if (!Shown(Dru_MyFactionMember)) return;
  TDru_MyFactionMember& w = *Dru_MyFactionMember;
  switch (which) {
    case 0: return PressFuzzButton(w.SaveButton);
    case 1: return PressFuzzButton(w.RevertButton);
    case 2: return PressFuzzButton(w.CloseButton);
    default: w.MouseDown(platform::mbLeft, 0, w.Left + x, w.Top + y); return;
  }
}

// --- The feature window ---------------------------------------------------------------

void OpenFeature(TFuzzInput& in) {
  const uint8_t kind = in.U8();
  const std::string payload = FuzzBytes(in, in.U8() % 64);
  if (Shown(Dru_MyFactionFeature)) return;
  if (!Dru_MyFactionFeature) CreateGlobalWindow(Dru_MyFactionFeature, "Dru_MyFactionFeature", false);
  Dru_MyFactionFeature->Open(kind, payload);
  const TDru_MyFactionFeature& w = *Dru_MyFactionFeature;
  Check(w.FreePoints == w.OpeningPoints && w.Values == w.OpeningValues);
  if (kind >= 1 && kind <= 12) Check(w.FreePoints == TDru_MyFactionFeature::kFoundingPoints);
}

void FeatureButton(TFuzzInput& in) {
  const uint8_t which = in.U8() % 23;
  if (!Shown(Dru_MyFactionFeature)) return;
  TDru_MyFactionFeature& w = *Dru_MyFactionFeature;
  if (which < 10) return PressFuzzButton(w.RaiseButtons[which]);
  if (which < 20) return PressFuzzButton(w.LowerButtons[which - 10u]);
  if (which == 20) return PressFuzzButton(w.OkButton);
  if (which == 21) return PressFuzzButton(w.RevertButton);
  PressFuzzButton(w.CloseButton);
}

// --- The records window ---------------------------------------------------------------

void OpenRecord(TFuzzInput& in) {
  const std::string payload = FuzzBytes(in, in.U16() % 4096);
  if (Shown(Dru_MyFactionRecord)) return;
  if (!Dru_MyFactionRecord) CreateGlobalWindow(Dru_MyFactionRecord, "Dru_MyFactionRecord", false);
  Dru_MyFactionRecord->Fill(payload);
  Check(Dru_MyFactionRecord->Reference.size() <= TDru_MyFactionRecord::kPayloadBytes);
  Check(Dru_MyFactionRecord->Selected == 0);
}

void RecordAction(TFuzzInput& in) {
  const uint8_t which = in.U8() % 4;
  const int32_t x = 3 * in.U8(), y = 3 * in.U8();
  if (!Shown(Dru_MyFactionRecord)) return;
  TDru_MyFactionRecord& w = *Dru_MyFactionRecord;
  switch (which) {
    case 0: return w.EditPressed();
    case 1: return w.DeletePressed();
    case 2: w.MouseDown(platform::mbLeft, 0, w.Left + x, w.Top + y); return;
    default: PressFuzzButton(w.CloseButton); return;
  }
}

// --- The dialogs' answers ---------------------------------------------------------------

void Answer(TFuzzInput& in) {
  const uint8_t which = in.U8() % 5;
  const bool ok = in.U8() % 2 == 0;
  const std::string text = FuzzBytes(in, in.U8());
  switch (which) {
    case 0: {
      if (!Dru_FactionRule || !Dru_FactionRule->Editor || !Dru_FactionRule->Editor->Visible) return;
      Tqo_EditOrgRule& editor = *Dru_FactionRule->Editor;
      editor.Memo->SetText(text);
      return PressFuzzButton(ok ? editor.OkButton : editor.CancelButton);
    }
    case 1:
      if (!TextInputForm || !TextInputForm->Visible) return;
      if (TextInputForm->Editor) TextInputForm->Editor->SetText(text);
      return ok ? TextInputForm->Confirm() : TextInputForm->Cancel();
    case 2:
      if (!Shown(Dru_TextInputForm)) return;
      if (Dru_TextInputForm->Editor) Dru_TextInputForm->Editor->SetText(text);
      return ok ? Dru_TextInputForm->Confirm() : Dru_TextInputForm->Cancel();
    case 3:
      if (!OKCancelForm || !OKCancelForm->AnswerCallback) return;
      return ok ? OKCancelForm->Confirm() : OKCancelForm->Cancel();
    default: {
      if (!Dru_MyFactionRecord || !Dru_MyFactionRecord->Editor || !Dru_MyFactionRecord->Editor->Visible) return;
      TDru_EditMemo& editor = *Dru_MyFactionRecord->Editor;
      editor.Memo->SetText(text);
      return ok ? editor.Confirm() : editor.Cancel();
    }
  }
}

void ScreenPress(TFuzzInput& in) {
  const int32_t x = 4 * in.U8(), y = 4 * in.U8();
  MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
  MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
}

void Standing(TFuzzInput& in) {
  FactionManager->FactionOfId(kSect)->LeaderId = in.U8() % 2 ? kOwnId : kMemberId;
}

// --- The checks ---------------------------------------------------------------------------

template <class W>
void CheckGone() {
  for (Tqo_GrBasic* window : MenuHandler->Windows.Items()) Check(dynamic_cast<W*>(window) == nullptr);
}

void CheckWindows() {
  if (Dru_FactionRule) {
    const TDru_FactionRule& w = *Dru_FactionRule;
    Check(w.Reference.size() == TDru_FactionRule::kReferenceBytes);
    if (!w.PunishmentShown) {
      Check(w.FirstRule == 1 || w.FirstRule == 6 || w.FirstRule == 11 || w.FirstRule == TDru_FactionRule::kPunishmentFirst);
      Check(w.LastRule == w.FirstRule + TDru_FactionRule::kPageRules - 1);
    }
    for (int32_t n = 1; n <= TDru_FactionRule::kRuleCount; ++n) {
      const TDru_FactionRule::TRuleLines& r = w.Lines[static_cast<size_t>(n)];
      Check(r.Line1.size() <= 60 && r.Line2.size() <= 60);
      Check(w.Texts[static_cast<size_t>(n)].size() <= 2 * TDru_FactionRule::kRuleBytes);
    }
    for (int32_t r = 1; r <= TDru_FactionRule::kRowCount; ++r) {
      const TDru_FactionRule::TPunishment& p = w.Rows[static_cast<size_t>(r)];
      const TDru_FactionRule::TPunishment& loaded = LoadedRows()[static_cast<size_t>(r)];
      Check((p.Kind == loaded.Kind || p.Kind <= TDru_FactionRule::kNoChannel) &&
            (p.Minutes == loaded.Minutes || p.Minutes <= TDru_FactionRule::kMaxMinutes));
    }
    Check(w.RowBeingSet >= 1 && w.RowBeingSet <= TDru_FactionRule::kRowCount);
    Check(w.AskedKind <= TDru_FactionRule::kNoChannel);
  } else {
    CheckGone<TDru_FactionRule>();
  }
  if (Dru_MyFactionMember) {
    const TDru_MyFactionMember& w = *Dru_MyFactionMember;
    Check(w.Selected >= -1 && w.Selected < static_cast<int32_t>(TDru_MyFactionMember::kPlaces));
    if (w.Mode == TDru_MyFactionMember::kAssign) {
      Check(w.DutyLines.size() == TDru_MyFactionMember::kPlaces);
      Check(w.MemberLines.size() == w.Members.size());
    }
    for (const TDru_MyFactionMember::TMember& m : w.Members)
      Check(m.Name.size() <= TDru_MyFactionMember::kHolderField && m.Title.size() <= TDru_MyFactionMember::kTitleField);
    for (const std::string& name : w.HolderNames) Check(name.size() <= TDru_MyFactionMember::kHolderField);
  } else {
    CheckGone<TDru_MyFactionMember>();
  }
  if (Dru_MyFactionFeature) {
    const TDru_MyFactionFeature& w = *Dru_MyFactionFeature;
    Check(w.FreePoints <= w.OpeningPoints);
    int32_t spent = 0;
    for (size_t k = 0; k < kSectFeatureCount; ++k) {
      Check(w.Values[k] >= w.OpeningValues[k] || w.OpeningValues[k] == INT16_MAX);
      spent += w.Values[k] - w.OpeningValues[k];
      Check(w.Colours[k] == TDru_MyFactionFeature::kNormalColour || w.Colours[k] == TDru_MyFactionFeature::kRaisedColour);
    }
    Check(spent == w.OpeningPoints - w.FreePoints);
    Check(w.Value(0) == 0 && w.Value(11) == 0);
  } else {
    CheckGone<TDru_MyFactionFeature>();
  }
  if (Dru_MyFactionRecord) {
    const TDru_MyFactionRecord& w = *Dru_MyFactionRecord;
    Check(w.Selected >= 0 && w.Selected < TDru_MyFactionRecord::kRecordCount);
    Check(w.Reference.size() <= TDru_MyFactionRecord::kPayloadBytes);
    for (size_t i = 0; i < TDru_MyFactionRecord::kRecordCount; ++i) {
      Check(w.Titles[i].size() <= TDru_MyFactionRecord::kTitleBytes + 4);
      Check(w.Contents[i].size() <= TDru_MyFactionRecord::kContentBytes);
    }
    Check(w.ShownTitle.size() <= TDru_MyFactionRecord::kTitleBytes + 4);
  } else {
    CheckGone<TDru_MyFactionRecord>();
    CheckGone<TDru_EditMemo>();
  }
}

void RunInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  ResetWorld();
  TFuzzInput in(data, size);
  while (in.More()) {
    switch (in.U8() % 11) {
      case 0: OpenRules(in); break;
      case 1: RulesAction(in); break;
      case 2: OpenMember(in); break;
      case 3: MemberAction(in); break;
      case 4: OpenFeature(in); break;
      case 5: FeatureButton(in); break;
      case 6: OpenRecord(in); break;
      case 7: RecordAction(in); break;
      case 8: Answer(in); break;
      case 9: ScreenPress(in); break;
      default: Standing(in); break;
    }
    EndFuzzStep();
    CheckWindows();
  }
}

}  // namespace sect_windows

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  sect_windows::RunInput(data, size);
  return 0;
}

// The NPC talk window in its forty kinds, opened with any text and value
// (and by the encounter and contest messages with any two bytes), then
// what a player and the clock do with it: presses on its rows and
// anywhere, the next arrow, the merchant question's answers, the player's
// standing (team, siege switch, the headquarters and its holder, a
// reserved id) and clock steps with a painted frame. No step reads past a
// table or a payload (AddressSanitizer); after every step an open talk has
// a kind inside 1..40, at most four rows (a story: exactly its line
// count), a chosen row inside its rows, a countdown of at most 300 s (a
// story's at most 180 s) that runs only for the encounters before their
// answer and for the stories, and an encounter's arrow shown exactly when
// it is answered; a closed talk has left the window manager and the
// modal state. A broken rule traps.
//
// Input, from the front (every field reads 0 past the end), steps until
// the end, each a step byte (taken modulo 8) and its fields:
//   0 a talk: the kind (1 + a byte modulo 40), the value (a byte) and a
//     byte-counted text;
//   1 a press on a row: the row (a byte modulo 6) and a point inside it (a
//     byte);
//   2 the next arrow's press;
//   3 a clock step (a 16-bit count of 100 ms) and a painted frame;
//   4 the question's answer (a byte: even yes);
//   5 the standing: a byte of flags (1 in a team, 2 the sieges open, 4
//     the headquarters ours, 8 a reserved id) and the headquarters (a byte
//     modulo 10);
//   6 a message: a byte (even 188/61, odd 169/46) and two bytes;
//   7 a press and release anywhere on the screen (two coordinates, each
//     times 4).
//
// The world is made once: the headless host, the standard dialogs, the
// world's managers with the own character, the NPC table of three
// speakers, the battle controller and the command panel's state. Before
// each input the stage lifetime's objects made after the world are ended
// and the queues emptied. The seeds are written by
// tools/scripts/make_npc_talk_seeds.py.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "battle/model/TVH.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "core/ProtocolError.h"
#include "handlers/contests/ContestEventMessages.h"
#include "handlers/housing/LandAndHouseMessages.h"
#include "net/Tqo_Commute.h"
#include "media/DataFolders.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "session/TCommandPanelState.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/chat/NpcTalkTables.h"
#include "windows/services/ServiceWindows.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/chat/TDru_NpcTalk.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/npcs/NpcTable.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/role/Tqo_Role.h"

namespace npc_talk_fuzz {

using W = TDru_NpcTalk;
namespace tables = npc_talk_tables;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000, kReservedId = 200;
constexpr int16_t kOwnOrg = 31;

void MakeWorld() {
  MakeFuzzWorld("npc_talk");
  platform::SetClock(&FuzzClock());
  SetProgramStartTime();
  SetProgramRandomHook([](int32_t) { return 0; });
  platform::CreateDirectories(DataPath("Dat"));
  platform::WriteFileAtomic(DataPath("Dat\\Npc3.Dat"), testkit::NpcFileHeader() +
                                                        testkit::NpcFileRecord(41001, "guard", 3000) +
                                                        testkit::NpcFileRecord(56963, "elder", 12) +
                                                        testkit::NpcFileRecord(58098, "host", 1200));
  platform::WriteFileAtomic(DataPath("Dat\\Npc4.Dat"), testkit::NpcFileHeader());
  LoadNpcTable(0);
  BuildNpcIdIndex();
  MakeFuzzDialogWorld(kOwnId);
  StageMark() = StageLifetime().Mark();
}

void ResetWorld() {
  DropStandardDialogQuestions();
  StageLifetime().EndAfter(StageMark());
  ResetFuzzWindowManager();
  if (!VH) CreateGlobal(StageLifetime(), VH, "VH");
  if (!CommandPanelState) CreateGlobal(StageLifetime(), CommandPanelState, "CommandPanelState");
  Role->RoleId = kOwnId;
  Role->Team.InTeam = false;
  Role->HeadquartersLevel = 0;
  Role->SetOrgId(kOwnOrg);
  OrgManager->SiteChoice = 0;
  OrgManager->SiteHolders.fill(0);
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
}

void OpenTalk(TFuzzInput& in) {
  const int32_t kind = 1 + in.U8() % 40;
  const uint8_t value = in.U8();
  const std::string text = FuzzBytes(in, in.U8());
  OpenNewNpcTalk(kind, text, value);
}

void PressRow(TFuzzInput& in) {
  const int32_t row = in.U8() % 6;
  const int32_t inside = in.U8() % W::kRowStep;
  if (!Dru_NpcTalk) return;
  Dru_NpcTalk->MouseDown(platform::mbLeft, 0, Dru_NpcTalk->Left + W::kRowX + 20,
                         Dru_NpcTalk->Top + W::kRowY + W::kRowStep * row + inside);
}

void PressArrow() {
  if (!Dru_NpcTalk || !Dru_NpcTalk->NextArrow || !Dru_NpcTalk->NextArrow->Visible) return;
  Dru_NpcTalk->NextArrow->ClearPressed();
  Dru_NpcTalk->NextArrow->MouseDown(platform::mbLeft, 0, 0, 0);
}

void ClockStep(TFuzzInput& in) {
  FuzzClock().Advance(static_cast<int64_t>(in.U16()) * 100);
  PaintFuzzFrame();
}

void Answer(TFuzzInput& in) {
  const bool yes = in.U8() % 2 == 0;
  if (!OKCancelForm || !OKCancelForm->Visible) return;
  if (yes) OKCancelForm->Confirm();
  else OKCancelForm->Cancel();
}

void Standing(TFuzzInput& in) {
  const uint8_t flags = in.U8();
  const uint8_t hq = in.U8() % 10;
  Role->Team.InTeam = flags & 1;
  Role->HeadquartersLevel = flags & 2 ? 1 : 0;
  OrgManager->SiteChoice = hq;
  OrgManager->SiteHolders.fill(0);
  if (flags & 4) OrgManager->SiteHolders[hq] = static_cast<uint16_t>(kOwnOrg);
  Role->RoleId = flags & 8 ? kReservedId : kOwnId;
}

void Message(TFuzzInput& in) {
  const bool contest = in.U8() % 2;
  const std::string fields = FuzzBytes(in, 2);
  try {
    if (contest) OnContestEvent(std::string(1, '\x2E') + fields);
    else OnLandAndHouse(std::string(1, '\x3D') + fields);
  } catch (const TProtocolError&) {
    // A malformed message is the dispatcher's to drop.
  }
}

void CheckTalk() {
  if (!Dru_NpcTalk) {
    for (Tqo_GrBasic* window : MenuHandler->Windows.Items()) {
      const W* talk = dynamic_cast<W*>(window);
      Check(talk == nullptr || talk->Closed);
    }
    return;
  }
  const W& w = *Dru_NpcTalk;
  if (w.Closed) {
    Check(MenuHandler->ModalWindow != &w);
    return;
  }
  Check(w.TalkKind >= 1 && w.TalkKind <= 40);
  Check(w.ChosenRow >= -1 && w.ChosenRow <= 4);
  if (w.IsStory()) {
    Check(static_cast<int32_t>(w.Lines.size()) == tables::StoryLineCount(w.TalkKind));
    Check(w.SecondsLeft() <= static_cast<int32_t>(W::kStoryMs / 1000));
    Check(w.CountdownRunning);
  } else {
    Check(w.Lines.size() <= 4);
    Check(w.SecondsLeft() <= static_cast<int32_t>(W::kEncounterMs / 1000));
  }
  if (w.IsEncounter()) {
    Check(w.ArrowShown() == !w.CountdownRunning);
    Check(w.Lines.size() == (w.ArrowShown() ? 1u : 4u));
  } else if (!w.IsStory()) {
    Check(!w.CountdownRunning);
  }
}

void RunInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  ResetWorld();
  TFuzzInput in(data, size);
  while (in.More()) {
    switch (in.U8() % 8) {
      case 0: OpenTalk(in); break;
      case 1: PressRow(in); break;
      case 2: PressArrow(); break;
      case 3: ClockStep(in); break;
      case 4: Answer(in); break;
      case 5: Standing(in); break;
      case 6: Message(in); break;
      default: FuzzScreenPress(in); break;
    }
    CheckTalk();
    EndFuzzStep();
    CheckTalk();
  }
}

}  // namespace npc_talk_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  npc_talk_fuzz::RunInput(data, size);
  return 0;
}

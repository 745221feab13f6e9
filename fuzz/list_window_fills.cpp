// The shared list window's fills with any family, sub-code and payload,
// then what a player does with the list: left and right clicks on its
// lines, the pointer over them, its scroll bar, its OK, Cancel and close,
// and the answers to the questions its handlers ask (yes or no, a number,
// a name). No fill or handler reads past a payload or a per-line list
// (AddressSanitizer), and after every step the dialog keeps its per-line
// lists in step with its lines: never more line values (Tags1) or line
// keys (LineData) than lines. A mismatch traps.
//
// Input, from the front (every field reads 0 past the end), steps until
// the end, each a step byte (taken modulo 9) and its fields:
//   0 fill: family (below 7: the kinds' families 115, 121, 144, 181, 185,
//     191, 255 by index; any other byte as given), sub-code, payload length
//     and that many bytes;
//   1 left click and 2 right click: a line (0-based, from the first line
//     shown; past the shown lines: a point off every line), a pixel offset
//     into the line;
//   3 the pointer over a line (the frame painted with the mouse there);
//   4 the yes/no question: 0 yes, other no;
//   5 the number question: 0 OK with the next 32-bit value as the number,
//     other cancel;
//   6 the name dialog: 0 OK with the next byte-counted text, other cancel;
//   7 the dialog's buttons: 0 OK, 1 Cancel, 2 its close box, 3 the scroll
//     bar to the next 16-bit position;
//   8 the world: the command panel's pending action code, a friend name
//     (byte-counted), a medicine-box entry (item and count, 16-bit each),
//     and whether the own character leads the sect of the directory's
//     players.
//
// The world is made once: the headless host, the standard dialogs (the
// list dialog with them), the world's managers with the players directory
// (three players on the map and a game master, the sect they belong to),
// an item table of the sample items, the connection's queues and the
// message sender. Before each input the stage lifetime's objects made
// after the world are ended, the questions dropped unanswered, the command
// panel and the bar made anew, the own role, the child manager and the
// sender made as new, the friends, notices and queues emptied.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzListDialog.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "media/DataFolders.h"
#include "media/Tqo_CachePicDB.h"
#include "net/TPayloadReader.h"
#include "net/Tqo_Commute.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "testkit/ListScript.h"
#include "testkit/SocialLists.h"
#include "testkit/WorldTableWriters.h"
#include "testkit/NoteLogReset.h"
#include "ui/StageWindows.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/lists/FillListWindow.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/children/TDru_ChildManager.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace list_window_fills {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000;
constexpr int32_t kFamilies[] = {115, 121, 144, 181, 185, 191, 255};
constexpr size_t kFamilyCount = sizeof kFamilies / sizeof kFamilies[0];
// The items the sample payloads name and a few of the shop catalogue (the
// child's shopping list).
constexpr uint16_t kItems[] = {1001, 1002, 28001, 31005, 11001, 11002, 12001, 28005, 37001, 54001};

void MakeWorld() {
  MakeFuzzWorld("list_window_fills");
  SetProgramStartTime();
  SetProgramRandomHook([](int32_t) { return 0; });
  std::string items = testkit::ItemFileHeader();
  for (const uint16_t id : kItems) items += testkit::ItemFileRecord(id, "物品" + std::to_string(id), 20, 100, 0, 0, 1);
  const std::string folder = DataFolder() + "/Dat";
  platform::CreateDirectories(folder);
  platform::WriteFileAtomic(folder + "/Item3.dat", items);
  LoadItemTable();
  BuildItemIdIndex();
  for (int32_t i = 1; i <= ItemCount; ++i) ItemTable[i].Bytes[TItemRecord::kTransferClass] = 1;

  MakeFuzzDialogWorld(kOwnId);
  // The directory: the own player, the scripted players, a game master.
  SetPlayerName(*PlayerManager->PlayerAt(PlayerManager->AddPlayer(kOwnId)), "侠客");
  for (const testkit::ScriptedPlayer& p : testkit::ScriptedPlayers()) {
    Tqo_Player& player = *PlayerManager->PlayerAt(PlayerManager->AddPlayer(static_cast<int32_t>(p.id)));
    SetPlayerName(player, p.name);
    player.SectId = testkit::kScriptedSectId;
  }
  SetPlayerName(*PlayerManager->PlayerAt(PlayerManager->AddPlayer(testkit::ListScript::kGameMasterId)),
                testkit::ListScript::kGameMasterName);
  // The sect of the directory's players, led by the own character.
  testkit::ScriptedSect sect = testkit::ScriptedFoundedSect();
  sect.leaderId = kOwnId;
  const std::string sects = testkit::SectListPayload({sect});
  TPayloadReader reader(sects);
  const uint16_t count = reader.ReadWord();
  FactionManager->LoadSectList(count, reader);
  CreateGlobal(StageLifetime(), NoteLog, "NoteLog");
  StageMark() = StageLifetime().Mark();
}

template <typename T>
void Renew(T* object) {
  std::destroy_at(object);
  std::construct_at(object);
}

// Puts back what the input before changed.
void ResetWorld() {
  if (Dru_TextInputForm) Dru_TextInputForm->Close();
  DropStandardDialogQuestions();
  StageLifetime().EndAfter(StageMark());
  Cursor->Reset();
  MenuHandler->ProcessDeferred();
  Renew(Role);
  Role->RoleId = kOwnId;
  Renew(Dru_ChildManager);
  CreateGlobalWindow(ControlForm, "ControlForm", false);
  CreateGlobalWindow(CommandForm, "CommandForm", false);
  if (Tqo_Player* own = PlayerManager->PlayerOfId(kOwnId)) own->SectId = 0;
  GameSet->FriendNames.clear();
  GameSet->FriendTags.clear();
  GameSet->FriendIds.clear();
  testkit::ResetNoteLog(*NoteLog);
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
  FreeGlobal(&MsgSender);
  CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
}

void Fill(TFuzzInput& in) {
  const uint8_t familyByte = in.U8();
  const int32_t family = familyByte < kFamilyCount ? kFamilies[familyByte] : familyByte;
  const int32_t sub = in.U8();
  const std::string payload = FuzzBytes(in, in.U8());
  FillListWindow(family, sub, payload);
}

void Click(TFuzzInput& in, bool right) {
  int32_t x = 0, y = 0;
  ListDialogPointAt(in, x, y);
  if (!Dru_Form->Shown) return;
  if (right) Dru_Form->RightMouseDown(platform::mbRight, 0, x, y);
  else Dru_Form->MouseDown(platform::mbLeft, 0, x, y);
}

void AnswerNumber(TFuzzInput& in) {
  const bool ok = in.U8() == 0;
  const int32_t number = in.I32();
  if (!TextInputForm || !TextInputForm->Visible) return;
  if (!ok) return TextInputForm->Cancel();
  if (TextInputForm->Editor) TextInputForm->Editor->SetText(std::to_string(number));
  TextInputForm->Confirm();
}

void AnswerName(TFuzzInput& in) {
  const bool ok = in.U8() == 0;
  const std::string text = FuzzBytes(in, in.U8() % 32);
  if (!Dru_TextInputForm) return;
  if (!ok) return Dru_TextInputForm->Cancel();
  if (Dru_TextInputForm->Editor) Dru_TextInputForm->Editor->SetText(text);
  Dru_TextInputForm->Confirm();
}

void Press(Tqo_Button* button) {
  if (!button || !button->Visible) return;
  button->ClearPressed();
  button->MouseDown(platform::mbLeft, 0, 0, 0);
}

void Buttons(TFuzzInput& in) {
  const uint8_t which = in.U8() % 4;
  const uint16_t position = in.U16();
  TDru_Form& d = *Dru_Form;
  if (!d.Shown) return;
  switch (which) {
    case 0: Press(d.OkButton); break;
    case 1: Press(d.CancelButton); break;
    case 2: Press(d.CloseBox); break;
    default:
      if (d.ScrollBar) d.ScrollBar->SetPosition(position);
      break;
  }
}

void World(TFuzzInput& in) {
  if (CommandForm) CommandForm->PendingRequest = in.U8();
  const std::string name = FuzzBytes(in, in.U8() % 24);
  if (!name.empty()) {
    GameSet->FriendNames.push_back(name);
    GameSet->FriendTags.push_back("__");
    GameSet->FriendIds.push_back("0");
  }
  const uint16_t item = in.U16(), count = in.U16();
  if (item != 0 && count != 0) Role->ExchangeAdd(item, count);
  if (Tqo_Player* own = PlayerManager->PlayerOfId(kOwnId))
    own->SectId = in.U8() % 2 == 0 ? 0 : testkit::kScriptedSectId;
}

void RunInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  ResetWorld();
  TFuzzInput in(data, size);
  while (in.More()) {
    switch (in.U8() % 9) {
      case 0: Fill(in); break;
      case 1: Click(in, false); break;
      case 2: Click(in, true); break;
      case 3: HoverListDialog(in); break;
      case 4: AnswerListQuestion(in); break;
      case 5: AnswerNumber(in); break;
      case 6: AnswerName(in); break;
      case 7: Buttons(in); break;
      default: World(in); break;
    }
    EndFuzzStep();
    CheckListDialogLists();
  }
  // The kept objects are still the ones made once.
  Check(Dru_Form && Role && PlayerManager && FactionManager);
}

}  // namespace list_window_fills

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  list_window_fills::RunInput(data, size);
  return 0;
}

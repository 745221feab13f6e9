// The feature list routine with any kind byte and any data string, then
// what a player does with the list: a pick of any line (also past the
// list, as a handler may be called with), a click on a shown line, the
// pointer over a line (the hover handlers draw), the exchange tabs, and
// both answers of every question the picks ask (yes or no, a number, a
// text). Nothing reads past the data, a per-line list, a compiled-in table
// or the role's tables (AddressSanitizer), and after every step the dialog
// keeps its per-line lists in step with its lines: never more line values
// (Tags1-Tags3) or line names (LineData) than lines. A mismatch traps.
//
// Input, from the front (every field reads 0 past the end;
// tools/scripts/make_feature_list_seeds.py writes the seeds), steps until
// the end, each a step byte (taken modulo 9) and its fields:
//   0 fill: kind byte, data length (a byte; 255: a 16-bit length taken
//     modulo 4096) and that many bytes;
//   1 pick: a line (16-bit signed; 0 and negative ones included) given to
//     the pick handler as the dialog's click does (hidden first when it
//     closes before the pick);
//   2 click: a shown line (from the first line shown; past them: off every
//     line) and a pixel offset, pressed with the left button;
//   3 hover: the same point, the dialog painted with the pointer there;
//   4 tab: a tab number (byte less 1) given to the tab handler;
//   5 yes/no: 0 yes, other no;
//   6 number or text: 0 OK with the byte-counted text in the editor (a
//     number when its first byte is below 128: the next 32-bit value),
//     other cancel;
//   7 the weapons: the weapon in hand (item, serial), a named-weapon record
//     (number byte, serial, two attribute pairs, skill 16-bit) and an
//     ancient-weapon record (number byte, item, serial, two attribute
//     pairs, skill 16-bit);
//   8 the role: a bag slot (bag byte, slot 16-bit, item, extra 16-bit, key),
//     a first-tier, a second-tier and a second life-skill record (index
//     byte, level 16-bit, grade, kind), a true-martial value (slot byte,
//     value 16-bit), a guardian entry (slot byte, kind, level, devotion,
//     offered byte), the shrine number, the current pet, money (32-bit)
//     and the own map (16-bit).
//
// The world is made once: the headless host, the standard dialogs (the
// list dialog with them), the world's managers, the skill catalogue of the
// sample skill tables, an item table of the items the kinds name (prizes,
// materials, crystals, guardian offerings, life-skill items, weapons to
// crystallise, lucky-draw items), "server.ini" of the sample servers, the
// connection's queues and the message sender; the feature list's hooks
// are installed. Before each input the stage lifetime's objects made after
// the world are ended, the questions dropped unanswered, the list dialog
// closed and reset, the command panel and the bar made anew, the own role,
// the session's weapon and guardian records and the sender made as new,
// the notices and queues emptied.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzListDialog.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "media/DataFolders.h"
#include "media/Tqo_CachePicDB.h"
#include "net/Tqo_Commute.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/StageFeatureRecords.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "testkit/FeatureListScript.h"
#include "testkit/SampleServerList.h"
#include "testkit/SkillTables.h"
#include "testkit/WorldTableWriters.h"
#include "testkit/NoteLogReset.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/RoleChoices.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace feature_list_fuzz {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000;
constexpr size_t kLongData = 4096;

// The items the kinds name beside the demo items: materials, crystals, the
// guardians' offerings and flowers, the storage boxes, the life-skill
// items, weapons to crystallise and the lucky draw's items.
std::string ItemFile() {
  std::vector<uint16_t> ids = {41053, 41232, 63601, 64000, 37185, 44091, 44093, 37122, 37123, 37124,
                               11521, 12630, 13721, 14625, 15530, 18730, 37269, 37276, 37510, 37511};
  for (uint16_t id = 44076; id <= 44086; ++id) ids.push_back(id);
  for (uint16_t id = 28299; id <= 28305; ++id) ids.push_back(id);
  std::string file = testkit::ItemFileHeader() + testkit::FeatureListDemoItemFile();
  for (const uint16_t id : ids)
    file += testkit::ItemFileRecord(id, "物品" + std::to_string(id), static_cast<uint8_t>(id % 48), 100, 0, 0,
                                    static_cast<uint8_t>(id % 3));
  return file;
}

void MakeWorld() {
  MakeFuzzWorld("feature_list");
  const std::string data = DataFolder();
  SetProgramStartTime();
  SetProgramRandomHook([](int32_t range) { return range > 1 ? range - 1 : 0; });
  platform::SetExecutableFolder(data);
  platform::WriteFileAtomic(data + "server.ini", testkit::kSampleServerList);
  platform::CreateDirectories(data + "Dat");
  platform::WriteFileAtomic(data + "Dat/Item3.dat", ItemFile());
  LoadItemTable();
  BuildItemIdIndex();
  std::string error;
  if (!testkit::WriteSampleSkillTables(data, error)) std::abort();
  CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
  KFManager->Create();

  CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
  CreateStandardDialogs();
  CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
  GameSet->SetDefaults();
  CreateGlobal(ProgramLifetime(), Commute, "Commute");
  CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
  CreateGlobal(ProgramLifetime(), Session, "Session");
  Session->OwnId = kOwnId;
  Session->ServerHost = "127.0.0.1";
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  SceneCtrl->CreateWorld();
  Role->RoleId = kOwnId;
  qo_Mans->MyRole->SetId(kOwnId);
  SetPlayerName(*PlayerManager->PlayerAt(PlayerManager->AddPlayer(kOwnId)), "侠客");
  CreateGlobal(StageLifetime(), NoteLog, "NoteLog");
  InstallFeatureListHooks();
  StageMark() = StageLifetime().Mark();
}

template <typename T>
void Renew(T* object) {
  std::destroy_at(object);
  std::construct_at(object);
}

// Puts back what the input before changed.
void ResetWorld() {
  DropStandardDialogQuestions();
  StageLifetime().EndAfter(StageMark());
  Dru_Form->Close();
  Dru_Form->SetBounds(0, 0, 300, 300);  // hidden: resets the lines and handlers
  Cursor->Reset();
  MenuHandler->SetModal(false, nullptr);
  MenuHandler->ProcessDeferred();
  Renew(Role);
  Role->RoleId = kOwnId;
  Session->RaisedWeapons = {};
  Session->AncientWeapons = {};
  Session->Guardians = {};
  StageFeatureRecords = {};
  RoleChoices = {};
  CreateGlobalWindow(ControlForm, "ControlForm", false);
  CreateGlobalWindow(CommandForm, "CommandForm", false);
  testkit::ResetNoteLog(*NoteLog);
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
  FreeGlobal(&MsgSender);
  CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
}

void Fill(TFuzzInput& in) {
  const uint8_t kind = in.U8();
  size_t length = in.U8();
  if (length == 255) length = in.U16() % kLongData;
  FillFeatureListWindow(0, kind, FuzzBytes(in, length));
}

// The pick as the dialog's click hands it over, for any line number.
void Pick(TFuzzInput& in) {
  const int32_t line = in.I16();
  TDru_Form& d = *Dru_Form;
  if (!d.OnLineClick) return;
  const TDru_Form::TLineHandler handler = d.OnLineClick;
  if (d.CloseOnClick) d.Close();
  handler(line);
}

void Click(TFuzzInput& in) {
  int32_t x = 0, y = 0;
  ListDialogPointAt(in, x, y);
  if (Dru_Form->Shown) Dru_Form->MouseDown(platform::mbLeft, 0, x, y);
}

void Tab(TFuzzInput& in) {
  const int32_t tab = in.U8() - 1;
  if (const TDru_Form::TLineHandler chosen = Dru_Form->OnTabChosen) chosen(tab);
}

void AnswerText(TFuzzInput& in) {
  const bool ok = in.U8() == 0;
  const uint8_t first = in.U8();
  const std::string text = first < 128 ? std::to_string(in.I32()) : FuzzBytes(in, first % 32);
  if (!TextInputForm || !TextInputForm->Visible) return;
  if (!ok) return TextInputForm->Cancel();
  if (TextInputForm->Editor) TextInputForm->Editor->SetText(text);
  TextInputForm->Confirm();
}

void Weapons(TFuzzInput& in) {
  TRoleEquipment& weapon = Role->Equipment[6];
  weapon.ItemId = in.U16();
  weapon.Extra = in.U16();
  TGameSession::TRaisedWeapon& raised = Session->RaisedWeapons[in.U8() % Session->RaisedWeapons.size()];
  raised.Serial = in.U16();
  raised.Attribute1Kind = in.U8();
  raised.Attribute1Level = in.U8();
  raised.Attribute2Kind = in.U8();
  raised.Attribute2Level = in.U8();
  raised.SkillId = in.U16();
  TGameSession::TAncientWeapon& ancient = Session->AncientWeapons[in.U8() % Session->AncientWeapons.size()];
  ancient.ItemId = in.U16();
  ancient.Serial = in.U16();
  ancient.Attribute1Kind = in.U8();
  ancient.Attribute1Level = in.U8();
  ancient.Attribute2Kind = in.U8();
  ancient.Attribute2Level = in.U8();
  ancient.SkillId = in.U16();
}

// The life-skill tables read the same bytes as the advanced records and
// leave the grade and kind unused.
template <typename T>
void SetCraftSkill(TFuzzInput& in, T* skills, size_t count) {
  T& s = skills[in.U8() % count];
  s.Level = in.U16();
  const uint8_t grade = in.U8(), kind = in.U8();
  if constexpr (std::is_same_v<T, TAdvancedRecord>) {
    s.Grade = grade;
    s.Kind = kind;
  }
}

void RoleState(TFuzzInput& in) {
  const int32_t bag = in.U8() % 5;
  const int32_t slot = in.U16() % Tqo_Role::kBagSlots;
  const uint16_t item = in.U16();
  const int16_t extra = in.I16();
  const uint8_t key = in.U8();
  if (bag >= 1) Role->SetBagSlot(bag, item, slot, key, extra);
  SetCraftSkill(in, Role->LifeSkills.data(), Role->LifeSkills.size());
  SetCraftSkill(in, Role->SecondTierSkills.data(), Role->SecondTierSkills.size());
  SetCraftSkill(in, Role->SecondLifeSkills.data(), Role->SecondLifeSkills.size());
  Role->TrueMartialValues[in.U8() % Role->TrueMartialValues.size()] = in.I16();
  TGameSession::TGuardianEntry& guardian = Session->Guardians[in.U8() % Session->Guardians.size()];
  guardian.Kind = in.U8();
  guardian.Level = in.U8();
  guardian.Devotion = in.U8();
  guardian.OfferingTime = in.U8();
  Role->CurrentPet = in.U8() % 6;
  Role->Money = static_cast<uint32_t>(in.I32());
  if (Tqo_Man* own = OwnMan()) own->MapNo = in.U16();
}

void RunInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  ResetWorld();
  TFuzzInput in(data, size);
  while (in.More()) {
    switch (in.U8() % 9) {
      case 0: Fill(in); break;
      case 1: Pick(in); break;
      case 2: Click(in); break;
      case 3: HoverListDialog(in); break;
      case 4: Tab(in); break;
      case 5: AnswerListQuestion(in); break;
      case 6: AnswerText(in); break;
      case 7: Weapons(in); break;
      default: RoleState(in); break;
    }
    EndFuzzStep();
    CheckListDialogLists();
  }
  // The kept objects are still the ones made once.
  Check(Dru_Form && Role && Session && KFManager);
}

}  // namespace feature_list_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  feature_list_fuzz::RunInput(data, size);
  return 0;
}

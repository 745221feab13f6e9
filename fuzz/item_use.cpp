// Right presses on the inventory's bag cells over bags, item records, role
// values, battles and maps the input gives: no press reads past a bag, a
// slot table or the item table (AddressSanitizer), the press never
// crashes, and every request it queues reads back whole against the shape
// of one of the requests an item use sends (testkit/RequestDecoder.h).
//
// Input, from the front (tools/scripts/make_item_use_seeds.py writes the
// seeds; every field reads 0 past the end):
//   flags: 1 battle, 2 tournament server, 4 cross server, 8 in a team,
//     16 the team's leader, 32 quiz running, 64 riding;
//   the scene's map (16-bit little-endian), the own map (16-bit);
//   the battle's war kind, its battle map (16-bit), the safe-zone row, the
//     attribute-weapon flags (bits 0-3; bit 4 the item lock, bit 5 the own
//     fighter may not act), the clay-doll value (16-bit);
//   the own player's two status bytes (merchant in 11..18, 138..145);
// then records until the end, each a kind byte and its fields:
//   0 bag slot: bag (1..4 used as given, others fold), slot (16-bit, folded
//     into 0..514), item, second (16-bit each), third, state;
//   1 item record: record 0..kFuzzRecords-1, item number (16-bit),
//     category, use kind, use value (32-bit), equipment place, first and
//     second effect code (16-bit), second effect value (signed byte),
//     record +174 (16-bit);
//   2 role values: coma, conditions 10 and 12, learning points, essence,
//     its maximum, spirit, its maximum (16-bit), reading (16-bit), combat
//     experience (32-bit), satiety, current pet, requirement flags (bits
//     0-1), killing spirit (32-bit), PK value, art id and level (16-bit);
//   3 press: cell (0..19 used), the bag shown (any byte), its first row
//     (32-bit, any), mouse x and y (16-bit);
//   4 an active effect of the effect table: effect id (1..4 of the
//     table), remaining time (16-bit);
//   5 answer the open question: 0 OK, 1 cancel (yes/no and text input);
//   6 world state: coach id (16-bit), boat (0 none, 1 the own id: the
//     captain, others as given), scene mode, organisation id and sect
//     (16-bit each, on the own player record), guardian slot 1 kind and
//     offered (not 0: an offering time), slot 2 kind and offered, the
//     current guardian, the jade flag, the merchant-item flag, the money
//     lock, the weapon's item and second word (16-bit each), a basic skill
//     (index, level 16-bit), a profession (index, level and advanced level,
//     16-bit each), an advanced-skill record (grade, kind, level 16-bit),
//     an ancient-weapon entry (index 0..40, item and serial 16-bit);
//   7 record extras: record 0..kFuzzRecords-1, class (+176), socket value
//     (+456, 32-bit).
//
// The world is made once: the headless host, the standard dialogs, the
// world's managers, the inventory, the effect table, an item table of
// kFuzzRecords records and a battle model. Before each input what the
// inputs change is put back: the role and the advanced-skill object made as
// new, the records and their index entries the input rewrote, the effects,
// questions, cursor and notices, the sender made anew (its sequence
// numbers), the queues emptied and the kept battle model's fields; what a
// press made on first use ends with the stage lifetime's records after the
// mark, and the bar and the command panel (whose modes and pending item the
// rows set) are made anew after it. QO_FUZZ_CHECK_INDEPENDENCE=1 runs each
// input twice and traps when the second run leaves other requests, notices
// or battle values than the first.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FuzzDialogWorld.h"
#include "FuzzWorld.h"
#include "battle/model/TVH_Fight.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "media/DataFolders.h"
#include "media/Tqo_CachePicDB.h"
#include "net/Tqo_Commute.h"
#include "net/WireTables.h"
#include "platform/Files.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "testkit/RequestDecoder.h"
#include "testkit/WorldTableWriters.h"
#include "testkit/NoteLogReset.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/services/ServiceWindows.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/items/Tqo_ItemImage.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/role/TEffectManager.h"
#include "world/role/TEffectTBManager.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000;
constexpr uint8_t kFuzzSessionCheck = 0x5D;
constexpr int kFuzzRecords = 48;
// The numbers the records carry until an input renumbers them: a block no
// item rule names.
constexpr uint16_t kFirstRecordNumber = 65400;

// The shapes of the requests an item use sends: the use request, the
// equipment's put-on and take-off, the special use, the elixir, the sun and
// moon pills, the counted pills and the sect copy's check; the targeted
// tool use and the devil's call; the map effects, the firecracker-free
// scene requests (the beggars' call, the family greeting without payload,
// the captain's ship item, the home command); the tokens, the team items,
// the treasure request and the cross-server bag; the guardian's summons;
// the timed item use and the choice item; the practices' starts (a
// practice book, a life-skill item, a third-tier skill book); the
// point-allocation items' question for the skill caps; and the
// answers the questions send (the doll cart, the hunt and the search for a
// player).
constexpr const char* kItemUseShapes =
    "[0B] + uint16 + uint16 + uint8 + uint8 + seq + chk + uint32;"
    "[15] + uint8 + uint16 + uint16 + uint8;"
    "[16] + uint8;"
    "[60] + uint16 + uint16 + uint8;"
    "[9E 50] + uint8 + [01] + uint16 + uint16 + uint8;"
    "[9E 4A] + uint8 + [01];"
    "[A6 09] + uint8;"
    "[A3 01];"
    "[5F] + uint16 + uint16 + uint8;"
    "[97 2C];"
    "[98 03] + uint8;"
    "[98 04];"
    "[94 04];"
    "[98 0A] + uint16 + uint16 + uint8;"
    "[9E 18];"
    "[98 96] + uint8 + [00] + uint8;"
    "[57 05] + seq + chk;"
    "[57 06] + seq + chk;"
    "[9E 40];"
    "[31 AF 02];"
    "[31 8C];"
    "[31 10];"
    "[8A 0A] + uint16 + uint16 + uint8;"
    "[98 08] + uint16 + uint16 + uint8;"
    "[9E 52] + uint16 + uint16 + uint8;"
    "[9E 57] + uint32 + uint16 + uint16 + uint8;"
    "[A0 06] + uint8 + uint8;"
    "[9E 31] + uint8 + uint8;"
    "[9E 59] + uint16;"
    "[A3 0E] + uint32 + uint8";

// Reads little-endian fields off the front; 0 past the end.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool More() const { return at_ < size_; }
  uint8_t U8() { return at_ < size_ ? data_[at_++] : 0; }
  uint16_t U16() {
    const uint8_t low = U8();
    return static_cast<uint16_t>(low | U8() << 8);
  }
  uint32_t U32() {
    const uint16_t low = U16();
    return low | static_cast<uint32_t>(U16()) << 16;
  }
  int32_t I32() { return static_cast<int32_t>(U32()); }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// The records as the file made them, to put back what an input rewrote.
struct TKeptRecords {
  std::array<TItemRecord, kFuzzRecords> Records{};
  std::array<uint16_t, kFuzzRecords> Index{};  // each record's place in the table
  std::array<bool, kFuzzRecords> Touched{};
  std::vector<uint16_t> Renumbered;  // index entries an input set
};
TKeptRecords& Kept() {
  static TKeptRecords kept;
  return kept;
}

// The battle model of the inputs that run in a battle: made once, since a
// new one's cell grids cost more than the rest of an input. The fields the
// inputs set and those a press writes (the clay-doll value, the item aimed,
// the cancelled commands, the summoned bodyguards) are put back before each
// battle input; the independence check compares those a press writes.
TVH_Fight& KeptBattle() {
  static TVH_Fight* const battle = new TVH_Fight();
  return *battle;
}

// The team the own character belongs to while an input says so: made once,
// led by the own character.
Tqo_Group*& OwnTeam() {
  static Tqo_Group* team = nullptr;
  return team;
}

void MakeWorld() {
  MakeFuzzWorld("item_use");
  SetProgramStartTime();
  SetProgramRandomHook([](int32_t) { return 0; });
  // The item table: records of numbers no rule names, renumbered by the
  // inputs; the effect table: one effect of each kind the press tells apart
  // (the two that ask while active, the practice window's and a plain one).
  std::string items = testkit::ItemFileHeader();
  for (int k = 0; k < kFuzzRecords; ++k)
    items += testkit::ItemFileRecord(static_cast<uint16_t>(kFirstRecordNumber + k), "物品" + std::to_string(k), 20);
  const std::string folder = DataFolder() + "/Dat";
  platform::CreateDirectories(folder);
  platform::WriteFileAtomic(folder + "/Item3.dat", items);
  platform::WriteFileAtomic(folder + "/Effect.dat",
                            testkit::EffectFile({{1, 14, "护体", "", "", "", ""},
                                                 {2, 15, "神行", "", "", "", ""},
                                                 {3, 12, "练功", "", "", "", ""},
                                                 {4, 3, "加速", "", "", "", ""}}));
  LoadItemTable();
  BuildItemIdIndex();
  TKeptRecords& kept = Kept();
  for (int k = 0; k < kFuzzRecords; ++k) {
    const uint16_t at = ItemIndexOf(static_cast<uint16_t>(kFirstRecordNumber + k));
    Check(at != 0);
    kept.Index[static_cast<size_t>(k)] = at;
    kept.Records[static_cast<size_t>(k)] = ItemTable[at];
  }

  CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
  CreateStandardDialogs();
  CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
  GameSet->SetDefaults();
  CreateGlobal(ProgramLifetime(), Commute, "Commute");
  CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
  CreateGlobal(ProgramLifetime(), Session, "Session");
  CreateGlobal(ProgramLifetime(), EffectTBManager, "EffectTBManager");
  EffectTBManager->Load(DataPath("dat\\Effect.dat"));
  CreateGlobal(ProgramLifetime(), EffectManager, "EffectManager");
  SessionCheckByte = kFuzzSessionCheck;
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  SceneCtrl->CreateWorld();
  Role->RoleId = kOwnId;
  qo_Mans->MyRole->SetId(kOwnId);
  // The own player record, whose organisation and sect the inputs set.
  PlayerManager->AddPlayer(kOwnId);
  OwnTeam() = new Tqo_Group(kOwnId, "同行小队");
  CreateGlobal(StageLifetime(), NoteLog, "NoteLog");
  CreateGlobalWindow(ItemForm, "ItemForm", false);
  StageMark() = StageLifetime().Mark();
}

// Objects a unit keeps made as new in their places: their destructor and
// constructor run, and they keep their address among the stage's objects.
template <typename T>
void Renew(T* object) {
  std::destroy_at(object);
  std::construct_at(object);
}

// Puts back what the input before changed.
void ResetWorld() {
  VH_Fight = nullptr;
  StageLifetime().EndAfter(StageMark());
  DropStandardDialogQuestions();
  Cursor->Reset();
  MenuHandler->ProcessDeferred();
  Renew(Role);
  Role->RoleId = kOwnId;
  Renew(mek_HighLevelSkill);
  // The bar and the command panel (with its shared state), whose modes and
  // pending items the rows set, made anew after the mark.
  CreateGlobalWindow(ControlForm, "ControlForm", true);
  CreateGlobalWindow(CommandForm, "CommandForm", false);
  // The session's guardians, jade flag and weapon tables, the scene mode
  // and the own player record the world-state records set.
  Renew(Session);
  SceneCtrl->SceneMode = 0;
  if (Tqo_Player* own = OwnPlayer()) own->OrgId = 0, own->SectId = 0;
  EffectManager->Clear();
  testkit::ResetNoteLog(*NoteLog);
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
  // The sender counts its requests: a new one starts where the first input's
  // did.
  FreeGlobal(&MsgSender);
  CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
  TKeptRecords& kept = Kept();
  for (uint16_t number : kept.Renumbered) ItemIdIndex[number] = 0;
  kept.Renumbered.clear();
  for (int k = 0; k < kFuzzRecords; ++k) {
    const size_t at = static_cast<size_t>(k);
    if (kept.Touched[at]) ItemTable[kept.Index[at]] = kept.Records[at];
    kept.Touched[at] = false;
    ItemIdIndex[kFirstRecordNumber + k] = kept.Index[at];
  }
}

void Put32(uint8_t* at, uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}
void Put16(uint8_t* at, uint16_t v) {
  at[0] = static_cast<uint8_t>(v);
  at[1] = static_cast<uint8_t>(v >> 8);
}

void PutBagSlot(Reader& in) {
  const uint8_t bagByte = in.U8();
  const int32_t bag = bagByte >= 1 && bagByte <= 4 ? bagByte : 1 + bagByte % 4;
  const int32_t slot = in.U16() % Tqo_Role::kBagSlots;
  TBagSlot s;
  s.ItemId = in.U16();
  s.Extra = static_cast<int16_t>(in.U16());
  s.Key = in.U8();
  s.Count = 1;
  s.State = in.U8();
  Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
  TBagSlot& held = b.Slots[static_cast<size_t>(slot)];
  if (held.ItemId == 0 && s.ItemId != 0) ++b.ItemCount, ++Role->TotalItemCount;
  if (held.ItemId != 0 && s.ItemId == 0) --b.ItemCount, --Role->TotalItemCount;
  held = s;
  b.Length = std::max(b.Length, slot + 1);
}

void PutItemRecord(Reader& in) {
  TKeptRecords& kept = Kept();
  const size_t k = in.U8() % kFuzzRecords;
  const uint16_t number = in.U16();
  TItemRecord& r = ItemTable[kept.Index[k]];
  kept.Touched[k] = true;
  // The record leaves the number it had; the index keeps another record's
  // entry for it.
  const uint16_t had = r.Id();
  if (ItemIdIndex[had] == kept.Index[k]) ItemIdIndex[had] = 0;
  Put16(r.Bytes + TItemRecord::kId, number);
  r.Bytes[TItemRecord::kKind] = in.U8();
  r.Bytes[TItemRecord::kUseClass] = in.U8();
  Put32(r.Bytes + TItemRecord::kUseValue, in.U32());
  r.Bytes[TItemRecord::kEquipPlace] = in.U8();
  Put32(r.Bytes + TItemRecord::kEffect1Type, in.U16());
  Put32(r.Bytes + TItemRecord::kEffect1Type + 8, in.U16());
  Put32(r.Bytes + TItemRecord::kEffect1Type + 12, static_cast<uint32_t>(static_cast<int8_t>(in.U8())));
  Put16(r.Bytes + TItemRecord::kAntidoteMode, in.U16());
  if (number != 0) {
    ItemIdIndex[number] = kept.Index[k];
    kept.Renumbered.push_back(number);
  }
}

void PutRoleValues(Reader& in) {
  Tqo_Role& r = *Role;
  r.Conditions[Tqo_Role::kComaCondition] = in.U8();
  r.Conditions[10] = in.U8();
  r.Conditions[12] = in.U8();
  r.LearningPoints = in.U16();
  r.Essence = in.U16();
  r.MaxEssence = in.U16();
  r.Spirit = in.U16();
  r.MaxSpirit = in.U16();
  r.LiteracyLevel = in.U16();
  r.CombatExp = in.U32();
  r.Satiety = in.U8();
  r.CurrentPet = in.U8();
  const uint8_t flags = in.U8();
  r.SpecialUseFlags = {static_cast<uint8_t>(flags & 1), static_cast<uint8_t>(flags >> 1 & 1)};
  r.KillingSpirit = in.I32();
  r.PkValue = in.U8();
  const uint16_t art = in.U16(), level = in.U16();
  r.Arts[0] = {};
  r.Arts[0].SkillId = art;
  r.Arts[0].Level = level;
  r.ArtCount = 1;
}

void Press(Reader& in) {
  Tqo_ItemForm& form = *ItemForm;
  Tqo_ItemImage& cell = *form.Slots[in.U8() % Tqo_ItemForm::kSlots];
  form.CurrentTab = in.U8();
  const int32_t firstRow = in.I32();
  // The rows of bags 0..4 are the window's; a shown bag outside them reads
  // none.
  if (form.CurrentTab < form.FirstRow.size()) form.FirstRow[form.CurrentTab] = firstRow;
  const int32_t x = static_cast<int16_t>(in.U16()), y = static_cast<int16_t>(in.U16());
  cell.RightMouseDown(2, 0, x, y);
  // A press never lengthens a bag beyond its 515 slots.
  for (int32_t bag = 1; bag <= 4; ++bag) Check(Role->Bags[static_cast<size_t>(bag)].Length <= Tqo_Role::kBagSlots);
}

void ActivateEffect(Reader& in) {
  const int32_t id = 1 + in.U8() % 4;
  const uint16_t remaining = in.U16();
  EffectManager->AddOrReplace(id, 0, remaining, 0, 0, 0, 0, 0, EffectTBManager->FindById(id));
}

void PutWorldState(Reader& in) {
  Tqo_Role& r = *Role;
  r.CoachId = in.U16();
  const uint8_t boat = in.U8();
  r.BoatId = boat == 1 ? kOwnId : boat;
  SceneCtrl->SceneMode = in.U8();
  const uint16_t org = in.U16(), sect = in.U16();
  if (Tqo_Player* own = OwnPlayer()) own->OrgId = org, own->SectId = sect;
  for (size_t slot = 1; slot <= 2; ++slot) {
    TGameSession::TGuardianEntry& g = Session->Guardians[slot];
    g.Kind = in.U8();
    g.OfferingTime = in.U8() != 0 ? 45000.5 : 0;
  }
  Session->CurrentGuardian = in.U8();
  Session->JadeEffect = in.U8();
  r.ItemEffectInUse = in.U8();
  r.MoneyLocked = in.U8() != 0;
  TRoleEquipment& weapon = r.Equipment[6];
  weapon.ItemId = in.U16();
  weapon.Extra = static_cast<int16_t>(in.U16());
  const size_t basic = in.U8() % Tqo_Role::kBasicSkills;
  r.BasicSkills[basic].Level = in.U16();
  const size_t work = in.U8() % Tqo_Role::kLifeSkills;
  r.LifeSkills[work].Level = in.U16();
  r.SecondLifeSkills[work].Level = in.U16();
  TAdvancedRecord& skill = r.SecondTierSkills[0];
  skill.Grade = in.U8();
  skill.Kind = in.U8();
  skill.Level = in.U16();
  TGameSession::TAncientWeapon& ancient = Session->AncientWeapons[in.U8() % Session->AncientWeapons.size()];
  ancient.ItemId = in.U16();
  ancient.Serial = in.U16();
}

void PutRecordExtras(Reader& in) {
  TKeptRecords& kept = Kept();
  const size_t k = in.U8() % kFuzzRecords;
  TItemRecord& r = ItemTable[kept.Index[k]];
  kept.Touched[k] = true;
  r.Bytes[TItemRecord::kTransferClass] = in.U8();
  Put32(r.Bytes + TItemRecord::kPoisonGrade, in.U32());
}

void Answer(Reader& in) {
  const bool ok = in.U8() % 2 == 0;
  if (OKCancelForm->Visible) ok ? OKCancelForm->Confirm() : OKCancelForm->Cancel();
  if (TextInputForm->Visible) ok ? TextInputForm->Confirm() : TextInputForm->Cancel();
  MenuHandler->ProcessDeferred();
}

// Every request queued since the last step reads back whole against an
// item use's shapes; the queues are emptied (into `outcome` when given).
void TakeCheckedRequests(std::string* outcome) {
  for (auto* queue : {&Commute->PriorityQueue, &Commute->NormalQueue}) {
    for (const std::string& request : *queue) {
      std::string why;
      if (!testkit::DecodeRequest(kItemUseShapes, request, SessionCheckByte, nullptr, &why)) {
        std::string hex;
        char byte[4];
        for (unsigned char c : request) std::snprintf(byte, sizeof byte, "%02X ", c), hex += byte;
        std::fprintf(stderr, "a request of no item use's shape: %s(%s)\n", hex.c_str(), why.c_str());
        __builtin_trap();
      }
      if (outcome) *outcome += request + '|';
    }
    queue->clear();
  }
}

void SetScene(Reader& in) {
  const uint8_t flags = in.U8();
  SceneCtrl->MapNumber = in.U16();
  Tqo_Man& own = *qo_Mans->MyRole;
  own.SetMapNo(in.U16());
  const uint8_t warKind = in.U8();
  const uint16_t battleMap = in.U16();
  const uint8_t safeZone = in.U8(), weaponFlags = in.U8();
  const uint16_t clayDoll = in.U16();
  const uint8_t look = in.U8(), battleLook = in.U8();
  if (flags & 1) {
    TVH_Fight& battle = KeptBattle();
    battle.warKind = warKind;
    battle.battleMapId = battleMap;
    battle.SafeZone = safeZone;
    for (size_t n = 0; n < battle.AttributeWeaponFlags.size(); ++n)
      battle.AttributeWeaponFlags[n] = weaponFlags >> n & 1;
    battle.ItemLock = weaponFlags >> 4 & 1;
    battle.sideA[0].actionGauge = (weaponFlags >> 5 & 1) ? 0 : 35;
    battle.puppetEffect = clayDoll;
    battle.sideA[0].itemInUse = 0;
    battle.openMenuRequest = 0;
    battle.bodyguardSummoned1 = battle.bodyguardSummoned2 = 0;
    VH_Fight = &battle;
  }
  Commute->ContestMode = flags >> 1 & 1;
  Commute->WcgMode = flags >> 2 & 1;
  own.Group = flags & 8 ? OwnTeam() : nullptr;
  own.GroupLeader = flags >> 4 & 1;
  Role->QuizRunning = flags >> 5 & 1;
  own.Riding = flags >> 6 & 1;
  own.SetPlayerLook(look);
  own.SetPlayerBattleLook(battleLook);
}

void RunInput(const uint8_t* data, size_t size, std::string* outcome) {
  static bool made = (MakeWorld(), true);
  (void)made;
  ResetWorld();
  Reader in(data, size);
  SetScene(in);
  while (in.More()) {
    switch (in.U8() % 8) {
      case 0: PutBagSlot(in); break;
      case 1: PutItemRecord(in); break;
      case 2: PutRoleValues(in); break;
      case 3: Press(in); break;
      case 4: ActivateEffect(in); break;
      case 5: Answer(in); break;
      case 6: PutWorldState(in); break;
      default: PutRecordExtras(in); break;
    }
    TakeCheckedRequests(outcome);
  }
  if (outcome) {
    for (const auto& line : NoteLog->SystemMessages) *outcome += line.Text + '\n';
    if (VH_Fight) {
      const TVH_Fight& b = *VH_Fight;
      *outcome += " battle " + std::to_string(b.puppetEffect) + ' ' + std::to_string(static_cast<uint16_t>(b.sideA[0].itemInUse)) + ' ' +
                  std::to_string(b.openMenuRequest) + ' ' + std::to_string(b.bodyguardSummoned1) + ' ' +
                  std::to_string(b.bodyguardSummoned2);
    }
  }
  // The world's own state after the input: the kept objects are still the
  // ones made once.
  Check(ItemForm && Role && qo_Mans && qo_Mans->MyRole);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool checking = std::getenv("QO_FUZZ_CHECK_INDEPENDENCE") != nullptr;
  if (!checking) {
    RunInput(data, size, nullptr);
    return 0;
  }
  std::string first, second;
  RunInput(data, size, &first);
  RunInput(data, size, &second);
  if (first != second) {
    std::fprintf(stderr, "the second run left other requests, notices or battle values\n");
    __builtin_trap();
  }
  return 0;
}

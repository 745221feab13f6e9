#include "handlers/MiscFeatureMessages.h"

#include <cstdint>

#include "core/FileLog.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "handlers/games/ChessMessages.h"
#include "handlers/world/EffectMessages.h"
#include "handlers/games/MahjongTableMessages.h"
#include "handlers/games/TableGameMessages.h"
#include "net/TPayloadReader.h"
#include "shell/MessageTable.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "battle/model/TVH.h"
#include "scene/TDru_AmmuManager.h"
#include "scene/TN_WeatherManager.h"
#include "scene/TZil_EventPack.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "ui/Tqo_Cursor.h"
#include "windows/travel/TDru_Barbecue.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/arts/LBW_KFManager.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "world/characters/CharacterGuise.h"
#include "world/children/TDru_ChildMan.h"
#include "world/children/TDru_ChildManager.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/arts/TDru_RecordWugon.h"
#include "windows/events/TDru_StitchQA.h"
#include "windows/storage/TDru_SuperPiLi.h"
#include "windows/events/TDru_Treasure.h"
#include "windows/events/TDru_Bonus.h"
#include "world/items/ItemTable.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/events/TDru_LetCashGift.h"
#include "world/role/Tqo_Role.h"

namespace misc_feature_messages {

constexpr size_t kPairBytes = 4;

// Adds the (item id, count) pairs of the medicine box to the own role.
void AddMedicinePairs(const std::string& body, bool fullList) {
  const TPayloadReader r(body);
  if (Role) {
    r.ForEachRecord(0, kPairBytes, [](const TPayloadReader& pair) { Role->ExchangeAdd(pair.Word(0), pair.Word(2)); });
    if (fullList) Role->MedicineBoxListed = 1;
  }
  if (body.size() % kPairBytes != 0)
    WriteErrorLog("medicine box list: " + std::to_string(body.size() % kPairBytes) + " trailing bytes left unread");
}

void MedicineList(const std::string& body) { AddMedicinePairs(body, true); }
void MedicineAdded(const std::string& body) { AddMedicinePairs(body, false); }

// --- The storage bag (item 58276) -------------------------------------------------------

constexpr size_t kStorageRecordBytes = TDru_SuperPiLi::kRecordBytes;

bool CarriesStorageBag() { return Role && Role->CheckItemCount(TDru_SuperPiLi::kBagItem, 0, 1); }

// A list that ends inside a record is a protocol error, raised after its
// whole records took effect (as the children's lists do).
void EndStorageRecords(const char* what, const std::string& body) {
  if (body.size() % kStorageRecordBytes != 0)
    throw TProtocolError(std::string(what) + ": " + std::to_string(body.size() % kStorageRecordBytes) +
                         " trailing bytes are not a whole record");
}

// 177: the bag's contents; the window opens for the way the list window's
// choice left (1 store, 2 take out). Another value opens nothing.
void OpenStorageBag(const std::string& body) {
  if (!CarriesStorageBag()) return;
  const int32_t mode = Dru_Form ? Dru_Form->UserValue1 : 0;
  if (mode == 2) {
    if (Role->MaxLoad() < Role->CurrentLoad()) return Notice("身上负重已满");
    if (Role->ItemCount(false) >= TDru_SuperPiLi::kMaxCarriedItems) return Notice("空间不足");
  } else if (mode != 1) {
    WriteErrorLog("storage bag contents: no store or take-out choice (" + std::to_string(mode) + "), nothing opened");
    return;
  }
  TDru_SuperPiLi::Create(static_cast<uint8_t>(mode))->Open(body);
  EndStorageRecords("storage bag contents", body);
}

// 178: the stored pieces leave the own bags.
void StorageBagStored(const std::string& body) {
  if (!CarriesStorageBag()) return;
  const TPayloadReader r(body);
  if (!body.empty()) {
    Notice("放置物品成功");
    Role->StorageBagFlag = 1;
  }
  r.ForEachRecord(0, kStorageRecordBytes, [](const TPayloadReader& rec) {
    const uint16_t id = rec.Word(0);
    const int16_t extra = static_cast<int16_t>(rec.Word(2));
    const uint8_t key = rec.Byte(4);
    if (!Role->RemoveItem(id, extra, Tqo_Role::kNormal, key)) Role->RemoveItem(id, extra, Tqo_Role::kOnShortcut, key);
  });
  EndStorageRecords("storage bag store", body);
}

// 179: the pieces taken out come into the own bags.
void StorageBagTaken(const std::string& body) {
  if (!Role) return;
  const TPayloadReader r(body);
  if (!body.empty()) Notice("取出物品成功");
  r.ForEachRecord(0, kStorageRecordBytes, [](const TPayloadReader& rec) {
    Role->AddItem(rec.Word(0), static_cast<int16_t>(rec.Word(2)), Tqo_Role::kNormal, rec.Byte(4));
  });
  EndStorageRecords("storage bag take-out", body);
}

// 180: whether the bag holds items.
void StorageBagFlag(const std::string& body) {
  if (!Role || body.empty()) return;
  Role->StorageBagFlag = static_cast<uint8_t>(body[0]) == 1 ? 1 : 0;
}

// --- The world objects ------------------------------------------------------------------

// The table, made when there is none, with the group's pictures loaded.
TDru_ItemNpcManager& WorldObjects(uint8_t group) {
  TDru_ItemNpcManager& table = EnsureItemNpcManager();
  if (!table.GroupLoaded(group)) table.LoadPictureGroup(group);
  return table;
}

// 20: the camp fires of the map; a fire already held is not added again.
void CampFires(const std::string& body) {
  TDru_ItemNpcManager& table = WorldObjects(TDru_ItemNpcManager::kCampFireGroup);
  const TPayloadReader r(body);
  r.ForEachRecord(0, 10, [&table](const TPayloadReader& rec) {
    const int32_t id = rec.Int32(0);
    if (table.FindObject(id, TDru_ItemNpc::kCampFire) >= 0) return;
    const uint8_t grill = rec.Byte(8);
    table.AddObject(id, TDru_ItemNpc::kCampFire, rec.Word(4), rec.Word(6), grill == 0 ? TDru_ItemNpc::kNoGrill : grill,
                    rec.Byte(9));
  });
}

// 21: a new big fire without grill.
void CampFireLit(const std::string& body) {
  const TPayloadReader r(body);
  const int32_t id = r.Int32(0);
  const uint16_t x = r.Word(4), y = r.Word(6);
  TDru_ItemNpcManager& table = WorldObjects(TDru_ItemNpcManager::kCampFireGroup);
  if (table.FindObject(id, TDru_ItemNpc::kCampFire) < 0)
    table.AddObject(id, TDru_ItemNpc::kCampFire, x, y, TDru_ItemNpc::kNoGrill, 0);
}

void GrillPutOn(const std::string& body) {
  const TPayloadReader r(body);
  const int32_t id = r.Int32(0);
  if (Dru_ItemNpcManager) Dru_ItemNpcManager->SetCampFireGrill(id, 1);
}

void CampFireSize(const std::string& body) {
  const TPayloadReader r(body);
  const int32_t id = r.Int32(0);
  const uint8_t fire = r.Byte(4);
  if (Dru_ItemNpcManager) Dru_ItemNpcManager->SetCampFireLevel(id, fire);
}

void GrillContent(const std::string& body) {
  const TPayloadReader r(body);
  const int32_t id = r.Int32(0);
  const uint8_t grill = r.Byte(4);
  if (Dru_ItemNpcManager) Dru_ItemNpcManager->SetCampFireGrill(id, grill);
}

void CampFireOut(const std::string& body) {
  const TPayloadReader r(body);
  const int32_t id = r.Int32(0);
  if (Dru_ItemNpcManager) Dru_ItemNpcManager->RemoveObject(id, TDru_ItemNpc::kCampFire);
}

// --- The roasting window (windows/travel/TDru_Barbecue.h) ----------------------------------------

constexpr size_t kGrillNoticeBytes = 78;
constexpr size_t kRoastedNameBytes = 80, kRoastedNoticeBytes = 100;

// 26: the grill's items; the window opens with them when it is closed.
void GrillList(const std::string& body) { OpenBarbecueWindow(body); }

// 27, 28: an item more on the grill, an item taken off.
void GrillItemAdded(const std::string& body) {
  const uint16_t item = TPayloadReader(body).Word(0);
  if (Dru_Barbecue) Dru_Barbecue->AddGrillItem(item);
}

void GrillItemRemoved(const std::string& body) {
  const uint16_t item = TPayloadReader(body).Word(0);
  if (Dru_Barbecue) Dru_Barbecue->RemoveGrillItem(item);
}

// 29: the server took the item onto the grill: it leaves the own bags.
void PutOnGrill(const std::string& body) {
  const TPayloadReader r(body);
  const uint16_t item = r.Word(0);
  const auto extra = static_cast<int16_t>(r.Word(2));
  const uint8_t key = r.Byte(4);
  Notice(CutTextAt(ItemNameOf(item) + "已经置入烤肉架", kGrillNoticeBytes));
  if (Role && !Role->RemoveItem(item, extra, Tqo_Role::kNormal, key))
    Role->RemoveItem(item, extra, Tqo_Role::kOnShortcut, key);
}

// 30: a roasted item comes back into the own bags; the same item twice in a
// row is told once. The item becomes the last used item, which the later
// results of this family (99, 172) name.
void RoastedItemBack(const std::string& body) {
  const TPayloadReader r(body);
  const uint16_t item = r.Word(0);
  const auto extra = static_cast<int16_t>(r.Word(2));
  const uint8_t key = r.Byte(4);
  if (!CommandPanelState || CommandPanelState->UsedItemNumber != item) {
    const std::string named = CutTextAt("香喷喷，热腾腾的" + ItemNameOf(item), kRoastedNameBytes);
    Notice(CutTextAt(named + "，好烫哦！趁热吃吧！", kRoastedNoticeBytes));
    if (CommandPanelState) CommandPanelState->UsedItemNumber = item;
  }
  if (Role) Role->AddItem(item, extra, Tqo_Role::kNormal, key);
}

template <uint8_t Sub>
void Sandcastle(const std::string& body) {
  WorldObjects(TDru_ItemNpcManager::kSandcastleGroup).HandleSandcastleMessage(Sub, body);
}

void WishTree(const std::string& body) { WorldObjects(TDru_ItemNpcManager::kWishTreeGroup).AddWishTree(body); }

void Wish(const std::string& body) {
  if (Dru_ItemNpcManager) Dru_ItemNpcManager->ShowWish(body);
}

// --- Small results, item marks and the waist pack -------------------------------------------

constexpr size_t kItemRecordBytes = 5;

void PoisonResult(const std::string& body) {
  Notice(TPayloadReader(body).Byte(0) == 1 ? "抹施毒成功" : "抹施毒失败");
}

// 3: the piece (id, old extra, key) takes its new extra value; the 16-bit
// field between key and new value is not used.
void ItemExtraChanged(const std::string& body) {
  const TPayloadReader r(body);
  const uint16_t item = r.Word(0);
  const auto oldExtra = static_cast<int16_t>(r.Word(2));
  const uint8_t key = r.Byte(4);
  const auto newExtra = static_cast<int16_t>(r.Word(7));
  if (Role) Role->SetItemExtra(item, oldExtra, newExtra, key);
}

void RecordResult(const std::string& body) {
  Notice(TPayloadReader(body).Byte(0) == 1 ? "武功记录成功" : "武功记录失败");
}

// 7: a practice step starts: the three practice cursors (47, 65, 67)
// show the practice animation as a timed action of the scene.
void PracticeStarted(const std::string&) {
  if (!Cursor) return;
  const int32_t kind = Cursor->Kind;
  if (kind != 47 && kind != 65 && kind != 67) return;
  if (kind == 65) Cursor->ActionStage = 2;
  ArmTimedActionCursor(kind, "cursor\\cur50_02.ani");
  Cursor->ActionTime = GameClockMs();
  if (ControlForm && ControlForm->Visible && ControlForm->ChatEditor && MenuHandler)
    MenuHandler->SetFocus(ControlForm->ChatEditor);
}

// 8: a player attack broke the practice.
void PracticeBroken(const std::string&) {
  Notice("修练武学秘笈时，被PK走火入魔");
  if (Cursor) Cursor->Reset();
  if (SceneCtrl) SceneCtrl->ActionRunning = 0;
}

// 9: skill id, level, proficiency of a practised art.
void PracticeProgress(const std::string& body) {
  const TPayloadReader r(body);
  const uint16_t skill = r.Word(0);
  const uint16_t level = r.Word(2);
  const int32_t proficiency = r.Int32(4);
  if (Role)
    for (TArt& art : Role->Arts)
      if (art.SkillId == skill) {
        art.Level = level;
        art.Exp = proficiency;
        break;
      }
  const std::string name = KFManager ? KFManager->SkillName(skill) : std::string();
  Notice("修练「" + name + "」，等级：" + std::to_string(level) + "，熟练度：" + std::to_string(proficiency));
}

void OnSelfCastration(const std::string&) {
  Notice("自宫成功");
  if (Role) Role->Castrated = 1;
}

// 17: the waist pack's places 0..6 in record order; more records than
// places are skipped.
void WaistPackContents(const std::string& body) {
  constexpr int32_t kPlaces = 7;
  if (!Role) return;
  int32_t place = 0;
  TPayloadReader(body).ForEachRecord(0, kItemRecordBytes, [&place](const TPayloadReader& rec) {
    if (place < kPlaces)
      Role->SetStoragePlace(rec.Word(0), static_cast<int16_t>(rec.Word(2)), place, Tqo_Role::kNormal, rec.Byte(4));
    ++place;
  });
}

// 18: waist-pack places whose move in waited for the server are confirmed.
void WaistPackConfirmed(const std::string& body) {
  if (!Role) return;
  TPayloadReader(body).ForEachRecord(0, kItemRecordBytes, [](const TPayloadReader& rec) {
    Role->ConfirmStorage(rec.Word(0), static_cast<int16_t>(rec.Word(2)), rec.Byte(4));
  });
}

// 19: bag pieces locked by an exchange are free again.
void LockedItemsFreed(const std::string& body) {
  if (!Role) return;
  TPayloadReader(body).ForEachRecord(0, kItemRecordBytes, [](const TPayloadReader& rec) {
    Role->ClearLockedItem(rec.Word(0), static_cast<int16_t>(rec.Word(2)), rec.Byte(4));
  });
}

// 31: the server's answer to placing a camp fire (kind 1) or a grill
// (kind 2): success uses one of the placed items (key 200).
void PlacingAnswer(const std::string& body) {
  constexpr uint8_t kPlacedKey = 200;
  const TPayloadReader r(body);
  const uint8_t kind = r.Byte(0);
  const uint8_t result = r.Byte(1);
  uint16_t item = 0;
  if (kind == 1) {
    if (result != 1) return Notice("造营火数量客满，请稍待...");
    item = 45028;
  } else if (kind == 2) {
    if (result != 1) return Notice("放置烤肉架失败");
    item = 45029;
  } else {
    return;
  }
  if (Role && !Role->RemoveItem(item, 0, Tqo_Role::kNormal, kPlacedKey))
    Role->RemoveItem(item, 0, Tqo_Role::kOnShortcut, kPlacedKey);
}

void UnusedValue(const std::string&) {}

void SandcastleCount(const std::string& body) {
  Notice("目前组织沙堡总数量：" + std::to_string(TPayloadReader(body).Int32(0)) + "个");
}

// 99: a festival object refused: the item used last tells which.
void FestivalObjectRefused(const std::string& body) {
  if (TPayloadReader(body).Byte(0) != 1) return Notice("比赛未开始");
  switch (CommandPanelState ? CommandPanelState->UsedItemNumber : 0) {
    case 44232: return Notice("只能同时种一株南瓜");
    case 58106: return Notice("只能同时堆一雪人");
    case 63012: return Notice("只能同时堆一沙堡");
    default: return;
  }
}

// 153: goods leave the organisation goods mirror into the bag; 154: they
// leave the mirror only.
void GoodsTaken(const std::string& body) {
  if (!Role) return;
  TPayloadReader(body).ForEachRecord(0, kPairBytes, [](const TPayloadReader& pair) {
    Role->ExchangeTake(pair.Word(0), pair.Word(2));
    Role->ChangeItemAmount(pair.Word(0), pair.Word(2), 0);
  });
}

void GoodsRemoved(const std::string& body) {
  if (!Role) return;
  TPayloadReader(body).ForEachRecord(0, kPairBytes,
                                     [](const TPayloadReader& pair) { Role->ExchangeTake(pair.Word(0), pair.Word(2)); });
}

// --- Guises ---------------------------------------------------------------------------------

constexpr size_t kGuiseRecordBytes = 6;
constexpr uint32_t kGuiseActionMs = 5000;
constexpr int32_t kGuiseCursor = Tqo_Cursor::kTimedActionKind;

int32_t OwnId() { return Role ? Role->RoleId : 0; }

// 150: (character id, code) records; one byte left after a record is that
// record's deferred flag. The own guise with the flag waits for a
// 5-second cursor action, which applies it.
void OnGuiseChange(const std::string& body) {
  const TPayloadReader r(body);
  const uint32_t now = GameClockMs();
  for (size_t at = 0; r.Has(at, kGuiseRecordBytes); at += kGuiseRecordBytes) {
    const int32_t id = r.Int32(at);
    const uint16_t code = r.Word(at + 4);
    const uint16_t guise = GuiseCodeOf(code);
    const bool deferred = body.size() == at + kGuiseRecordBytes + 1 && r.Byte(at + kGuiseRecordBytes) == 1;
    const bool own = Role && id == OwnId();
    if (own && deferred) {
      if (Cursor) {
        Cursor->LoadCursorFile(1, kGuiseCursor, "cursor\\cur40_02.ani");
        Cursor->StartTimedAction(kGuiseActionMs, [] { ApplyPendingOwnGuise(); }, CommandForm);
      }
      if (Session) Session->PendingGuiseCode = guise;
      return;
    }
    if (own) SetOwnGuise(guise);
    ApplyCharacterGuise(id, code, guise, now);
  }
}

// 181: (child number, code) records; the child's id is its number +
// 30,000,000.
void OnChildGuise(const std::string& body) {
  constexpr int32_t kChildIdBase = 30000000;
  TPayloadReader(body).ForEachRecord(0, kGuiseRecordBytes, [](const TPayloadReader& rec) {
    const int32_t number = rec.Int32(0);
    const uint16_t guise = GuiseCodeOf(rec.Word(4));
    if (Role && number == OwnId()) SetOwnGuise(guise);
    TDru_ChildMan* child = Dru_ChildManager ? Dru_ChildManager->ChildOfId(number + kChildIdBase) : nullptr;
    if (!child) return;
    child->Transformed = guise != 0 ? 1 : 0;
    if (guise != 0) child->TransformLook = guise;
  });
}

// --- Point resets and pills -----------------------------------------------------------------

void OnFastResetEnd(const std::string&) {
  if (CommandForm) CommandForm->EndQuickStudy();
}

void OnFastResetStart(const std::string&) {
  if (CommandForm) CommandForm->QuickStudyStart = GameClockMs();
  if (Cursor) {
    Cursor->SetKind(11);
    Cursor->SetActionMode(true);
  }
}

// 172: the pill used last tells which one took the points.
void OnPointPillUsed(const std::string& body) {
  const std::string points = std::to_string(TPayloadReader(body).Int32(0));
  std::string text;
  switch (CommandPanelState ? CommandPanelState->UsedItemNumber : 0) {
    case 28165: text = "你的生生造化丹消了" + points + "学点"; break;
    case 28201: text = "你的神佑丹消了" + points + "学点"; break;
    case 63555: text = "你的特级神佑丹消了" + points + "学点"; break;
    default: break;
  }
  if (MessageForm) MessageForm->ShowMessage(text);
}

// 173: "+" and the value rise over the fighter on the battle screen.
void OnBattleGainText(const std::string& body) {
  const TPayloadReader r(body);
  const int32_t fighter = r.Int32(0);
  const uint16_t value = r.Word(4);
  if (!VH) return;
  VH->PlusText.CharacterId = fighter;
  VH->PlusText.Text = std::to_string(value);
  VH->PlusText.Running = 1;
  VH->PlusText.StartMs = GameClockMs();
  VH->PlusText.Rise = 0;  // a new text starts from the bottom
}

// --- Event dialogue and the event pack's wait ----------------------------------------------

void EventDialogue(const std::string&) {
  if (SceneCtrl) SceneCtrl->ShowEventDialogue();
}

void RandomResultCame(const std::string& body) {
  if (TPayloadReader(body).Byte(0) == 1 && Zil_Event) Zil_Event->FWaitRandom = 0;
}

// --- Snowballs ------------------------------------------------------------------------------

void SnowballThrown(const std::string& body) {
  TDru_AmmuManager::Create().ThrowFromMessage(TDru_AmmuManager::kSnowballMessages, body);
}

void SnowballHit(const std::string& body) {
  TDru_AmmuManager::Create().HitFromMessage(TDru_AmmuManager::kSnowballMessages, body);
}

// 164: the map's weather shows.
void WeatherShown(const std::string&) {
  if (SceneCtrl) SceneCtrl->WeatherOn = 1;
  if (!WeatherManager) CreateGlobal(StageLifetime(), WeatherManager, "WeatherManager");
  WeatherManager->MapFlag = MapHasWeather(SceneCtrl ? SceneCtrl->MapNumber : 0);
}

void CursorRefusal(const std::string& body) {
  const uint8_t reason = TPayloadReader(body).Byte(0);
  if (Cursor) Cursor->RefuseAction(reason);
}

// --- The festival quizzes and the treasure location ---------------------------------------

// 96 leaves an open quiz alone; the other kinds replace it.
template <int32_t Kind>
void OpenQuiz(const std::string& body) {
  OpenStitchQA(Kind, body, Kind != 3);
}

// The server's verdict on a festival quiz answer; kind 5 also tells how
// well the couple agreed.
template <bool Couple>
void QuizVerdict(const std::string& body) {
  switch (TPayloadReader(body).Byte(0)) {
    case 1: Notice("答对了"); return;
    case 2: Notice("答错了"); return;
    case 3:
      if (Couple) Notice("有默契喔");
      return;
    case 4:
      if (Couple) Notice("默契有待加强");
      return;
    default: return;
  }
}

void TreasureLocation(const std::string& body) { OpenTreasureDialog(body); }

// The event check-in: the code (10 bytes) and the pass phrase (20 bytes);
// a shorter body shows what it holds.
void CheckInCode(const std::string& body) { OpenBonusDialog(3, body); }

// The game hall's rows hand their sub-code on.
template <uint8_t Sub>
void CasinoRow(const std::string& body) { OnCasinoMessage(Sub, body); }
template <uint8_t Sub>
void MahjongRow(const std::string& body) { OnMahjongTableMessage(Sub, body); }
template <uint8_t Sub>
void GoRow(const std::string& body) { OnGoMessage(Sub, body); }
template <uint8_t Sub>
void GoBangRow(const std::string& body) { OnGoBangMessage(Sub, body); }
template <uint8_t Sub>
void HallMahjongRow(const std::string& body) { OnHallMahjongMessage(Sub, body); }
template <uint8_t Sub>
void CardGameRow(const std::string& body) { OnCardGameMessage(Sub, body); }

struct TMiscFeatureRow {
  uint8_t Sub;
  void (*Run)(const std::string& body);
};

const TMiscFeatureRow kRows[] = {
    {1, HandleSkyLantern},
    {2, PoisonResult},
    {3, ItemExtraChanged},
    {4, StartCashGiftScatter},
    {5, OpenMartialRecord},
    {6, RecordResult},
    {7, PracticeStarted},
    {8, PracticeBroken},
    {9, PracticeProgress},
    {10, EventDialogue},
    {11, TreasureLocation},
    {13, CheckInCode},
    {16, OnSelfCastration},
    {17, WaistPackContents},
    {18, WaistPackConfirmed},
    {19, LockedItemsFreed},
    {20, CampFires},
    {21, CampFireLit},
    {22, GrillPutOn},
    {23, CampFireSize},
    {24, GrillContent},
    {25, CampFireOut},
    {26, GrillList},
    {27, GrillItemAdded},
    {28, GrillItemRemoved},
    {29, PutOnGrill},
    {30, RoastedItemBack},
    {31, PlacingAnswer},
    {32, OnCasinoTables},
    {33, OnCasinoTableTaken},
    {35, OnCasinoTableOpened},
    {36, OnCasinoJoined},
    {37, OnCasinoTableUpdate},
    {38, OnCasinoPlayerLeft},
    {39, CasinoRow<39>},
    {40, CasinoRow<40>},
    {41, CasinoRow<41>},
    {42, CasinoRow<42>},
    {43, UnusedValue},
    {51, MahjongRow<51>},
    {52, MahjongRow<52>},
    {53, MahjongRow<53>},
    {54, MahjongRow<54>},
    {55, MahjongRow<55>},
    {56, MahjongRow<56>},
    {57, MahjongRow<57>},
    {58, MahjongRow<58>},
    {59, MahjongRow<59>},
    {60, MahjongRow<60>},
    {61, MahjongRow<61>},
    {62, MahjongRow<62>},
    {63, MahjongRow<63>},
    {64, MahjongRow<64>},
    {65, MahjongRow<65>},
    {70, OnChessMove},
    {71, OnChessLost},
    {72, OnChessDrawOffer},
    {73, OnChessDrawAnswer},
    {74, OnChessResult},
    {75, OnChessClock},
    {76, OnChessNewGame},
    {77, OnChessNextGamePrompt},
    {78, OnChessCheck},
    {90, Sandcastle<90>},
    {91, Sandcastle<91>},
    {92, Sandcastle<92>},
    {93, Sandcastle<93>},
    {94, Sandcastle<94>},
    {95, Sandcastle<95>},
    {96, OpenQuiz<3>},
    {97, QuizVerdict<false>},
    {98, SandcastleCount},
    {99, FestivalObjectRefused},
    {100, GoRow<100>},
    {101, GoRow<101>},
    {102, GoRow<102>},
    {103, GoRow<103>},
    {104, GoRow<104>},
    {105, GoRow<105>},
    {106, GoRow<106>},
    {110, GoBangRow<110>},
    {111, GoBangRow<111>},
    {112, GoBangRow<112>},
    {113, GoBangRow<113>},
    {114, GoBangRow<114>},
    {150, OnGuiseChange},
    {151, MedicineList},
    {152, MedicineAdded},
    {153, GoodsTaken},
    {154, GoodsRemoved},
    {160, SnowballThrown},
    {161, SnowballHit},
    {162, WishTree},
    {163, Wish},
    {164, WeatherShown},
    {170, OnFastResetEnd},
    {171, OnFastResetStart},
    {172, OnPointPillUsed},
    {173, OnBattleGainText},
    {174, OpenQuiz<5>},
    {175, QuizVerdict<true>},
    {176, RandomResultCame},
    {177, OpenStorageBag},
    {178, StorageBagStored},
    {179, StorageBagTaken},
    {180, StorageBagFlag},
    {181, OnChildGuise},
    {182, OpenQuiz<6>},
    {183, QuizVerdict<false>},
    {184, OpenQuiz<7>},
    {185, QuizVerdict<false>},
    {186, HallMahjongRow<186>},
    {187, HallMahjongRow<187>},
    {188, HallMahjongRow<188>},
    {189, HallMahjongRow<189>},
    {190, HallMahjongRow<190>},
    {191, HallMahjongRow<191>},
    {192, HallMahjongRow<192>},
    {193, HallMahjongRow<193>},
    {194, HallMahjongRow<194>},
    {195, HallMahjongRow<195>},
    {196, HallMahjongRow<196>},
    {197, HallMahjongRow<197>},
    {198, OnTableGameLeave},
    {199, CardGameRow<199>},
    {200, CardGameRow<200>},
    {201, CardGameRow<201>},
    {202, CardGameRow<202>},
    {203, CardGameRow<203>},
    {204, CardGameRow<204>},
    {205, CardGameRow<205>},
    {206, CardGameRow<206>},
    {210, CursorRefusal},
};

}  // namespace misc_feature_messages

void RegisterMiscFeatureMessages(TMessageTable& table) {
  table.Add(184, TMessageScope::World, OnMiscFeatures, "OnMiscFeatures");
}

void OnMiscFeatures(const std::string& payload) {
  const TPayloadReader r(payload);
  if (r.Size() == 0) return;
  const uint8_t sub = r.SubCode();
  for (const misc_feature_messages::TMiscFeatureRow& row : misc_feature_messages::kRows)
    if (row.Sub == sub) return row.Run(r.Rest(1));
}

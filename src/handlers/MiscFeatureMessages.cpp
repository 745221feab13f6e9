#include "handlers/MiscFeatureMessages.h"

#include <cstdint>

#include "core/FileLog.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "handlers/EffectMessages.h"
#include "net/TPayloadReader.h"
#include "shell/MessageTable.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "windows/TDru_Barbecue.h"
#include "windows/TDru_Form.h"
#include "windows/TDru_RecordWugon.h"
#include "windows/TDru_StitchQA.h"
#include "windows/TDru_SuperPiLi.h"
#include "windows/TDru_Treasure.h"
#include "windows/events/TDru_Bonus.h"
#include "world/ItemTable.h"
#include "world/TDru_ItemNpcManager.h"
#include "world/TDru_LetCashGift.h"
#include "world/Tqo_Role.h"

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

// --- The roasting window (windows/TDru_Barbecue.h) ----------------------------------------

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
// row is told once.
void RoastedItemBack(const std::string& body) {
  const TPayloadReader r(body);
  const uint16_t item = r.Word(0);
  const auto extra = static_cast<int16_t>(r.Word(2));
  const uint8_t key = r.Byte(4);
  if (!CommandPanelState || CommandPanelState->LastRoastedItem != item) {
    const std::string named = CutTextAt("香喷喷，热腾腾的" + ItemNameOf(item), kRoastedNameBytes);
    Notice(CutTextAt(named + "，好烫哦！趁热吃吧！", kRoastedNoticeBytes));
    if (CommandPanelState) CommandPanelState->LastRoastedItem = item;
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

// --- The festival quizzes and the treasure location ---------------------------------------

template <int32_t Kind>
void OpenQuiz(const std::string& body) {
  OpenStitchQA(Kind, body);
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

struct TMiscFeatureRow {
  uint8_t Sub;
  void (*Run)(const std::string& body);
};

const TMiscFeatureRow kRows[] = {
    {1, HandleSkyLantern},
    {4, StartCashGiftScatter},
    {5, OpenMartialRecord},
    {11, TreasureLocation},
    {13, CheckInCode},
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
    {90, Sandcastle<90>},
    {91, Sandcastle<91>},
    {92, Sandcastle<92>},
    {93, Sandcastle<93>},
    {94, Sandcastle<94>},
    {95, Sandcastle<95>},
    {96, OpenQuiz<3>},
    {97, QuizVerdict<false>},
    {151, MedicineList},
    {152, MedicineAdded},
    {162, WishTree},
    {163, Wish},
    {174, OpenQuiz<5>},
    {175, QuizVerdict<true>},
    {177, OpenStorageBag},
    {178, StorageBagStored},
    {179, StorageBagTaken},
    {180, StorageBagFlag},
    {182, OpenQuiz<6>},
    {183, QuizVerdict<false>},
    {184, OpenQuiz<7>},
    {185, QuizVerdict<false>},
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

#include "handlers/MiscFeatureMessages.h"

#include <cstdint>

#include "core/FileLog.h"
#include "core/ProtocolError.h"
#include "handlers/EffectMessages.h"
#include "net/TPayloadReader.h"
#include "shell/MessageTable.h"
#include "session/TNoteLog.h"
#include "windows/TDru_Form.h"
#include "windows/TDru_RecordWugon.h"
#include "windows/TDru_SuperPiLi.h"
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

struct TMiscFeatureRow {
  uint8_t Sub;
  void (*Run)(const std::string& body);
};

const TMiscFeatureRow kRows[] = {
    {1, HandleSkyLantern},
    {5, OpenMartialRecord},
    {151, MedicineList},
    {152, MedicineAdded},
    {177, OpenStorageBag},
    {178, StorageBagStored},
    {179, StorageBagTaken},
    {180, StorageBagFlag},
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

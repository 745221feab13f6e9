// The pet's items and money of message 183: sub-code 35 the items the pet
// carries, 36 and 37 the put-on and take-back results (the pending lists
// the requests kept), 39 the money reply. The item records are 5 bytes
// (item number, value, kind); a message whose records do not divide evenly
// is cut and raises TProtocolError before anything changes. A pending entry
// the bags cannot take back is logged: the server's next item list
// restores the truth.
#include <cstdint>
#include <string>
#include <vector>

#include "core/FileLog.h"
#include "core/ProtocolError.h"
#include "handlers/pets/PetItemCopies.h"
#include "handlers/pets/QPetMessages.h"
#include "net/TPayloadReader.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "windows/pets/Trov_PetBankForm.h"
#include "world/items/ItemTable.h"
#include "world/pets/PetStorageHooks.h"
#include "world/pets/Rux_ItemType.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"

namespace pet_item_messages {

constexpr size_t kRecordBytes = 5;

// The pending request's text as items (whole records only: it was built
// by the client).
std::vector<Rux_ItemType> PendingItems(const std::string& text) {
  std::vector<Rux_ItemType> items;
  for (size_t at = 0; at + kRecordBytes <= text.size(); at += kRecordBytes) {
    Rux_ItemType e;
    e.ItemNumber = static_cast<uint16_t>(static_cast<uint8_t>(text[at]) | static_cast<uint8_t>(text[at + 1]) << 8);
    e.Extra = static_cast<uint16_t>(static_cast<uint8_t>(text[at + 2]) | static_cast<uint8_t>(text[at + 3]) << 8);
    e.Key = static_cast<uint8_t>(text[at + 4]);
    items.push_back(e);
  }
  return items;
}

}  // namespace pet_item_messages

void OnPetItems(const std::string& payload) {
  const std::vector<Rux_ItemType> items = ReadPetItemRecords(TPayloadReader(payload), 1, "a pet item message");
  if (!Session) return;
  ClearPetCopies();
  for (const Rux_ItemType& e : items) {
    if (e.ItemNumber == kPetBackpackItem)
      if (Tux_Pet* pet = OwnPetObject()) pet->Backpack = 1;
    AddToPetCopies(e);
  }
}

void OnPetGiveReply(const std::string& payload) {
  namespace m = pet_item_messages;
  const std::vector<Rux_ItemType> items = ReadPetItemRecords(TPayloadReader(payload), 1, "a pet item message");
  if (items.empty()) return Notice("将物品放于宠物身上失败", 2);
  if (!Session) return;
  // The window's local moves first go back, then what the server took.
  for (const Rux_ItemType& e : m::PendingItems(Session->PetBankPutText))
    if (Role && !Role->AddItem(e.ItemNumber, static_cast<int16_t>(e.Extra), 0, e.Key))
      WriteErrorLog("pet put-on result: item " + std::to_string(e.ItemNumber) + " did not fit back into the bags");
  Session->PetBankPutText.clear();
  for (const Rux_ItemType& e : items) {
    if (Role) Role->RemoveItem(e.ItemNumber, static_cast<int16_t>(e.Extra), 0, e.Key);
    AddToPetCopies(e);
  }
  Notice("已成功将物品放于宠物身上", 2);
}

void OnPetTakeReply(const std::string& payload) {
  namespace m = pet_item_messages;
  const std::vector<Rux_ItemType> items = ReadPetItemRecords(TPayloadReader(payload), 1, "a pet item message");
  if (items.empty()) return Notice("将宠物身上物品取回失败", 2);
  if (!Session) return;
  for (const Rux_ItemType& e : m::PendingItems(Session->PetBankTakeText))
    if (Role) Role->RemoveItem(e.ItemNumber, static_cast<int16_t>(e.Extra), 0, e.Key);
  Session->PetBankTakeText.clear();
  for (const Rux_ItemType& e : items) {
    if (Role) Role->AddItem(e.ItemNumber, static_cast<int16_t>(e.Extra), 0, e.Key);
    RemoveFromPetCopies(e);
  }
  Notice("已成功从宠物身上取回物品", 2);
}

void OnPetMoneyReply(const std::string& payload) {
  TPayloadReader r(payload);
  const int32_t cash = r.Int32(1);
  const int32_t petMoney = r.Int32(5);
  if (cash < 0 || petMoney < 0) throw TProtocolError("negative money in the pet money reply");
  if (Role) {
    Role->Money = static_cast<uint32_t>(cash);
    Role->SetPetMoney(petMoney);
  }
  if (PetBankForm) Notice("宠物金额存取成功", 2);
}

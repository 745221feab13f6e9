#include "handlers/family/ChildMessages.h"

#include <utility>
#include <vector>

#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "scene/TZil_Draw.h"
#include "session/TNoteLog.h"
#include "windows/family/TDru_ChildMenu.h"
#include "world/items/ItemTable.h"
#include "world/children/TDru_ChildMan.h"
#include "world/children/TDru_ChildManager.h"
#include "world/children/TDru_KidManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr uint8_t kChildMessagesMoneyCode = 60;
constexpr uint8_t kBagState = 0;
constexpr uint8_t kInUseState = 20;

TChildItem ReadEntry(TPayloadReader& r) {
  TChildItem e;
  e.ItemId = r.ReadWord();
  e.Extra = r.ReadWord();
  e.Key = r.ReadByte();
  return e;
}

// Whole 5-byte entries from the read position to the end.
std::vector<TChildItem> ReadEntries(TPayloadReader& r) {
  std::vector<TChildItem> entries;
  while (r.Has(r.Position(), TDru_ChildManager::kItemEntrySize)) entries.push_back(ReadEntry(r));
  return entries;
}

// After the whole records of a list were applied: bytes left over are a
// record cut short.
void EndOfRecords(size_t listBytes, size_t recordSize) {
  if (listBytes % recordSize != 0) throw TProtocolError("record list ends inside a record");
}

struct TEquipChange {
  int32_t Id = 0;
  TChildItem Item;
  uint8_t Slot = 0;
};

TEquipChange ReadEquipChange(TPayloadReader& r) {
  TEquipChange c;
  c.Id = r.ReadInt32();
  c.Item = ReadEntry(r);
  c.Slot = r.ReadByte();
  return c;
}

bool ChildMessagesIsOwn(int32_t childId) {
  return Dru_ChildManager && Dru_ChildManager->OwnChild && Dru_ChildManager->OwnChild->Id == childId;
}

Tqo_Man* OwnerOnMap(int32_t childId) {
  const int32_t owner = static_cast<int32_t>(childId - TDru_ChildManager::kChildIdOffset);
  return qo_Mans ? qo_Mans->ManAt(qo_Mans->IndexOfId(owner)) : nullptr;
}

void SetKidActivity(int32_t id, uint8_t activity) {
  if (Dru_KidManager) Dru_KidManager->SetActivity(id, activity);
}

void ChildBack(int32_t id) {
  TDru_ChildManager& m = *Dru_ChildManager;
  SetKidActivity(id, 0);
  int32_t index = m.IndexOfId(id);
  const bool wasOnMap = index >= 0;
  if (!wasOnMap) index = m.PlaceBesideOwner(id, -1);
  if (TDru_ChildMan* c = m.ChildAt(index)) {
    if (c->Activity == 5 || c->Activity == 6) {
      m.StartEffect(index, 2);
      if (wasOnMap) m.PlaceBesideOwner(id, index);
    } else if (c->Activity == 4) {
      c->StopWork();
    }
    c->Activity = 0;
  }
  if (Tqo_Man* owner = OwnerOnMap(id)) owner->HasChildren = 1;
}

void WorkStopped(int32_t id) {
  TDru_ChildManager& m = *Dru_ChildManager;
  if (TDru_ChildMan* c = m.ChildOfId(id)) {
    if (c->Activity == 4) c->StopWork();
    c->Activity = 7;
  }
  if (Zil_Draw) {
    Zil_Draw->ChildWork = false;
    Zil_Draw->ChildTargetChosen = false;
  }
  m.WorkMode = 0;
  if (id == m.OwnChildId() && id != 0) Notice("工具或种子用完，小孩停止做技能");
  SetKidActivity(id, 7);
}

}  // namespace

void HandleChildMessage(const std::string& payload) {
  TPayloadReader r(payload);
  const uint8_t sub = r.ReadByte();
  if (!IsChildSubCode(sub) || !Dru_ChildManager) return;
  TDru_ChildManager& m = *Dru_ChildManager;
  switch (sub) {
    case 65: {  // a child's new name
      const int32_t id = r.ReadInt32();
      m.RenameChild(id, r.ReadRest());
      break;
    }
    case 68:  // the own child's record
      m.ReadOwnChild(r.Bytes(1, TDru_ChildManager::kOwnChildRecordSize));
      break;
    case 69: {  // items put into the child's bags from the player's
      const std::vector<TChildItem> items = ReadEntries(r);
      if (payload.size() > 1) Notice("放置物品成功");
      for (const TChildItem& i : items) {
        m.AddItem(i.ItemId, i.Extra, i.Key);
        if (!Role) continue;
        const int16_t extra = static_cast<int16_t>(i.Extra);
        if (!Role->RemoveItem(i.ItemId, extra, kBagState, i.Key)) Role->RemoveItem(i.ItemId, extra, kInUseState, i.Key);
      }
      EndOfRecords(payload.size() - 1, TDru_ChildManager::kItemEntrySize);
      break;
    }
    case 70: {  // items taken out of the child's bags
      const std::vector<TChildItem> items = ReadEntries(r);
      if (payload.size() > 1) Notice("取出物品成功");
      for (const TChildItem& i : items) {
        if (Role) Role->AddItem(i.ItemId, static_cast<int16_t>(i.Extra), kBagState, i.Key);
        m.UseItem(1, i.ItemId, i.Key, i.Extra);
      }
      EndOfRecords(payload.size() - 1, TDru_ChildManager::kItemEntrySize);
      break;
    }
    case 71: {  // equipped
      const TEquipChange c = ReadEquipChange(r);
      if (ChildMessagesIsOwn(c.Id)) {
        m.EquipOwn(c.Id, c.Item.ItemId, c.Slot, c.Item.Key, c.Item.Extra);
        ShowChildPiece(c.Slot, c.Item);
      } else {
        m.SetPiece(c.Id, c.Item.ItemId, c.Slot, c.Item.Key, c.Item.Extra);
      }
      break;
    }
    case 72: {  // taken off
      const TEquipChange c = ReadEquipChange(r);
      if (ChildMessagesIsOwn(c.Id)) {
        m.UnequipOwn(c.Id, c.Item.ItemId, c.Slot, c.Item.Key, c.Item.Extra);
        ClearChildPiece(c.Slot);
      } else if (c.Slot == 1 || c.Slot == 3 || c.Slot == 6) {
        m.SetPiece(c.Id, 0, c.Slot, 0, 0);
      }
      break;
    }
    case 73:  // the work skills
      m.SetSkills(r.Bytes(1, 24));
      OpenChildMenu(TDru_ChildMenu::kSkillsPage);
      break;
    case 74: {  // gathered items, by count
      r.ReadByte();
      std::vector<std::pair<uint16_t, uint16_t>> counts;
      while (r.Has(r.Position(), 4)) {
        const uint16_t item = r.ReadWord();
        counts.emplace_back(item, r.ReadWord());
      }
      m.AddItems(counts);
      EndOfRecords(payload.size() - 2, 4);
      break;
    }
    case 75: {  // sold: the money and the items marked for taking out
      const int32_t money = r.ReadInt32();
      r.ReadByte();
      const std::vector<TChildItem> items = ReadEntries(r);
      if (Role) Role->SetAttribute(kChildMessagesMoneyCode, money);
      m.RemoveMarkedItems(items);
      EndOfRecords(payload.size() - 6, TDru_ChildManager::kItemEntrySize);
      break;
    }
    case 76: {  // a new activity
      const int32_t id = r.ReadInt32();
      const uint8_t activity = r.ReadByte();
      const int32_t index = m.IndexOfId(id);
      if (TDru_ChildMan* c = m.ChildAt(index)) {
        c->Activity = activity;
        SetKidActivity(id, activity);
        if (activity == 5 || activity == 6) m.StartEffect(index, 1);
        if (activity == 4 && c == m.OwnChild) c->StartWork();
      }
      break;
    }
    case 77: ChildBack(r.ReadInt32()); break;
    case 78: {  // the child leaves
      const int32_t id = r.ReadInt32();
      m.RemoveChild(id);
      if (PlayerManager)
        if (Tqo_Player* p = PlayerManager->PlayerOfId(static_cast<int32_t>(id - TDru_ChildManager::kChildIdOffset)))
          p->ChildShown = false;
      break;
    }
    case 79: WorkStopped(r.ReadInt32()); break;
    case 80: {  // picked up in battle
      const uint16_t item = r.ReadWord();
      if (TDru_ChildManager::BagOfItem(item) != 0) m.AddItem(item, 0, ItemRecord(item).MaxDurability());
      Notice("小孩捡到" + ItemRecord(item).Name());
      break;
    }
    case 81: Notice(ItemRecord(r.ReadWord()).Name() + "掉落地上"); break;
    case 82:  // the children on the map
      r.ReadWord();
      m.ReadChildren(r.Rest(3));
      EndOfRecords(payload.size() - 3, TDru_ChildManager::kAppearanceRecordSize);
      break;
    case 83: {
      const int32_t id = r.ReadInt32();
      const uint16_t code = r.ReadWord();
      if (Dru_KidManager) Dru_KidManager->TravellerArrived(id, code);
      break;
    }
    case 86: Notice("设定技能要保留的资源 完成"); break;
    case 87: Notice("设定战斗时要捡的物品 完成"); break;
    case 90:
      m.KeepAll = r.ReadByte() == 1 ? 1 : 0;
      if (m.KeepAll) Notice("设定技能要保留的资源 完成");
      break;
    case 91: m.PickUpAll = r.ReadByte() == 1 ? 1 : 0; break;
    case 92: {
      const TChildItem i = ReadEntry(r);
      m.AddItem(i.ItemId, i.Extra, i.Key);
      break;
    }
    case 93: {
      const TChildItem i = ReadEntry(r);
      m.UseItem(1, i.ItemId, i.Key, i.Extra);
      break;
    }
    case 94: {
      const uint8_t activity = r.ReadByte();
      if (m.OwnChild) m.OwnChild->Activity = activity;
      SetKidActivity(m.OwnChildId(), 7);
      break;
    }
    case 97: Notice("小孩空间或负重不足"); break;
    case 98: {
      const uint16_t item = r.ReadWord(), extra = r.ReadWord();
      const uint8_t oldKey = r.ReadByte(), newKey = r.ReadByte();
      m.SetItemKey(item, extra, newKey, oldKey);
      break;
    }
    case 101:
      r.ReadWord();
      if (Dru_KidManager) Dru_KidManager->ReadTravellers(r.Rest(3));
      EndOfRecords(payload.size() - 3, TDru_KidManager::kTravelRecordSize);
      break;
    case 103: {
      static const char* const kPlaces[3] = {"设定资源放置小孩身上 完成", "设定资源放置钱庄 完成",
                                             "设定资源放置保险箱 完成"};
      const uint8_t place = r.ReadByte();
      if (place < 3) Notice(kPlaces[place]);
      break;
    }
    default: break;  // the family's other sub-codes change nothing here
  }
}

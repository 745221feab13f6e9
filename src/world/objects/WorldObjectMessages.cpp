// The world-object table's operations of the feature messages: the
// sandcastle contest, the wish tree and its wishes, the resource nodes of
// the work zones. Each takes the fields after the sub-code; records are
// read only while whole, and a message too short for its fields changes
// nothing (logged).
#include <string>

#include "core/FileLog.h"
#include "core/ProgramRandom.h"
#include "media/TsoundForm.h"
#include "net/TPayloadReader.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_Cursor.h"
#include "world/items/ItemTable.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"
#include "world/objects/WorldObjectHooks.h"

TWorldObjectHooks WorldObjectHooks;

namespace world_object_messages {

constexpr size_t kObjectRecordBytes = 10;  // id, x, y, variety, state
constexpr size_t kNodeRecordBytes = 13;    // item, owner, node, x, y, operation
constexpr uint8_t kAddNode = 1, kRemoveNode = 2;
constexpr uint8_t kSandcastleThreshold = 100;
constexpr uint8_t kNewSandcastleProgress = 15;
constexpr uint8_t kSandcastleKey = 200, kWishKey = 200;
constexpr int kFeatureChatKind = 14;

bool IsOwnCharacter(int32_t id) { return Role && Role->RoleId == id; }

// Whether the fields hold `bytes`; a shorter message is logged and dropped.
bool Whole(const TPayloadReader& r, size_t bytes, const char* what) {
  if (r.Has(0, bytes)) return true;
  WriteErrorLog(std::string("world objects: ") + what + " shorter than its fields, dropped");
  return false;
}

std::string PlayerNameOf(int32_t id, bool& known) {
  const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerOfId(id) : nullptr;
  known = player != nullptr;
  return player ? PlayerName(*player) : std::string();
}

// The resource class of an item code; a code outside every range is
// class 1.
int32_t ResourceClass(uint16_t item) {
  struct TRange {
    uint16_t first, last;
    int32_t resourceClass;
  };
  static constexpr TRange kRanges[] = {
      {59001, 59030, 1},  {59034, 59063, 2},  {59067, 59096, 3},  {59301, 59330, 4},
      {59334, 59363, 6},  {59367, 59396, 8},  {59501, 59510, 9},  {59511, 59520, 10},
      {59521, 59530, 11}, {59601, 59630, 12}, {59634, 59663, 13}, {59667, 59696, 14},
  };
  for (const TRange& range : kRanges)
    if (item >= range.first && item <= range.last) return range.resourceClass;
  return 1;
}

// A node's work type and variety from its class: ore, wood (two varieties
// a class, drawn), fish, farm.
void NodeKindOf(int32_t resourceClass, uint8_t& workType, uint8_t& variety) {
  if (resourceClass >= 4 && resourceClass <= 8) {
    workType = TDru_ItemNpc::kWood;
    variety = static_cast<uint8_t>(resourceClass - 3 + ProgramRandom(2));
  } else if (resourceClass >= 9 && resourceClass <= 11) {
    workType = TDru_ItemNpc::kFish;
    variety = static_cast<uint8_t>(resourceClass - 8);
  } else if (resourceClass >= 12) {
    workType = TDru_ItemNpc::kFarm;
    variety = static_cast<uint8_t>(resourceClass - 11);
  } else {
    workType = TDru_ItemNpc::kOre;
    variety = static_cast<uint8_t>(resourceClass);
  }
}

// The own work on a node that goes: the work node, the skill's state and
// work flag, the cursor and the scene's working flag are cleared.
void DropOwnWork() {
  if (Role) Role->WorkZoneId = 0;
  if (mek_HighLevelSkill) {
    mek_HighLevelSkill->SetState(Tmek_HighLevelSkill::kIdle);
    mek_HighLevelSkill->Running = 0;
  }
  if (Cursor) {
    Cursor->SetKind(0);
    Cursor->ToolClick = 0;
  }
  if (SceneCtrl) SceneCtrl->ActionRunning = 0;
  Notice("你的工作区已被回收了");
  if (Role) Role->WorkActivity = 0;
}

bool IsOwnWorkNode(uint16_t node) {
  if (node == 0) return false;
  return (Role && Role->WorkZoneId == node) || (mek_HighLevelSkill && mek_HighLevelSkill->WorkZone == node);
}

}  // namespace world_object_messages

void TDru_ItemNpcManager::UpdateProgress(uint8_t kind, int32_t id, uint8_t threshold, uint8_t value) {
  TDru_ItemNpc* o = ObjectAt(FindObject(id, kind));
  if (!o) return;
  o->shownNumber = static_cast<int16_t>(value - o->state);
  o->state = value;
  o->SetSandcastleStage(value);
  if (value < threshold || !Role || !PlayerManager || !OrgManager) return;
  const Tqo_Player* own = PlayerManager->PlayerOfId(Role->RoleId);
  const Tqo_Organization* org = own ? OrgManager->OrgOfId(own->OrgId) : nullptr;
  if (org && org->Name != o->name) o->finishing = 1;
}

void TDru_ItemNpcManager::AddObjectList(uint8_t kind, const std::string& payload) {
  const TPayloadReader r(payload);
  r.ForEachRecord(0, world_object_messages::kObjectRecordBytes, [this, kind](const TPayloadReader& rec) {
    AddObject(rec.Int32(0), kind, rec.Word(4), rec.Word(6), rec.Byte(8), rec.Byte(9));
  });
}

void TDru_ItemNpcManager::AddWishTree(const std::string& payload) {
  // Above 510 the value no longer fits the two bytes; every value from 300
  // on means the light show is over.
  constexpr uint16_t kShowOver = 301, kLargestCarried = 510;
  const TPayloadReader r(payload);
  if (!world_object_messages::Whole(r, 8, "the wish tree")) return;
  uint16_t value = r.Word(6);
  if (value == 0) value = kShowOver;
  if (value > kLargestCarried) value = kLargestCarried;
  const bool wide = value >= 256;
  const uint8_t state = wide ? static_cast<uint8_t>(value - 255) : 0;
  const uint8_t variety = wide ? 255 : static_cast<uint8_t>(value);
  AddObject(r.Word(0), TDru_ItemNpc::kWishTree, r.Word(2) - 110, r.Word(4) - 290, variety, state);
}

void TDru_ItemNpcManager::ShowWish(const std::string& payload) {
  using namespace world_object_messages;
  const TPayloadReader r(payload);
  if (!Whole(r, 4, "a wish") || !SceneCtrl) return;
  TDru_ItemNpc* tree = ObjectAt(FindObject(SceneCtrl->MapNumber, TDru_ItemNpc::kWishTree));
  if (!tree) return;
  const int32_t wisher = r.Int32(0);
  const std::string text = r.Rest(4);
  bool known = false;
  const std::string name = PlayerNameOf(wisher, known);
  const int32_t dx = ProgramRandom(30), dy = ProgramRandom(60);
  SceneCtrl->StartCharFirework(tree->left + dx + 85, tree->top + dy + 270, text);
  // The message reaches every client on the map: only the wisher spent
  // the wish item.
  if (IsOwnCharacter(wisher) && Role) Role->RemoveItem(kWishItem, 0, 0, kWishKey);
  tree->shownNumber = 1;
  if (NoteLog) NoteLog->AddChatLine("<圣诞心愿>" + name + ":" + text, kFeatureChatKind, true, -1);
}

void TDru_ItemNpcManager::SetResourceZones(const std::string& payload) {
  using namespace world_object_messages;
  const TPayloadReader r(payload);
  r.ForEachRecord(0, kNodeRecordBytes, [this](const TPayloadReader& rec) {
    const uint16_t item = rec.Word(0);
    const int32_t owner = rec.Int32(2);
    const uint16_t node = rec.Word(6), x = rec.Word(8), y = rec.Word(10);
    const uint8_t operation = rec.Byte(12);
    if (IsOwnCharacter(owner)) WorldObjectHooks.CloseRadarOnNode(node);
    if (operation == kAddNode) {
      uint8_t workType = 0, variety = 0;
      NodeKindOf(ResourceClass(item), workType, variety);
      if (!GroupLoaded(kResourceNodeGroup)) LoadPictureGroup(kResourceNodeGroup);
      if (TDru_ItemNpc* o = ObjectAt(AddObject(node, TDru_ItemNpc::kResourceNode, x, y, variety, workType))) {
        o->itemCode = item;
        o->ownerId = owner;
        o->name = ItemNameOf(item);
      }
    } else if (operation == kRemoveNode) {
      if (IsOwnWorkNode(node)) DropOwnWork();
      RemoveObject(node, TDru_ItemNpc::kResourceNode);
    }
  });
}

void TDru_ItemNpcManager::HandleSandcastleMessage(uint8_t sub, const std::string& payload) {
  using namespace world_object_messages;
  enum : uint8_t { kList = 90, kProgress = 91, kBuilt = 92, kRemoved = 93, kItemResult = 94, kFinished = 95 };
  const TPayloadReader r(payload);
  switch (sub) {
    case kList: return AddObjectList(TDru_ItemNpc::kSandcastle, payload);
    case kProgress:
      if (Whole(r, 5, "a sandcastle's progress"))
        UpdateProgress(TDru_ItemNpc::kSandcastle, r.Int32(0), kSandcastleThreshold, r.Byte(4));
      return;
    case kBuilt:
      if (!Whole(r, 9, "a new sandcastle")) return;
      AddObject(r.Int32(0), TDru_ItemNpc::kSandcastle, r.Word(4), r.Word(6), r.Byte(8), kNewSandcastleProgress);
      if (IsOwnCharacter(r.Int32(0)) && Cursor) Cursor->Reset();
      return;
    case kRemoved:
      if (Whole(r, 4, "a sandcastle's removal")) RemoveObject(r.Int32(0), TDru_ItemNpc::kSandcastle);
      return;
    case kItemResult:
      if (!Whole(r, 1, "the sandcastle result")) return;
      if (r.Byte(0) == 1) {
        if (Role) Role->RemoveItem(kSandcastleItem, 0, 0, kSandcastleKey);
      } else {
        Notice("堆沙堡失败");
      }
      return;
    case kFinished: {
      if (!Whole(r, 8, "a finished sandcastle")) return;
      const int32_t id = r.Int32(0), total = r.Int32(4);
      if (TDru_ItemNpc* castle = ObjectAt(FindObject(id, TDru_ItemNpc::kSandcastle))) {
        castle->finishing = 1;
        if (IsOwnCharacter(id)) PlaySoundEffect("sg16", true);
      }
      bool known = false;
      const std::string name = PlayerNameOf(id, known);
      if (known && NoteLog)
        NoteLog->AddChatLine("<沙堡讯息>" + name + "堆好沙堡，目前组织累计沙堡数为" + std::to_string(total / 100) + "个",
                             kFeatureChatKind, true, -1);
      return;
    }
    default: return;
  }
}

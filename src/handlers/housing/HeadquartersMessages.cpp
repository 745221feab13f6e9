// The headquarters messages (opcode 180): bidding for the eight
// headquarters cities, the goods window, the layout editor and the zone's
// placed items, the storage list, a cabinet's menu and the goods stored in
// and taken out of a cabinet. The first payload byte is the sub-code; the
// fields follow it. A body shorter than a fixed field ends the handler at
// that field; a trailing partial record of a repeated list is a protocol
// error after the records before it were applied.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/WorldMessages.h"
#include "net/TPayloadReader.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "ui/DoubleByteText.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "windows/headquarters/HeadquartersWindows.h"
#include "windows/storage/LBW_BankForms.h"
#include "windows/storage/LBW_BankListBox.h"
#include "windows/headquarters/TDru_OrgCompetePrice.h"
#include "world/housing/HeadquartersNames.h"
#include "windows/organisations/TDru_ItemForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr size_t kMaxReceivedRecords = 1001;
constexpr size_t kPendingNameBytes = 78;
constexpr uint8_t kEditorMode = 7;
constexpr uint8_t kViewMode = 6;

int32_t OwnMapNumber() {
  if (const Tqo_Man* own = OwnMan()) return own->MapNo;
  return SceneCtrl ? SceneCtrl->MapNumber : 0;
}

bool OnSeaHeadquarters() {
  const int32_t map = OwnMapNumber();
  return map >= 9606 && map <= 9613;
}

// The store kinds the sea headquarters do not offer.
bool HiddenOnSea(uint8_t kind) {
  return kind == 2 || kind == 12 || kind == 13 || kind == 42 || kind == 75 || kind == 76 || kind == 79 ||
         (kind >= 81 && kind <= 90);
}

std::string CityName(uint8_t city) {
  if (city < 1 || city > kLandHeadquartersCount) throw TProtocolError("opcode 180: a city outside 1-8");
  return HeadquartersName(city);
}

// Calls `each` for every whole record of the body from `offset`; a partial
// record after them is a protocol error.
template <typename F>
void Records(const TPayloadReader& body, size_t offset, size_t bytes, F&& each) {
  body.ForEachRecord(offset, bytes, each);
  if (offset < body.Size() && (body.Size() - offset) % bytes != 0)
    throw TProtocolError("opcode 180: a partial record");
}

// Opening the layout editor (byte 1, then the stock entries) or someone
// else editing (byte 2 and the player's id). An unknown player gives no
// notice but still ends the editing here, as the home's editing message
// does.
void ZoneEditor(const TPayloadReader& body) {
  if (body.Byte(0) == 2) {
    const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerOfId(body.Int32(1)) : nullptr;
    if (player) Notice(player->Name() + "正在布置总坛");
    if (SceneCtrl) SceneCtrl->SceneMode = kViewMode;
    return;
  }
  if (body.Byte(0) != 1) return;
  if (!Zil_ZoneWorkForm) CreateGlobalWindow(Zil_ZoneWorkForm, "Zil_ZoneWorkForm", false);
  if (OnSeaHeadquarters() && Zil_ZoneWorkForm) Zil_ZoneWorkForm->HideListButtons();
  Records(body, 1, 3, [](const TPayloadReader& r) {
    if (Zil_KDraw) Zil_KDraw->SetStock(r.Byte(0), r.Word(1));
  });
  if (Zil_KBuildingNPC) Zil_KBuildingNPC->CopyZoneSlotToEditor();
  if (SceneCtrl && SceneCtrl->SceneMode == kViewMode) SceneCtrl->SceneMode = kEditorMode;
  if (Zil_KDraw) Zil_KDraw->SelectItemKind(0);
  if (Cursor) Cursor->Reset();
}

void StoreList(const TPayloadReader& body) {
  if (body.Word(0) != OwnMapNumber()) return;
  body.Bytes(2, 4);  // not used
  if (!Zil_ZoneStoreForm) {
    CreateGlobalWindow(Zil_ZoneStoreForm, "Zil_ZoneStoreForm", true);
    const bool sea = OnSeaHeadquarters();
    Records(body, 6, 5, [sea](const TPayloadReader& r) {
      const uint8_t kind = r.Byte(0);
      if (sea && HiddenOnSea(kind)) return;
      if (Zil_ZoneStoreForm) Zil_ZoneStoreForm->AddEntry(kind, r.Word(1), r.Word(3));
    });
  }
  if (Zil_ZoneStoreForm) Zil_ZoneStoreForm->FillList();
}

// The whole layout is read before the zone is cleared; a cut entry after
// the whole ones is a protocol error once they are placed.
void ZoneLayout(const TPayloadReader& body) {
  struct TEntry {
    uint8_t Kind, U, V;
  };
  std::vector<TEntry> entries;
  body.ForEachRecord(0, 3, [&entries](const TPayloadReader& r) { entries.push_back({r.Byte(0), r.Byte(1), r.Byte(2)}); });
  if (Zil_KBuildingNPC) {
    TZil_KBuildingNPC& store = *Zil_KBuildingNPC;
    store.ClearAll();
    for (const TEntry& e : entries) store.PlaceItem(e.Kind, e.U, e.V);
    store.PlaceFixedItems();
  }
  if (Zil_KDraw) Zil_KDraw->RebuildWalkMask();
  if (body.Size() % 3 != 0) throw TProtocolError("opcode 180: a partial record");
}

void ReceivedGoods(const TPayloadReader& body) {
  body.Byte(0);  // not used
  if (body.Byte(1) == 1) Notice("你无权使用此柜");
  if (BankReciveObjForm) BankReciveObjForm->List->Clear();
  LBW_BankHandle& bank = GetBankHandle();
  bank.Items.clear();
  bank.Units.clear();
  if (body.RecordCount(2, 6) > kMaxReceivedRecords) throw TProtocolError("opcode 180/10: more than 1001 records");
  Records(body, 2, 6, [&bank](const TPayloadReader& r) {
    bank.Items.push_back({r.Word(0), r.Byte(5), r.Word(2), r.Byte(4)});
  });
  for (const LBW_BankHandle::TEntry& e : bank.Items) {
    if (e.Count == 0) throw TProtocolError("opcode 180/10: a record of no units");
    for (uint32_t n = 0; n < e.Count; ++n) bank.Units.push_back({e.ItemId, e.Extra, e.State});
  }
  if (bank.Units.empty()) {
    Notice("您没有任何物品");
    FreeGlobal(&BankReciveObjForm);
    return;
  }
  bank.ShowReceivedItems();
}

void StoredItem() {
  LBW_BankHandle& bank = GetBankHandle();
  const std::string name = CutText(ItemRecord(bank.OfferItem).Name(), kPendingNameBytes);
  Notice("您已经成功存入" + name);
  if (Role) Role->RemoveItem(bank.OfferItem, static_cast<int16_t>(bank.OfferExtra), Tqo_Role::kNormal, bank.OfferKey);
}

}  // namespace

void OnHeadquartersMessage(const std::string& payload) {
  const TPayloadReader whole(payload);
  const uint8_t sub = whole.SubCode();
  const std::string rest = whole.Rest(1);
  const TPayloadReader body(rest);
  switch (sub) {
    case 1: {
      if (Dru_OrgCompetePrice) return;
      const uint8_t city = body.Byte(0);
      if (city < 1 || city > kLandHeadquartersCount) throw TProtocolError("opcode 180/1: a city outside 1-8");
      CreateGlobalWindow(Dru_OrgCompetePrice, "Dru_OrgCompetePrice", false);
      Dru_OrgCompetePrice->Open(city, body.Rest(1));
      return;
    }
    case 2: {
      const std::string city = CityName(body.Byte(0));
      const uint8_t result = body.Byte(1);
      const int64_t price = body.Int64(2);
      Notice("竞标「" + city + "」" + (result == 1 ? "成功" : "失败") + "，目前最高标价：" + std::to_string(price));
      return;
    }
    case 3: {
      const std::string city = CityName(body.Byte(0));
      Notice("组织竞标「" + city + "」" + "被取代，退回标价钱：" + std::to_string(body.Int64(1)));
      return;
    }
    case 4:
      // An open goods window takes the new totals; otherwise the donation
      // window opens with them.
      if (Dru_ItemForm) Dru_ItemForm->SetTotals(rest);
      else OpenGoodsWindow(1, rest);
      return;
    case 5: ZoneEditor(body); return;
    case 6:
      if (body.Byte(0) == 1) {
        Notice("布置总坛成功");
      } else if (body.Byte(0) == 2) {
        Notice("布置总坛失败");
        RequestZoneLayoutEdit();
      }
      return;
    case 7: StoreList(body); return;
    case 8: ZoneLayout(body); return;
    case 9:
      if (body.Byte(1) == 1) {
        Notice("你无权使用此柜");
        return;
      }
      // One menu: a second allowed answer moves it to the mouse point.
      if (!Zil_BoxSelectMenu) CreateGlobalWindow(Zil_BoxSelectMenu, "Zil_BoxSelectMenu", true);
      if (Zil_KDraw) Zil_BoxSelectMenu->MoveTo(Zil_KDraw->MouseX, Zil_KDraw->MouseY);
      Zil_BoxSelectMenu->SetVisible(true);
      return;
    case 10: ReceivedGoods(body); return;
    case 11: StoredItem(); return;
    case 12: Notice("您已经成功提出"); return;
    default: return;
  }
}

#include "handlers/housing/HomeFurnishingMessages.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "handlers/housing/HousingMessages.h"
#include "net/TPayloadReader.h"
#include "requests/SmallRequests.h"
#include "scene/MapRules.h"
#include "scene/TROV_KBuildingNPC.h"
#include "scene/TROV_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/StageStorage.h"
#include "session/TNoteLog.h"
#include "text/HomeTables.h"
#include "windows/storage/HomeStoragePlaces.h"
#include "windows/storage/ROV_PlayerBookHandle.h"
#include "windows/storage/ROV_PlayerBookItemForm.h"
#include "windows/storage/ROV_PlayerBoxHandle.h"
#include "windows/storage/ROV_PlayerBoxItemForm.h"
#include "windows/housing/Tmek_PermitFriListForm.h"
#include "world/housing/HousingWindowHooks.h"
#include "world/items/ItemTable.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/social/Tqo_PlayerManager.h"

namespace home_furnishing_messages {

using TTriple = std::array<uint8_t, 3>;

constexpr size_t kPositions = TROV_KBuildingNPC::kRecords;  // furniture positions 1..120
constexpr int32_t kCategories = 22;
constexpr uint16_t kFirstTooLargeKind = 256;
constexpr size_t kStoreEntries = 77;
constexpr size_t kContentRecords = home_storage::kPlaces;  // 5 x 8 cells
constexpr size_t kPermitNames = 101;
// A stored or taken item's notice is a short text.
constexpr size_t kItemNoticeBytes = 78;

bool OwnMap(uint16_t map) { return SceneCtrl && SceneCtrl->MapNumber == map; }

std::vector<TTriple> TriplesFrom(const TPayloadReader& r, size_t offset) {
  std::vector<TTriple> out;
  r.ForEachRecord(offset, 3, [&](const TPayloadReader& t) { out.push_back({t.Byte(0), t.Byte(1), t.Byte(2)}); });
  return out;
}

// A furniture position of a message: 1..120, else the message is dropped.
size_t PositionAt(const TPayloadReader& r, size_t offset, const char* what) {
  const size_t position = r.Byte(offset);
  if (position < 1 || position > kPositions) throw TProtocolError(std::string(what) + ": a position outside 1-120");
  return position;
}

// The furniture kind at a position of the current slot (0 without a home).
int32_t KindAt(size_t position) {
  if (!ROV_KBuildingNPC) return 0;
  const uint16_t kind = ROV_KBuildingNPC->Current()[position - 1].Kind;
  if (kind >= kFirstTooLargeKind) throw TProtocolError("opcode 187: a furniture kind of 256 or above");
  return kind;
}

bool IsCabinet(int32_t kind) { return kind >= 1 && kind <= 8; }
bool IsBookcase(int32_t kind) { return kind >= 9 && kind <= 16; }

std::string PlayerNameOf(int32_t id) {
  const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerOfId(id) : nullptr;
  return player ? player->Name() : std::string();
}

// The names after `offset`: length-prefixed to the end; at most 101 are
// kept, the rest skipped. A cut name drops the message.
std::vector<std::string> NamesFrom(const TPayloadReader& r, size_t offset, const char* what) {
  std::vector<std::string> names;
  size_t at = offset;
  while (at < r.Size()) {
    const size_t length = r.Byte(at);
    if (!r.Has(at + 1, length)) throw TProtocolError(std::string(what) + ": a name is cut");
    if (names.size() < kPermitNames) names.push_back(r.Rest(at + 1).substr(0, length));
    at += 1 + length;
  }
  return names;
}

void StartOfEditing(const TPayloadReader& r) {
  if (!r.Has(4, 1)) throw TProtocolError("opcode 187/1: no stock count");
  const size_t pairs = r.Byte(4);
  if (!r.Has(5, pairs * 3)) throw TProtocolError("opcode 187/1: a stock record is cut");
  std::vector<std::pair<int32_t, int32_t>> stock;
  for (size_t n = 0; n < pairs; ++n) {
    const int32_t category = r.Byte(5 + 3 * n);
    if (category < 1 || category > kCategories) throw TProtocolError("opcode 187/1: a category outside 1-22");
    stock.emplace_back(category, r.Word(6 + 3 * n));
  }
  // The furniture list: positions checked (and their kinds) before anything
  // changes, so a bad record drops the message whole.
  const std::vector<TTriple> holding = TriplesFrom(r, 5 + pairs * 3);
  for (const TTriple& t : holding) {
    if (t[0] < 1 || t[0] > kPositions) throw TProtocolError("opcode 187/1: a position outside 1-120");
    KindAt(t[0]);
  }
  if (ROV_KDraw) ROV_KDraw->StartEditing(stock, holding);
}

void OnDecorationMode(const TPayloadReader& r) {
  if (!r.Has(1, 3)) throw TProtocolError("opcode 187/1: no map or mode");
  if (!OwnMap(r.Word(1))) return;
  switch (r.Byte(3)) {
    case 1:
      StartOfEditing(r);
      break;
    case 2: {
      if (!r.Has(4, 4)) throw TProtocolError("opcode 187/1: no player id");
      const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerOfId(r.Int32(4)) : nullptr;
      if (player) Notice(player->Name() + "正在布置家");
      if (SceneCtrl) SceneCtrl->SceneMode = kHomeViewMode;
      break;
    }
    case 3:
      Notice("您并非屋主及租主,无权布置");
      break;
    default:
      break;
  }
}

void OnLayoutResult(const TPayloadReader& r) {
  if (!r.Has(1, 1)) throw TProtocolError("opcode 187/2: no result");
  if (r.Byte(1) == 1) {
    Notice("布置玩家的家成功");
    if (ROV_KBuildingNPC) ROV_KBuildingNPC->AcceptLayout();
  } else if (r.Byte(1) == 2) {
    Notice("布置玩家的家失败");
  }
}

void OnHomeLayout(const TPayloadReader& r) {
  if (!r.Has(1, 2)) throw TProtocolError("opcode 187/3: no size kind or instalments");
  if (mek_homeHandle) mek_homeHandle->InstalmentsLeft = r.Byte(2);
  if (ROV_KBuildingNPC) ROV_KBuildingNPC->ApplyLayout(r.Byte(1), TriplesFrom(r, 3));
}

void OnHomeStore(const TPayloadReader& r) {
  if (!r.Has(1, 2)) throw TProtocolError("opcode 187/4: no map");
  if (!OwnMap(r.Word(1))) return;
  std::vector<std::pair<uint16_t, uint16_t>> rows;
  r.ForEachRecord(3, 3, [&](const TPayloadReader& p) {
    if (rows.size() < kStoreEntries) rows.emplace_back(p.Byte(0), p.Word(1));
  });
  HousingWindowHooks.ShowStorage(rows);
}

void OnOpenFurniture(const TPayloadReader& r) {
  const size_t position = PositionAt(r, 1, "opcode 187/5");
  switch (r.Byte(2)) {
    case 1: {
      const int32_t kind = KindAt(position);
      StageStorage.CurrentFurnishing = static_cast<int32_t>(position);
      if (IsCabinet(kind)) OpenPlayerBox();
      else if (IsBookcase(kind)) OpenPlayerBook();
      break;
    }
    case 2:
      Notice(PlayerNameOf(r.Int32(3)) + "正在使用此家俱");
      break;
    case 3:
      Notice("您无权使用此柜");
      break;
    default:
      break;
  }
}

// Record k of the contents goes to the k-th place of the handle's fill
// order: the five places of the first line, then the next line.
template <typename Handle>
void FillContents(Handle& handle, const std::vector<THomeStoragePlace>& cells) {
  for (size_t k = 0; k < cells.size(); ++k) {
    handle.Places[k % home_storage::kColumns][k / home_storage::kColumns] = cells[k];
    ++handle.ItemCount;
  }
}

void OnFurnitureContents(const TPayloadReader& r) {
  const size_t position = PositionAt(r, 1, "opcode 187/6");
  std::vector<THomeStoragePlace> cells;
  r.ForEachRecord(2, 5, [&](const TPayloadReader& c) {
    if (cells.size() < kContentRecords) cells.push_back({c.Word(0), c.Word(2), c.Byte(4), 0});
  });
  const int32_t kind = KindAt(position);
  if (IsCabinet(kind)) {
    if (PlayerBoxItemForm) PlayerBoxItemForm->SetCabinetKind(kind <= 4 ? 2 : 1);
    if (PlayerBoxHandle) FillContents(*PlayerBoxHandle, cells);
  } else if (IsBookcase(kind)) {
    if (PlayerBookItemForm) PlayerBookItemForm->SetCaseKind(kind <= 12 ? 2 : 1);
    if (PlayerBookHandle) FillContents(*PlayerBookHandle, cells);
  }
}

void OnItemStored(const TPayloadReader& r) {
  PositionAt(r, 1, "opcode 187/7");
  if (r.Size() == 2) return;
  const uint16_t item = r.Word(2);
  r.Word(4);
  if (PlayerBookHandle) --PlayerBookHandle->SecondCount;
  Notice(CutTextAt("您已经成功存入" + ItemNameOf(item), kItemNoticeBytes));
}

void OnItemTaken(const TPayloadReader& r) {
  const size_t position = PositionAt(r, 1, "opcode 187/8");
  const uint16_t item = r.Word(2), value = r.Word(4);
  const uint8_t key = r.Byte(6);
  const int32_t kind = KindAt(position);
  if (IsCabinet(kind) && PlayerBoxHandle && PlayerBoxHandle->ItemCount > 0) {
    --PlayerBoxHandle->ItemCount;
  } else if (IsBookcase(kind) && PlayerBookHandle && PlayerBookHandle->ItemCount > 0) {
    --PlayerBookHandle->ItemCount;
    PlayerBookHandle->AddManual(item, value, 0, key);
  }
  Notice(CutTextAt("您已经成功提出" + ItemNameOf(item), kItemNoticeBytes));
}

void OnFurniturePermits(const TPayloadReader& r) {
  const size_t position = PositionAt(r, 1, "opcode 187/9");
  const uint8_t organisation = r.Byte(2);
  // Decoded whole before the window changes: a cut list shows nothing.
  const std::vector<std::string> names = NamesFrom(r, 3, "opcode 187/9");
  const int32_t kind = KindAt(position);
  FillPermitList(organisation, names, kind >= 1 && kind <= 24);
}

// 10 and 11: the names granted or withdrawn, one after another.
void OnPermitNamesResult(const TPayloadReader& r, const char* lead, const char* what) {
  PositionAt(r, 1, what);
  r.Byte(2);
  std::string text = lead;
  for (const std::string& name : NamesFrom(r, 3, what)) text += name;
  Notice(text + "成功");
}

void OnOrgPermitResult(const TPayloadReader& r) {
  r.Byte(1);
  const uint8_t result = r.Byte(2);
  if (result == 1) Notice("授权给组织使用此家俱成功");
  else if (result == 2) Notice("授权给组织使用此家俱失败");
}

void OnOrgPermitWithdrawn(const TPayloadReader& r) {
  r.Byte(1);
  Notice("取消授权给组织使用此家俱成功");
}

// 14-19: place name + plot number (+ " 号") + the text (+ the days left).
void OnTaxNotice(const TPayloadReader& r, const char* text, bool withMark, bool withDays) {
  const uint16_t map = r.Word(1);
  const uint8_t plot = r.Byte(3);
  std::string notice = StreetPlaceName(map) + std::to_string(plot);
  if (withMark) notice += " 号";
  notice += text;
  if (withDays) notice += std::string(" 还剩") + std::to_string(r.Byte(4)) + " 天到期";
  Notice(notice);
}

}  // namespace home_furnishing_messages

void OnHomeFurnishing(const std::string& payload) {
  using namespace home_furnishing_messages;
  const TPayloadReader r(payload);
  if (r.Size() == 0) return;
  switch (r.SubCode()) {
    case 1: OnDecorationMode(r); break;
    case 2: OnLayoutResult(r); break;
    case 3: OnHomeLayout(r); break;
    case 4: OnHomeStore(r); break;
    case 5: OnOpenFurniture(r); break;
    case 6: OnFurnitureContents(r); break;
    case 7: OnItemStored(r); break;
    case 8: OnItemTaken(r); break;
    case 9: OnFurniturePermits(r); break;
    case 10: OnPermitNamesResult(r, "授权给", "opcode 187/10"); break;
    case 11: OnPermitNamesResult(r, "取消授权给", "opcode 187/11"); break;
    case 12: OnOrgPermitResult(r); break;
    case 13: OnOrgPermitWithdrawn(r); break;
    case 14: OnTaxNotice(r, "  此地请赶快缴交地税,", true, true); break;
    case 15: OnTaxNotice(r, "  此屋请赶快缴交房税,", true, true); break;
    case 16: OnTaxNotice(r, "  此屋请赶快缴交房贷,", true, true); break;
    case 17: OnTaxNotice(r, "  因为地税没缴,地被没收", true, false); break;
    case 18: OnTaxNotice(r, "  因为房税没缴,地和房子被没收", false, false); break;
    case 19: OnTaxNotice(r, "  因为房贷没缴,地和房子被没收", false, false); break;
    case 20: SendHomeFurnishingCheckAnswer(); break;
    default: break;
  }
}

#include "handlers/housing/HousingMessages.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "battle/model/TVH.h"
#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "scene/TROV_KDraw.h"
#include "scene/TZil_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/housing/Tmek_PermitFriListForm.h"
#include "world/housing/HousingWindowHooks.h"
#include "world/housing/Tmek_homeHandle.h"

namespace {

using TEntry = std::array<uint8_t, Tmek_homeHandle::kStreetEntryBytes>;
constexpr size_t kEntryBytes = Tmek_homeHandle::kStreetEntryBytes;

TEntry EntryAt(const std::string& fields, size_t offset) {
  TEntry e{};
  std::memcpy(e.data(), fields.data() + offset, kEntryBytes);
  return e;
}

bool BattleRuns() { return VH && VH->InBattle(); }

}  // namespace

void LoadOwnedPlots(const std::string& fields) {
  if (fields.size() < 2) throw TProtocolError("opcode 188/16: no street");
  if (!mek_homeHandle) return;
  TPayloadReader r(fields);
  const int16_t street = static_cast<int16_t>(r.Word(0));
  // Whole records only: a cut last record is not one.
  const size_t count = (fields.size() - 2) / kEntryBytes;
  const size_t kept = std::min(count, Tmek_homeHandle::kMaxStreetRecords);
  std::vector<TEntry> entries;
  entries.reserve(kept);
  for (size_t n = 0; n < kept; ++n) entries.push_back(EntryAt(fields, 2 + n * kEntryBytes));
  mek_homeHandle->ReplaceStreetList(street, entries);
  mek_homeHandle->PlaceLabels();
  mek_homeHandle->PlaceSignboards();
  if (count > kept) throw TProtocolError("opcode 188/16: more than 255 records, the first 255 kept");
}

void UpdateOwnedPlot(const std::string& fields) {
  if (fields.size() < 2 + kEntryBytes) throw TProtocolError("opcode 188/34: the record is cut");
  if (!mek_homeHandle) return;
  TPayloadReader r(fields);
  mek_homeHandle->MergeStreetEntry(static_cast<int16_t>(r.Word(0)), EntryAt(fields, 2));
  mek_homeHandle->PlaceLabels();
  mek_homeHandle->PlaceSignboards();
}

void OnOwnHousesForTax(const std::string& fields) {
  constexpr size_t kOwnEntryBytes = 4;
  if (fields.size() % kOwnEntryBytes != 0) throw TProtocolError("opcode 188/31: an entry is cut");
  if (!mek_homeHandle) return;
  Tmek_homeHandle& homes = *mek_homeHandle;
  TPayloadReader r(fields);
  std::vector<Tmek_homeHandle::TOwnPlotEntry> entries;
  for (size_t at = 0; at + kOwnEntryBytes <= fields.size() && entries.size() < Tmek_homeHandle::kOwnPlotCount;
       at += kOwnEntryBytes)
    entries.push_back({static_cast<int16_t>(r.Word(at)), r.Byte(at + 2), r.Byte(at + 3)});
  homes.ReplaceOwnPlots(entries);
  // A seventh house ends the message with the six stored.
  if (fields.size() / kOwnEntryBytes > Tmek_homeHandle::kOwnPlotCount)
    throw TProtocolError("opcode 188/31: a seventh house");
  homes.MenuKind = 4;
  const bool asked = homes.ListOpensTaxMenu != 0;
  if (homes.OwnPlotsHaveHouse()) {
    if (!asked) return;
    homes.ListOpensTaxMenu = 0;
    HousingWindowHooks.ShowChoiceMenu();
    return;
  }
  if (asked) {
    if (CommandForm) CommandForm->HomeFlag = 0;
    Notice("目前你没有任何房子 无法使用此指令");
    homes.ListOpensTaxMenu = 0;
  }
  HousingWindowHooks.FreeChoiceMenu();
}

std::vector<std::string> DecodePermitNames(const std::string& fields, size_t offset) {
  std::vector<std::string> names;
  size_t at = offset;
  while (at < fields.size()) {
    const size_t length = static_cast<uint8_t>(fields[at]);
    if (fields.size() - at - 1 < length) throw TProtocolError("a permitted name runs past the message");
    names.push_back(fields.substr(at + 1, length));
    at += 1 + length;
  }
  return names;
}

void OnPermitList(const std::string& fields) {
  if (fields.size() < 3) throw TProtocolError("opcode 188/7: no flag");
  // Decoded whole before the window changes: a cut list shows nothing.
  const std::vector<std::string> names = DecodePermitNames(fields, 3);
  FillPermitList(static_cast<uint8_t>(fields[2]), names, true);
}

void OnDoorChanged(const std::string& fields) {
  TPayloadReader r(fields);
  if (!r.Has(2, 1)) throw TProtocolError("opcode 188/10: no door state");
  if (!mek_homeHandle || !SceneCtrl) return;
  Tmek_homeHandle& homes = *mek_homeHandle;
  const uint8_t state = r.Byte(2);
  const uint16_t map = SceneCtrl->MapNumber;
  const bool groundFloor = map % 2 == 1;
  // The record of the current map itself: the list may have changed since
  // the current house was loaded, so its record number is not trusted.
  for (Rmek_EmptySpace& house : homes.StreetList) {
    if (static_cast<uint16_t>(house.groundFloorMap) != map && static_cast<uint16_t>(house.upperFloorMap) != map) continue;
    (groundFloor ? house.groundFloorDoorState : house.upperFloorDoorState) = state;
    break;
  }
  static constexpr const char* kNotices[2][2] = {{"你已经把1楼房子的门打开", "你已经把1楼房子的门关闭"},
                                                 {"你已经把2楼房子的门打开", "你已经把2楼房子的门关闭"}};
  if (state == 1 || state == 2) Notice(kNotices[groundFloor ? 0 : 1][state - 1]);
  homes.LoadCurrentHouse();
  if (ROV_KDraw) ROV_KDraw->DoorState = homes.CurrentUpperDoor;
}

void OnHouseTaxResult(const std::string& fields) {
  TPayloadReader r(fields);
  const uint8_t result = r.Byte(2);
  const uint8_t left = r.Byte(3);
  // The count is taken whatever the result.
  if (mek_homeHandle) mek_homeHandle->InstalmentsLeft = left;
  switch (result) {
    case 0: Notice("你的房税贷已成功缴纳贷款期数剩" + std::to_string(left) + "期"); break;
    case 1: Notice("你不是屋主 交易失败"); break;
    case 2: Notice("你的金钱不足, 缴税失败"); break;
    case 3: Notice(" 无法提前付款 交易失败"); break;
    case 4: Notice("已经付清"); break;
    default: Notice(""); break;
  }
}

void OnRentOffer(const std::string& fields) {
  TPayloadReader r(fields);
  if (!r.Has(0, 10)) throw TProtocolError("opcode 188/11: the offer is cut");
  if (BattleRuns() || !mek_homeHandle) return;
  mek_homeHandle->OfferKind = 0;
  HousingWindowHooks.ShowOffer(r.Word(0), r.Int32(2), 0, r.Int32(6));
}

void OnLandSaleOffer(const std::string& fields) {
  TPayloadReader r(fields);
  if (!r.Has(0, 11)) throw TProtocolError("opcode 188/35: the offer is cut");
  if (BattleRuns() || !mek_homeHandle) return;
  mek_homeHandle->OfferKind = 1;
  HousingWindowHooks.ShowOffer(r.Word(0), r.Int32(3), r.Byte(2), r.Int32(7));
}

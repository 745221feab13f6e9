#include "world/housing/Tmek_homeHandle.h"

#include <algorithm>
#include <string>

#include "core/FileLog.h"
#include "ui/DoubleByteText.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TROV_KDraw.h"
#include "scene/TZil_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "world/housing/HousingWindowHooks.h"
#include "world/pets/MercenaryWindowHooks.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

Tmek_homeHandle* mek_homeHandle = nullptr;

namespace {

constexpr uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0;

uint16_t CurrentMap() { return SceneCtrl ? SceneCtrl->MapNumber : 0; }

int32_t LittleInt32(const uint8_t* b) {
  return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                              static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
}

// The street and door of a house map: t = (m mod 20000) div 1000 names the
// kind (3 village, 4 town), the hundreds digit the street of that kind, the
// last two digits the floor of the door.
struct TDecodedHouse {
  bool known = false;  // t is 3 or 4
  uint16_t street = 0;
  uint8_t door = 0;
};

TDecodedHouse DecodeHouse(uint16_t map) {
  const uint32_t r = map % 20000u;
  const uint32_t t = r / 1000u;
  TDecodedHouse d;
  d.door = static_cast<uint8_t>((r % 100u + 1u) / 2u);
  if (t != 3 && t != 4) return d;
  d.known = true;
  d.street = static_cast<uint16_t>((t == 3 ? 21000u : 22000u) + (r % 1000u) / 100u);
  return d;
}

bool HoldsMap(const Rmek_EmptySpace& r, uint16_t map) {
  return static_cast<uint16_t>(r.groundFloorMap) == map || static_cast<uint16_t>(r.upperFloorMap) == map;
}

// The building kind of a furnishing's kind code; 0 for a code that keeps
// the previous kind (0 and above 77).
int32_t BuildingKindOfCode(int32_t code) {
  if (code >= 1 && code <= 72) return (code - 1) / 4 + 1;
  if (code == 73 || code == 74) return 19;
  if (code >= 75 && code <= 77) return code - 55;
  return 0;
}

}  // namespace

Tmek_homeHandle::Tmek_homeHandle() { ResetSelection(); }

void Tmek_homeHandle::ResetSelection() {
  SelectedTable = 0;
  SelectedPlot = 0;
  SelectedOwnerId = 0;
  SelectedHasHouse = 0;
}

// --- Clicks -------------------------------------------------------------------------

void Tmek_homeHandle::ClickPlot(int32_t x, int32_t y) {
  SelectedPlot = 0;
  SelectedStreet = 0;
  SelectedTable = 0;
  const uint16_t map = CurrentMap();
  const auto& plots = EmptySpaceTable();
  for (size_t n = 0; n < plots.size(); ++n) {
    const Rmek_EmptySpace& p = plots[n];
    const PlotRect& a = p.clickArea;
    if (static_cast<uint16_t>(p.street) != map) continue;
    if (x < a.left || x >= a.right || y < a.top || y >= a.bottom) continue;
    SelectedTable = static_cast<int32_t>(n + 1);
    SelectedPlot = p.plotNumber;
    SelectedStreet = p.street;
    ClickConsumed = 1;
    break;
  }
  if (SelectedPlot != 0) OpenPlotMenu();
}

void Tmek_homeHandle::OpenPlotMenu() {
  if (!FindOwnedPlot()) {
    if (MsgSender) MsgSender->SendHomeCommand();
    AskBuyPlot();
    return;
  }
  if (SelectedHasHouse) return;
  if (IsOwnId(SelectedOwnerId)) {
    MenuKind = 5;
    HousingWindowHooks.ShowChoiceMenu();
  } else {
    Notice("此空地不属于你的");
  }
}

void Tmek_homeHandle::AskBuyPlot() {
  ConfirmPurpose = 0;
  HousingWindowHooks.ShowConfirmation();
}

void Tmek_homeHandle::OpenHouseBuilding() {
  // The purchase mode starts on the first style of the selected plot's group.
  MercenaryWindowHooks.OfferHousePurchase();
  if (SceneCtrl) SceneCtrl->PopEffect();
}

bool Tmek_homeHandle::FindOwnedPlot() {
  SelectedHasHouse = 0;
  for (const Rmek_EmptySpace& r : StreetList) {
    if (r.plotNumber != SelectedPlot || r.street != SelectedStreet) continue;
    SelectedOwnerId = r.ownerId;
    SelectedHasHouse = r.houseStyle != 0;
    return true;
  }
  return false;
}

void Tmek_homeHandle::ClickBuilding(uint8_t index) {
  if (index >= TROV_KDraw::kFurnishingCount) {
    WriteErrorLog("Tmek_homeHandle.ClickBuilding: furnishing " + std::to_string(index) + " outside the home's list");
    return;
  }
  const int32_t code = ROV_KDraw ? ROV_KDraw->FurnishingKinds[index] : 0;
  if (const int32_t kind = BuildingKindOfCode(code)) BuildingKind = kind;
  ChosenFurnishing = static_cast<uint8_t>(index + 1);
  if (BuildingKind >= 1 && BuildingKind <= 4) {
    MenuKind = 3;
    HousingWindowHooks.ShowChoiceMenu();
  } else if (BuildingKind == 7 || BuildingKind == 8 || BuildingKind == 22) {
    InputPurpose = 6;
    HousingWindowHooks.ShowInputDialog();
  }
}

// --- House maps ---------------------------------------------------------------------

uint16_t Tmek_homeHandle::HouseMapNumber(int16_t street, uint8_t door) {
  const uint32_t d = door >= 1 && door <= 23 ? door : 1;
  const uint16_t s = static_cast<uint16_t>(street);
  const uint32_t t = (s % 20000u) / 1000u;
  uint32_t base = 0;
  if (t == 1) base = (s - 21000u) * 100u + 23000u;
  else if (t == 2) base = (s - 22000u) * 100u + 24000u;
  return static_cast<uint16_t>(base + 2u * d - 1u);
}

void Tmek_homeHandle::DecodeHouseMap(uint16_t map) {
  const TDecodedHouse d = DecodeHouse(map);
  if (d.known) CurrentStreet = d.street;
  CurrentPlot = d.door;
}

uint8_t Tmek_homeHandle::FloorInfo(uint16_t map) const {
  for (const Rmek_EmptySpace& r : StreetList)
    if (static_cast<uint16_t>(r.groundFloorMap) == map) return r.upperFloorDoorState;
  return 0;
}

void Tmek_homeHandle::LocateHouseDoor(uint16_t map) {
  if (map % 2 == 0) return;
  const TDecodedHouse d = DecodeHouse(map);
  const uint16_t street = d.known ? d.street : 0;
  uint8_t style = 0;
  for (const Rmek_EmptySpace& r : StreetList) {
    if (static_cast<uint16_t>(r.street) == street && r.plotNumber == d.door) {
      style = r.houseStyle;
      break;
    }
  }
  struct TLayout {
    uint8_t first, last, kind, variant;
  };
  static constexpr TLayout kLayouts[] = {{1, 2, 1, 1},   {3, 6, 4, 1},   {7, 8, 1, 2},   {9, 11, 4, 2},
                                         {12, 13, 5, 1}, {14, 16, 7, 1}, {17, 18, 5, 2}, {19, 20, 7, 2}};
  for (const TLayout& l : kLayouts) {
    if (style >= l.first && style <= l.last) {
      LayoutKind = l.kind;
      LayoutVariant = l.variant;
      break;
    }
  }
  DoorStreet = street;
  // An odd map whose last two digits pass 45 names a door above 23, and a
  // town has only 22: such a door keeps the point found before.
  const PlotPoint* door = HouseDoorPoint(street, d.door);
  if (!door) {
    WriteErrorLog("Tmek_homeHandle.LocateHouseDoor: map " + std::to_string(map) + " names door " +
                  std::to_string(d.door) + ", which street " + std::to_string(street) + " does not have");
    return;
  }
  DoorX = door->x;
  DoorY = door->y;
}

void Tmek_homeHandle::LoadCurrentHouse() {
  const uint16_t map = CurrentMap();
  const size_t count = std::min(StreetList.size(), kMaxStreetRecords);
  size_t n = 0;
  while (n < count && !HoldsMap(StreetList[n], map)) ++n;
  if (n == count) return;
  Rmek_EmptySpace& r = StreetList[n];
  CurrentRecord = static_cast<uint8_t>(n);
  CurrentStreet = static_cast<uint16_t>(r.street);
  CurrentPlot = r.plotNumber;
  CurrentOwnerId = r.ownerId;
  CurrentTenantId = r.tenantId;
  CurrentStyle = r.houseStyle;
  CurrentGroundDoor = r.groundFloorDoorState;
  CurrentUpperDoor = r.upperFloorDoorState;
  CurrentThirdState = r.thirdState;
  CurrentSignboard = r.signboardText;
  r.instalmentsLeft = InstalmentsLeft;
  for (const Rmek_HomeStyle& s : HomeStyleTable) {
    if (s.styleNumber != CurrentStyle) continue;
    CurrentStyleName = s.name;
    CurrentFloors = s.floors;
    CurrentTotalPrice = s.totalPrice;
    CurrentHouseTax = s.houseTax;
    CurrentLoanInstalment = s.loanInstalment;
    break;
  }
  if (const Rmek_EmptySpace* plot = FindBuiltInPlot(CurrentStreet, CurrentPlot)) CurrentAddress = plot->plotName;
}

bool Tmek_homeHandle::IsHouseMap(int32_t map) const {
  for (const Rmek_EmptySpace& r : StreetList)
    if (static_cast<uint16_t>(r.groundFloorMap) == map && r.houseStyle != 0) return true;
  return false;
}

// --- Lists --------------------------------------------------------------------------

void Tmek_homeHandle::PlaceLabels() {
  for (Rmek_EmptySpace& r : StreetList) {
    if (const Rmek_EmptySpace* plot = FindBuiltInPlot(r.street, r.plotNumber)) {
      r.labelX = plot->clickArea.left;
      r.labelY = plot->clickArea.top;
    }
  }
}

void Tmek_homeHandle::PlaceSignboards() {
  for (Rmek_EmptySpace& r : StreetList) {
    if (const PlotPoint* door = HouseDoorPoint(r.street >= 22000 ? 22000 : 21000, r.plotNumber)) {
      r.signboardX = door->x + 25;
      r.signboardY = door->y - 218;
    }
  }
}

namespace {

Rmek_EmptySpace StreetRecord(int16_t street, const std::array<uint8_t, Tmek_homeHandle::kStreetEntryBytes>& e) {
  Rmek_EmptySpace r;
  r.street = street;
  r.ownerId = LittleInt32(&e[0]);
  r.tenantId = LittleInt32(&e[4]);
  r.plotNumber = e[8];
  r.houseStyle = e[9];
  r.groundFloorDoorState = e[10];
  r.upperFloorDoorState = e[11];
  r.thirdState = e[12];  // the signboard kind, 0 none
  r.signboardText = Tmek_homeHandle::SignboardName(r.thirdState);
  // The owner name: a length byte and up to 16 bytes; a longer length is
  // cut to the room on a whole character.
  const size_t length = std::min<size_t>(e[13], Tmek_homeHandle::kSignboardBytes);
  r.ownerName = CutText(std::string_view(reinterpret_cast<const char*>(&e[14]), length), length);
  r.groundFloorMap = static_cast<int16_t>(Tmek_homeHandle::HouseMapNumber(street, r.plotNumber));
  r.upperFloorMap = static_cast<int16_t>(static_cast<uint16_t>(r.groundFloorMap) + 1u);
  return r;
}

}  // namespace

void Tmek_homeHandle::ReplaceStreetList(int16_t street,
                                        const std::vector<std::array<uint8_t, kStreetEntryBytes>>& entries) {
  size_t count = entries.size();
  if (count > kMaxStreetRecords) {
    WriteErrorLog("Tmek_homeHandle.ReplaceStreetList: " + std::to_string(count) + " entries for street " +
                  std::to_string(street) + ", the " + std::to_string(count - kMaxStreetRecords) +
                  " past 255 dropped");
    count = kMaxStreetRecords;
  }
  StreetList.clear();
  StreetEntries.assign(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(count));
  for (size_t n = 0; n < count; ++n) StreetList.push_back(StreetRecord(street, entries[n]));
}

void Tmek_homeHandle::MergeStreetEntry(int16_t street, const std::array<uint8_t, kStreetEntryBytes>& entry) {
  Rmek_EmptySpace record = StreetRecord(street, entry);
  StreetEntries.resize(StreetList.size());
  // A new entry keeps the owner name without its first byte (the next full
  // list brings it whole).
  auto newEntry = [&record] {
    Rmek_EmptySpace created = record;
    created.ownerName = created.ownerName.empty() ? std::string() : created.ownerName.substr(1);
    return created;
  };
  if (StreetList.empty()) {
    StreetList.push_back(newEntry());
    StreetEntries.push_back(entry);
    return;
  }
  // Plots match by their number alone: the list holds one street.
  bool matched = false;
  for (size_t n = 0; n < StreetList.size();) {
    if (StreetList[n].plotNumber != record.plotNumber) {
      ++n;
      continue;
    }
    matched = true;
    if (record.ownerId == 0) {
      StreetList.erase(StreetList.begin() + static_cast<std::ptrdiff_t>(n));
      StreetEntries.erase(StreetEntries.begin() + static_cast<std::ptrdiff_t>(n));
      continue;
    }
    StreetList[n] = record;
    StreetEntries[n] = entry;
    ++n;
  }
  if (matched || record.ownerId == 0) return;
  if (StreetList.size() >= kMaxStreetRecords) {
    WriteErrorLog("Tmek_homeHandle.MergeStreetEntry: the street list is full, plot " +
                  std::to_string(record.plotNumber) + " of street " + std::to_string(street) + " dropped");
    return;
  }
  StreetList.push_back(newEntry());
  StreetEntries.push_back(entry);
}

void Tmek_homeHandle::ReplaceOwnPlots(const std::vector<TOwnPlotEntry>& entries) {
  OwnPlots = {};
  if (entries.size() > kOwnPlotCount)
    WriteErrorLog("Tmek_homeHandle.ReplaceOwnPlots: " + std::to_string(entries.size()) +
                  " own plots, those past six dropped");
  const size_t count = std::min(entries.size(), kOwnPlotCount);
  for (size_t n = 0; n < count; ++n) {
    Rmek_EmptySpace& r = OwnPlots[n];
    r.street = entries[n].Street;
    r.plotNumber = entries[n].Plot;
    r.houseStyle = entries[n].Style;
    r.groundFloorMap = static_cast<int16_t>(HouseMapNumber(r.street, r.plotNumber));
    r.upperFloorMap = static_cast<int16_t>(static_cast<uint16_t>(r.groundFloorMap) + 1u);
  }
}

void Tmek_homeHandle::MarkRented(uint16_t map, int32_t tenant) {
  for (Rmek_EmptySpace& r : StreetList) {
    if (!HoldsMap(r, map)) continue;
    r.tenantId = tenant;
    r.instalmentsLeft = 0;
  }
}

bool Tmek_homeHandle::OwnPlotsFull() const {
  return std::count_if(OwnPlots.begin(), OwnPlots.end(), [](const Rmek_EmptySpace& r) { return r.plotNumber != 0; }) >= 3;
}

bool Tmek_homeHandle::OwnPlotsHaveHouse() const {
  return std::any_of(OwnPlots.begin(), OwnPlots.end(),
                     [](const Rmek_EmptySpace& r) { return r.plotNumber != 0 && r.houseStyle != 0; });
}

std::string Tmek_homeHandle::SignboardName(uint8_t kind) {
  static constexpr const char* kNames[6] = {"门派招牌", "武器店招牌", "杂货店招牌", "防具店招牌", "木工所招牌", "食堂招牌"};
  return kind >= 1 && kind <= 6 ? kNames[kind - 1] : "";
}

bool Tmek_homeHandle::IsOwnId(int32_t id) {
  const Tqo_Man* own = OwnMan();
  return own && own->Id == id;
}

// --- Labels -------------------------------------------------------------------------

void Tmek_homeHandle::DrawSoldLabels(int32_t viewLeft, int32_t viewTop) const {
  const size_t count = std::min(StreetList.size(), kMaxStreetRecords);
  for (size_t n = 0; n < count; ++n) {
    const Rmek_EmptySpace& r = StreetList[n];
    if (r.houseStyle != 0) continue;
    DrawSink().Text(r.labelX + 30 - viewLeft, r.labelY + 20 - viewTop, "此空地已售出", 18, 168, 0, kWhite, false);
  }
}

void Tmek_homeHandle::DrawSignboards(int32_t viewLeft, int32_t viewTop) const {
  const size_t count = std::min(StreetList.size(), kMaxStreetRecords);
  for (size_t n = 0; n < count; ++n) {
    const Rmek_EmptySpace& r = StreetList[n];
    if (r.signboardText.empty()) continue;
    DrawSink().Text(r.signboardX - viewLeft, r.signboardY - viewTop, r.signboardText, 20, 16, 0, kYellow, false);
  }
}

void Tmek_homeHandle::DrawPlotLabels(int32_t viewLeft, int32_t viewTop) {
  const size_t count = std::min(StreetList.size(), kMaxStreetRecords);
  size_t n = 0;
  while (n < count && StreetList[n].groundFloorMap != HoveredHouseMap) ++n;
  if (n == count) return;
  Rmek_EmptySpace& r = StreetList[n];
  const bool house = r.houseStyle != 0;
  std::string label;
  if (const Tqo_Player* owner = PlayerManager ? PlayerManager->PlayerOfId(r.ownerId) : nullptr) {
    r.ownerName = owner->Name();
    label = r.ownerName + (house ? "的家" : "的空地");
  } else {
    r.ownerName = house ? "主人不在家" : "";
    label = r.ownerName;
  }
  const Rmek_EmptySpace* plot = FindBuiltInPlot(r.street, r.plotNumber);
  const std::string address = plot ? plot->plotName : std::string();
  const int32_t x = r.labelX + 30 - viewLeft, y = r.labelY - viewTop;
  TMapDrawSink& sink = DrawSink();
  if (Role && Role->GmFlag) sink.TextLarge(x, y - 60, std::to_string(r.ownerId), 18, 220, 0, kYellow);
  sink.TextLarge(x, y - 30, label, 18, 220, 0, kYellow);
  sink.TextLarge(x, y, address, 18, 220, 0, kYellow);
}

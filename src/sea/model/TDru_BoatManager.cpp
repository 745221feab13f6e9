#include "sea/model/TDru_BoatManager.h"

#include "core/FileLog.h"
#include "core/NetCommon.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/SceneRequests.h"
#include "scene/Tqo_SceneCtrl.h"

TDru_BoatManager* Dru_BoatManager = nullptr;

TDru_BoatManager::TDru_BoatManager() {
  LoadShipItems();
  LoadFixedShips();
}

namespace {
// The bytes of a ship table; empty when the file is missing (a table the
// data folder does not hold) or unreadable (logged).
std::string ReadShipTable(const char* name) {
  std::string found, data;
  const platform::FoundFile file = ReadDataFile(name, found, data);
  if (file == platform::FoundFile::Unreadable) WriteErrorLog(found + ": the ship table cannot be read");
  if (file != platform::FoundFile::Read) data.clear();
  return data;
}
}  // namespace

void TDru_BoatManager::LoadShipItems() { ShipItems = ParseShipItems(ReadShipTable(kShipItemFile)); }

void TDru_BoatManager::LoadFixedShips() { FixedShipCount = ParseFixedShips(ReadShipTable(kFixedShipFile), FixedShips); }

int32_t TDru_BoatManager::IndexOfFixedShip(int32_t id) const {
  // Only the records the file gave: the zeroed rest are no ships.
  for (int32_t i = 0; i < FixedShipCount; ++i)
    if (FixedShips[static_cast<size_t>(i)].Id == id) return i;
  return -1;
}

int32_t TDru_BoatManager::IndexOfShipItem(uint8_t key) const {
  for (size_t i = ShipItems.size(); i-- > 0;)
    if (ShipItems[i].PartId == key) return static_cast<int32_t>(i);
  return -1;
}

void TDru_BoatManager::MarkOwnShipArea() {
  constexpr int32_t kHalfSide = 1000;
  ShipAreaMarked = true;
  MarkedLeft = OwnBoatX - kHalfSide;
  MarkedTop = OwnBoatY - kHalfSide;
  MarkedRight = OwnBoatX + kHalfSide;
  MarkedBottom = OwnBoatY + kHalfSide;
}

void TDru_BoatManager::SendShipPosition(int32_t x, int32_t y) const {
  constexpr int32_t kShipPositionSub = 46;
  RequestFamily9C(kShipPositionSub, Int16ToBytes(static_cast<uint32_t>(x)) + Int16ToBytes(static_cast<uint32_t>(y)));
}

void TDru_BoatManager::AddBoat(int32_t id, uint8_t kind, const std::string& name, int32_t x, int32_t y) {
  TBoat& b = Boats[id];
  b.Id = id;
  b.Kind = kind;
  b.Name = name;
  b.X = x;
  b.Y = y;
}

void TDru_BoatManager::AddBoat(int32_t id, uint8_t kind, uint16_t first, uint16_t second, const std::string& name,
                               int32_t x, int32_t y) {
  AddBoat(id, kind, name, x, y);
  Boats[id].FirstValue = first;
  Boats[id].SecondValue = second;
}

void TDru_BoatManager::UpdateBoat(int32_t id, uint16_t second, uint16_t first) {
  auto it = Boats.find(id);
  if (it == Boats.end()) return;
  it->second.SecondValue = second;
  it->second.FirstValue = first;
}

void TDru_BoatManager::MoveBoat(int32_t id, int32_t x, int32_t y) {
  auto it = Boats.find(id);
  if (it == Boats.end()) return;
  it->second.X = x;
  it->second.Y = y;
}

void TDru_BoatManager::UpdateBoatStatus(int32_t id, int32_t x, uint8_t mark, bool /*hit*/, uint8_t state, uint8_t /*ammo*/,
                                        uint16_t /*value*/, int32_t y) {
  auto it = Boats.find(id);
  if (it == Boats.end()) return;
  it->second.X = x;
  it->second.Y = y;
  it->second.Mark = mark;
  it->second.State = state;
}

bool TDru_BoatManager::IsNearView(int32_t x, int32_t y) const {
  constexpr int64_t kWidth = 800, kHeight = 600;
  const int64_t left = SceneCtrl ? SceneCtrl->ViewX : 0, top = SceneCtrl ? SceneCtrl->ViewY : 0;
  return x >= left - kWidth / 2 && x <= left + kWidth + kWidth / 2 && y >= top - kHeight / 2 && y <= top + kHeight + kHeight / 2;
}

void TDru_BoatManager::FireAt(uint16_t kind, uint8_t /*first*/, uint8_t /*second*/, int32_t target, int32_t y, int32_t x) {
  Shots.push_back("FireAt " + std::to_string(kind) + " " + std::to_string(target) + " " + std::to_string(x) + " " +
                  std::to_string(y));
}

void TDru_BoatManager::AddShot(int32_t kind, int32_t x, int32_t y) {
  Shots.push_back(std::to_string(kind) + " " + std::to_string(x) + " " + std::to_string(y));
}

// The coach and boat lines on arbitrary files and messages: the three line
// files "dat\CartSta.dat", "dat\CartRoot.dat" and "dat\CartPath.dat" of any
// bytes, read by a new cart manager, then cart messages (opcode 185
// sub-codes 0-11), ticks with the draw pass, scene entries, clock changes
// and look-ups. Nothing is read or written outside a table
// (AddressSanitizer), and after every step the manager keeps its rules: at
// most 100 carts, the carts held are those of the slots in use, the last
// slot in use holds a cart, every cart's line is 1..6 and its countdown is
// not negative; the line tables hold no more than their limits (200
// stations, 150 lines, 49 points a path) and their look-ups answer inside
// their ranges. A broken rule traps.
//
// Input, from the front (every field reads 0 past the end): the three
// files, each a 24-bit little-endian length and that many bytes (fewer at
// the input's end); the manager is made anew (it reads them); then steps
// until the end, each a step byte (taken modulo 5) and its fields:
//   0 a cart message: a length byte and that many payload bytes, whose
//     first byte (the sub-code) is taken modulo 12;
//   1 ticks: a byte n, then n + 1 ticks of 20 ms, each moving the carts,
//     every fourth also the draw list built around the own character and
//     drawn, with the hover label of the first cart in it;
//   2 a scene entry: the map number (16 bits); the manager is cleared;
//   3 the game clock: its step count (a byte) and a jump of 100 ms times a
//     16-bit number;
//   4 look-ups: line, code, station and stop (a byte each).
//
// The world (the headless host, a data folder, the standard dialogs, the
// scene with its world and the own character 5000 on map 1000) is made
// once; before each input the stage objects made after it end, the own
// ride, the character's place and the map view are put back and the map is
// 1000.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "media/DataFolders.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "scene/Tqo_SceneCtrl.h"
#include "world/travel/CartLines.h"
#include "world/travel/TDru_Cart.h"
#include "world/travel/TDru_CartManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace cart_lines {

constexpr int32_t kOwnId = 5000;
constexpr uint16_t kStartMap = 1000;
constexpr int32_t kStartX = 1100, kStartY = 1000;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// The map view as the world was made.
struct TWorldView {
  int32_t MapWidth = 0, MapHeight = 0, ViewLeft = 0, ViewTop = 0, ViewMaxLeft = 0, ViewMaxTop = 0;
};
TWorldView& WorldView() {
  static TWorldView view;
  return view;
}

void MakeWorld() {
  platform::SetClock(&FuzzClock());
  platform::InitHost(platform::BackendKind::Headless);
  MakeFuzzDataFolder("cart_lines");
  platform::CreateDirectories(DataPath("dat"));
  MakeFuzzDialogWorld(kOwnId);
  WorldView() = {MapCtrl->MapWidth, MapCtrl->MapHeight, MapCtrl->ViewLeft,
                 MapCtrl->ViewTop,  MapCtrl->ViewMaxLeft, MapCtrl->ViewMaxTop};
  StageMark() = StageLifetime().Mark();
}

void ResetWorld() {
  DropStandardDialogQuestions();
  StageLifetime().EndAfter(StageMark());
  ResetFuzzWindowManager();
  SceneCtrl->MapNumber = kStartMap;
  Role->CoachId = 0;
  qo_Mans->MyRole->CartLink = 0;
  qo_Mans->MyRole->PlaceAt(kStartX, kStartY, 4);
  // A boat's inside view changes the map's size and the view: the world's
  // values again, so an input runs the same whatever ran before it.
  MapCtrl->ClearDrawList();
  MapCtrl->SetMapSize(WorldView().MapWidth, WorldView().MapHeight);
  MapCtrl->ViewLeft = WorldView().ViewLeft;
  MapCtrl->ViewTop = WorldView().ViewTop;
  MapCtrl->ViewMaxLeft = WorldView().ViewMaxLeft;
  MapCtrl->ViewMaxTop = WorldView().ViewMaxTop;
}

std::string File(TFuzzInput& in) {
  const size_t length = in.U8() | static_cast<size_t>(in.U8()) << 8 | static_cast<size_t>(in.U8()) << 16;
  return FuzzBytes(in, length);
}

void CheckTables(const TCartLineTables& t) {
  Check(t.Stations.size() <= static_cast<size_t>(kMaxCartStations));
  Check(t.Lines.size() <= static_cast<size_t>(kMaxCartLines));
  for (int32_t line = 1; line <= kCartLineCount; ++line) {
    Check(t.StopCountOf(line) >= 0 && t.StopCountOf(line) <= kLineStopSlots);
    Check(t.LegCountOf(line) >= 0 && t.LegCountOf(line) <= kLineLegSlots);
    for (int32_t slot = 1; slot <= LinePathSlotCount(line); ++slot)
      Check(t.PathOfSlot(line, slot)->size() <= static_cast<size_t>(kMaxCartPathPoints));
  }
}

void CheckManager() {
  const TDru_CartManager& m = *Dru_CartManager;
  Check(m.SlotsInUse() >= 0 && m.SlotsInUse() <= TDru_CartManager::kSlots);
  Check(m.CartCount() >= 0 && m.CartCount() <= m.SlotsInUse());
  Check(m.SlotsInUse() == 0 || m.CartAt(m.SlotsInUse() - 1) != nullptr);
  Check(m.CartAt(-1) == nullptr && m.CartAt(m.SlotsInUse()) == nullptr);
  int32_t held = 0;
  for (int32_t slot = 0; slot < m.SlotsInUse(); ++slot)
    if (const TDru_Cart* cart = m.CartAt(slot)) {
      ++held;
      Check(cart->Line >= 1 && cart->Line <= kCartLineCount);
      Check(cart->CartId / 100 == cart->Line && cart->CartId % 100 == cart->RunNumber);
      Check(cart->DepartureCountdown >= 0);
      Check(cart->Frame < cart->FrameCount);
      Check(m.IndexOfCart(cart->CartId) >= 0);
    }
  Check(held == m.CartCount());
}

void LookUp(TFuzzInput& in) {
  const TCartLineTables& t = Dru_CartManager->Lines;
  const uint8_t line = in.U8(), code = in.U8(), station = in.U8(), stop = in.U8();
  const uint16_t found = t.StationOfCode(code, line);
  Check(found == 1 || t.StationIndexOfNumber(found) >= 1);
  const int32_t index = t.StationIndexOfNumber(station);
  Check(index == -1 || (t.StationRecord(index) && t.StationRecord(index)->StationNumber == station));
  const uint8_t c = t.CodeOfStation(station, line, code);
  Check(c == 0 || (c % 2 == 1 && c <= 2 * t.StopCountOf(line) - 1));
  const int32_t leg = t.LegOfStop(line, code, stop);
  Check(leg >= 0 && leg <= t.LegCountOf(line));
  if (const CartSegment* s = StopDeparture(line, stop)) Check(t.PathOfSegment(line, s->FromNode, s->ToNode));
  if (const CartSegment* s = MapLegSegment(line, stop)) Check(t.PathOfSegment(line, s->FromNode, s->ToNode));
  int32_t x = 0, y = 0;
  BuiltInDockPosition(line, stop, x, y);
  (void)LineNames(line);
  (void)LineStopNames(line, stop);
  (void)StationNames(station);
}

void Draw() {
  const Tqo_Man& own = *qo_Mans->MyRole;
  const int32_t viewX = own.X() - 400, viewY = own.Y() - 300;
  MapCtrl->ClearDrawList();
  Dru_CartManager->AddToDrawList(*MapCtrl, viewX, viewY);
  Check(MapCtrl->DrawCount <= Dru_CartManager->CartCount());
  bool labelled = false;
  for (int32_t i = 0; i < MapCtrl->DrawCount; ++i)
    if (TMapObject* object = MapCtrl->Entry(i).Object) {
      object->DrawOnMap(viewX, viewY);
      if (!labelled && object->ClassTag() == TMapObjectClass::Cart) {
        DrawCartLabel(*static_cast<TDru_Cart*>(object), viewX, viewY);
        labelled = true;
      }
    }
  MapCtrl->ClearDrawList();
}

void Ticks(TFuzzInput& in) {
  const int32_t n = in.U8() + 1;
  for (int32_t i = 0; i < n; ++i) {
    FuzzClock().Advance(20);
    Dru_CartManager->Tick();
    if (i % 4 == 3) Draw();
  }
}

void RunInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  ResetWorld();
  TFuzzInput in(data, size);
  static const char* const kFiles[] = {kCartStationFile, kCartLineFile, kCartPathFile};
  for (const char* name : kFiles) Check(platform::WriteFileAtomic(DataPath(name), File(in)));
  std::destroy_at(Dru_CartManager);
  std::construct_at(Dru_CartManager);
  CheckTables(Dru_CartManager->Lines);
  CheckManager();
  while (in.More()) {
    switch (in.U8() % 5) {
      case 0: {
        std::string payload = FuzzBytes(in, in.U8());
        if (!payload.empty()) payload[0] = static_cast<char>(static_cast<uint8_t>(payload[0]) % 12);
        try {
          Dru_CartManager->HandleMessage(payload);
        } catch (const TProtocolError&) {
          // a malformed message is dropped
        }
        break;
      }
      case 1: Ticks(in); break;
      case 2:
        SceneCtrl->MapNumber = in.U16();
        Dru_CartManager->Clear();
        break;
      case 3: {
        ClockSteps = in.U8();
        FuzzClock().Advance(100 * static_cast<int64_t>(in.U16()));
        break;
      }
      default: LookUp(in); break;
    }
    EndFuzzStep();
    CheckManager();
  }
  Role->CoachId = 0;
}

}  // namespace cart_lines

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cart_lines::RunInput(data, size);
  return 0;
}

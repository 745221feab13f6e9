// The cart manager: the slots, the cart messages, the tick and draw list,
// and the own ride (seats, inside view, getting off).
#include "world/travel/TDru_CartManager.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ContactFiles.h"
#include "session/TControlBarState.h"
#include "session/TNoteLog.h"
#include "world/travel/CartTimetable.h"
#include "world/travel/CartWindowHooks.h"
#include "world/StandardDialogHooks.h"
#include "world/travel/TDru_Cart.h"
#include "world/children/TDru_ChildMan.h"
#include "world/children/TDru_ChildManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

TDru_CartManager* Dru_CartManager = nullptr;
TCartWindowHooks CartWindowHooks;

namespace {

constexpr size_t kMgrEntrySize = 5;  // signed 32-bit id, byte seat
constexpr int32_t kMgrBoatMapWidth = 1555, kMgrBoatMapHeight = 1023;
constexpr int32_t kMgrBoatScrollX = 755, kMgrBoatScrollY = 533;

// Interior seat positions, seat 1 first, per line class.
constexpr int16_t kMgrCoachSeats[20][2] = {{491, 314}, {551, 334}, {610, 354}, {671, 373}, {431, 334},
                                        {492, 353}, {552, 373}, {612, 393}, {371, 354}, {432, 373},
                                        {492, 394}, {552, 414}, {314, 374}, {372, 393}, {432, 414},
                                        {491, 434}, {251, 394}, {312, 413}, {373, 433}, {191, 413}};
constexpr int16_t kMgrCarriageSeats[20][2] = {{393, 353}, {431, 374}, {469, 391}, {510, 411}, {553, 430},
                                           {354, 374}, {391, 392}, {430, 413}, {471, 431}, {513, 453},
                                           {309, 391}, {350, 411}, {391, 433}, {431, 453}, {471, 473},
                                           {269, 413}, {310, 432}, {352, 451}, {230, 433}, {276, 451}};
constexpr int16_t kMgrBoatSeats[20][2] = {{610, 410},  {670, 390},  {750, 370}, {810, 350},  {870, 330},
                                       {930, 310},  {730, 550},  {790, 510}, {870, 490},  {930, 470},
                                       {990, 450},  {1050, 410}, {550, 430}, {590, 510},  {1030, 330},
                                       {1090, 350}, {650, 550},  {1130, 310}, {1190, 310}, {530, 550}};

uint32_t MgrNow() { return GameClockMs(); }

void MgrNotice(const std::string& text) {
  if (NoteLog) NoteLog->AddSystemMessage(text, 0);
}

bool MgrValidLine(int32_t line) { return line >= 1 && line <= kCartLineCount; }
bool MgrValidSeat(int32_t seat) { return seat >= 1 && seat <= TDru_Cart::kSeats; }

Tqo_Man* MgrOwn() { return qo_Mans ? qo_Mans->MyRole : nullptr; }

int32_t MgrManIndex(int32_t id) { return qo_Mans ? qo_Mans->IndexOfId(id) : -1; }
Tqo_Man* MgrManAtIndex(int32_t index) { return qo_Mans && index >= 0 ? qo_Mans->ManAt(index) : nullptr; }

void MgrChildFollows(int32_t manIndex, int32_t link) {
  if (Dru_ChildManager) Dru_ChildManager->FollowIntoCart(manIndex, link);
}

// A passenger who got off at a station stands at its alighting point (x, y),
// out of the cart, with the child that follows it.
void MgrPutDownAt(int32_t id, int32_t x, int32_t y) {
  const int32_t index = MgrManIndex(id);
  if (Tqo_Man* man = MgrManAtIndex(index)) {
    man->CartLink = 0;
    man->SetX(x);
    man->SetY(y);
    MgrChildFollows(index, 0);
  }
}

// The whole (id, seat) entries from the offset on.
struct MgrTSeatEntry {
  int32_t Id;
  int32_t Seat;
};
std::vector<MgrTSeatEntry> MgrSeatEntries(const TPayloadReader& r, size_t offset, size_t count) {
  std::vector<MgrTSeatEntry> entries;
  for (size_t i = 0, at = offset; i < count && r.Has(at, kMgrEntrySize); ++i, at += kMgrEntrySize)
    entries.push_back({r.Int32(at), r.Byte(at + 4)});
  return entries;
}
bool MgrMalformed(const MgrTSeatEntry& e) { return e.Id < 0 || !MgrValidSeat(e.Seat); }

// Where a passenger of the cart's line gets off at its station; (0, 0)
// without a record.
void MgrAlightingPoint(const TCartLineTables& tables, const TDru_Cart& cart, int32_t& x, int32_t& y) {
  x = y = 0;
  const CartStationRecord* s = tables.StationRecord(tables.StationIndexOfNumber(cart.StationNumber));
  if (!s) return;
  const bool second = cart.Line == 2 || cart.Line == 3 || cart.Line == 6;
  x = second ? s->AlightX2 : s->AlightX1;
  y = second ? s->AlightY2 : s->AlightY1;
}

uint16_t MgrHomeStation(uint8_t line) {
  if (line == 1 || line == 2) return 1;
  if (line == 3 || line == 4) return 4;
  return 14;
}

}  // namespace

TDru_CartManager::TDru_CartManager() {
  Lines.LoadStationsAndLines();
  Lines.LoadPaths();
}

TDru_CartManager::~TDru_CartManager() { Clear(); }

void TDru_CartManager::InteriorSeat(uint8_t line, int32_t seat, int32_t& x, int32_t& y) {
  x = y = 0;
  if (!MgrValidSeat(seat)) return;
  const int16_t(*table)[2] = line <= 2 ? kMgrCoachSeats : (line <= 4 ? kMgrCarriageSeats : kMgrBoatSeats);
  x = table[seat - 1][0];
  y = table[seat - 1][1];
}

const char* TDru_CartManager::InteriorScene(uint8_t line) {
  if (line == 1 || line == 2) return "0007";
  if (line == 3 || line == 4) return "61";
  return "109";
}

// --- Slots ---------------------------------------------------------------------------------------

int32_t TDru_CartManager::IndexOfCart(int32_t id) const {
  for (int32_t i = 0; i < Used; ++i)
    if (Carts[i] && Carts[i]->CartId == id) return i;
  return -1;
}

TDru_Cart* TDru_CartManager::CartAt(int32_t slot) const { return slot >= 0 && slot < Used ? Carts[slot] : nullptr; }

int32_t TDru_CartManager::SeatOccupant(int32_t slot, int32_t seat) const {
  const TDru_Cart* cart = CartAt(slot);
  return cart && MgrValidSeat(seat) ? cart->Seats[seat - 1] : 0;
}

TDru_Cart* TDru_CartManager::OwnCart() const {
  const uint16_t riding = Role ? Role->CoachId : 0;
  return riding == 0 ? nullptr : CartAt(IndexOfCart(riding));
}

int32_t TDru_CartManager::FreeSlot() const {
  if (Used == Count) return Used;
  for (int32_t i = 0; i < Used; ++i)
    if (!Carts[i]) return i;
  return Used;
}

int32_t TDru_CartManager::FindOrCreate(int32_t id) {
  int32_t slot = IndexOfCart(id);
  if (slot < 0) {
    slot = FreeSlot();
    if (slot >= kSlots) {
      WriteErrorLog("cart message ignored: the cart table is full (cart " + std::to_string(id) + ")");
      return -1;
    }
    ++Count;
    if (slot == Used) ++Used;
    Carts[slot] = new TDru_Cart();
  }
  CartSetId(*Carts[slot], id);
  CartSetLineLook(*Carts[slot], Carts[slot]->Line);
  return slot;
}

void TDru_CartManager::RemoveCart(int32_t id) {
  const int32_t slot = IndexOfCart(id);
  if (slot < 0) return;
  --Count;
  delete Carts[slot];
  Carts[slot] = nullptr;
  if (slot == Used - 1)
    while (Used > 0 && !Carts[Used - 1]) --Used;
}

void TDru_CartManager::Clear() {
  for (int32_t i = 0; i < Used; ++i) {
    delete Carts[i];
    Carts[i] = nullptr;
  }
  Count = 0;
  Used = 0;
}

// --- Tick and drawing -------------------------------------------------------------------------

void TDru_CartManager::Tick() {
  for (int32_t i = 0; i < Used; ++i)
    if (Carts[i]) CartMove(*Carts[i]);
}

void TDru_CartManager::AddToDrawList(Tqo_MapCtrl& map, int32_t viewX, int32_t viewY) {
  if (SceneCtrl && SceneCtrl->SceneMode != 0) return;
  for (int32_t i = 0; i < Used; ++i) {
    TDru_Cart* cart = Carts[i];
    if (!cart) continue;
    if (cart->X >= viewX - 150 && cart->X <= viewX + 950 && cart->Y >= viewY - 10 && cart->Y <= viewY + 640)
      map.AddToDrawList(cart, 0, cart->X, cart->Y);
  }
}

// --- Placing ----------------------------------------------------------------------------------------

void TDru_CartManager::SetStopPosition(int32_t slot, int32_t record, int32_t stop) {
  TDru_Cart* cart = CartAt(slot);
  if (!cart) return;
  const uint8_t line = cart->Line;
  int32_t x = cart->X, y = cart->Y;
  if (line == 3 || line == 4) {
    BuiltInDockPosition(line, stop, x, y);
  } else if (const CartStationRecord* s = Lines.StationRecord(record)) {
    const bool second = line == 2 || line == 6;
    x = second ? s->DockX2 : s->DockX1;
    y = second ? s->DockY2 : s->DockY1;
  }
  cart->X = x;
  cart->Y = y;
  if (const CartSegment* d = StopDeparture(line, stop)) {
    cart->FromNode = d->FromNode;
    cart->ToNode = d->ToNode;
    cart->Direction = d->Direction;
  }
}

void TDru_CartManager::PlaceCart(int32_t slot, uint8_t code) {
  TDru_Cart* cart = CartAt(slot);
  if (!cart) return;
  const uint16_t station = Lines.StationOfCode(code, cart->Line);
  if (code % 2 == 1) {
    const int32_t record = Lines.StationIndexOfNumber(station);
    if (record == -1) return;
    SetStopPosition(slot, record, code / 2 + 1);
    cart->TargetX = cart->SourceX = cart->X;
    cart->TargetY = cart->SourceY = cart->Y;
    cart->Moving = 0;
    cart->StationNumber = static_cast<uint8_t>(station);
    cart->Docked = 1;
    cart->LegStartTime = MgrNow();
    return;
  }
  cart->StationNumber = static_cast<uint8_t>(station);
  cart->Docked = 0;
  // Between two stops: where the timetable has the run at the scene's game minute.
  CartPlacementMoment at;
  at.MapNumber = SceneCtrl ? SceneCtrl->MapNumber : 0;
  at.GameMinute = SceneCtrl ? SceneCtrl->GameMinuteOfDay() : 0;
  at.Now = MgrNow();
  PlaceByTimetable(*cart, cart->Line, code, Lines, at, DistanceSum);
}

void TDru_CartManager::SetLegSegment(int32_t slot, int32_t leg) {
  TDru_Cart* cart = CartAt(slot);
  if (!cart) return;
  if (const CartSegment* s = MapLegSegment(cart->Line, leg)) {
    cart->FromNode = s->FromNode;
    cart->ToNode = s->ToNode;
    cart->Direction = s->Direction;
  }
}

void TDru_CartManager::PlaceOnMapLeg(int32_t slot) {
  TDru_Cart* cart = CartAt(slot);
  if (!cart) return;
  const CartLineRecord* record = Lines.LineRecord(cart->Line);
  if (!record) return;
  const int32_t map = SceneCtrl ? SceneCtrl->MapNumber : 0;
  const int32_t legs = Lines.LegCountOf(cart->Line);
  for (int32_t i = cart->MapLeg == 0 ? 1 : cart->MapLeg; i <= legs; ++i) {
    const LineMapLeg& leg = record->Legs[static_cast<size_t>(i - 1)];
    if (leg.MapNumber != map) continue;
    cart->X = cart->TargetX = cart->SourceX = leg.X;
    cart->Y = cart->TargetY = cart->SourceY = leg.Y;
    cart->Moving = 1;
    cart->PointCounter = 0;
    SetLegSegment(slot, i);
    if (cart->MapLeg < 255) ++cart->MapLeg;
    cart->LegStartTime = MgrNow();
    return;
  }
}

void TDru_CartManager::DockAtStation(int32_t slot, uint16_t station) {
  TDru_Cart* cart = CartAt(slot);
  if (!cart) return;
  const int32_t record = Lines.StationIndexOfNumber(station);
  if (record == -1) return;
  const uint8_t code = Lines.CodeOfStation(station, cart->Line, cart->MapLeg);
  const int32_t stop = code / 2 + 1;
  SetStopPosition(slot, record, stop);
  cart->TargetX = cart->SourceX = cart->X;
  cart->TargetY = cart->SourceY = cart->Y;
  cart->Moving = 0;
  cart->PointCounter = 0;
  cart->StationNumber = static_cast<uint8_t>(station);
  cart->Docked = 1;
  cart->MapLeg = static_cast<uint8_t>(Lines.LegOfStop(cart->Line, 0, stop));
  if (station == MgrHomeStation(cart->Line) && cart->MapLeg != 0) cart->AcceptsPassengers = 0;
}

// --- Passengers ---------------------------------------------------------------------------------

void TDru_CartManager::SeatPassenger(TDru_Cart& cart, int32_t id, int32_t seat) {
  cart.Seats[seat - 1] = id;
  const int32_t index = MgrManIndex(id);
  if (Tqo_Man* man = MgrManAtIndex(index)) {
    man->CartLink = cart.CartId;
    int32_t x = 0, y = 0;
    InteriorSeat(cart.Line, seat, x, y);
    man->SetX(x);
    man->SetY(y);
    MgrChildFollows(index, -1);
  }
}

void TDru_CartManager::UnloadAtStation(int32_t slot, const std::string& payload, size_t offset) {
  TDru_Cart* cart = CartAt(slot);
  if (!cart) return;
  int32_t ax = 0, ay = 0;
  MgrAlightingPoint(Lines, *cart, ax, ay);
  const TPayloadReader r(payload);
  const int32_t ownId = OwnCharacterId();
  for (const MgrTSeatEntry& e : MgrSeatEntries(r, offset, SIZE_MAX)) {
    if (MgrMalformed(e)) break;
    if (e.Id == ownId) {
      if (cart->IsBoat()) {
        SetBoatInsideView(2);
        if (Tqo_Man* own = MgrOwn(); own && MapCtrl) {
          MapCtrl->ViewLeft = own->X() - 400;
          MapCtrl->ViewTop = own->Y() - 300;
        }
      }
      if (Role) Role->CoachId = 0;
      CartWindowHooks.HideCartButtons();
      InsideView = 0;
      if (CartWindowHooks.BoatMenuOpen()) {
        CartWindowHooks.CloseBoatMenu();
        ControlBarHooks.ShowLater();
      }
    }
    MgrPutDownAt(e.Id, ax, ay);
    cart->Seats[e.Seat - 1] = 0;
  }
}

void TDru_CartManager::SeatPassengers(int32_t slot, const std::string& payload, size_t offset) {
  TDru_Cart* cart = CartAt(slot);
  if (!cart) return;
  const TPayloadReader r(payload);
  const int32_t ownId = OwnCharacterId();
  for (const MgrTSeatEntry& e : MgrSeatEntries(r, offset, SIZE_MAX)) {
    if (MgrMalformed(e)) break;
    if (e.Id == ownId) {
      if (Role) Role->CoachId = static_cast<uint16_t>(cart->CartId);
      if (SceneHandle) SceneHandle->LoadScene(std::string(InteriorScene(cart->Line)));
      if (cart->IsBoat() && !CartWindowHooks.BoatMenuOpen()) {
        ControlBarHooks.HideLater();
        CartWindowHooks.OpenBoatMenu();
      }
      BoardingPending = 0;
    }
    if (Tqo_Man* man = MgrManAtIndex(MgrManIndex(e.Id))) {
      man->CartLink = cart->CartId;
      TDru_ChildMan* child = Dru_ChildManager ? Dru_ChildManager->ChildOfOwner(man->Id) : nullptr;
      if (child && child->Activity == 0) child->CartLink = cart->CartId;
    }
    cart->Seats[e.Seat - 1] = e.Id;
  }
}

void TDru_CartManager::SeatPassengersInside() {
  TDru_Cart* cart = OwnCart();
  if (!cart) return;
  for (int32_t seat = 1; seat <= TDru_Cart::kSeats; ++seat) {
    const int32_t id = cart->Seats[seat - 1];
    if (id == 0) continue;
    const int32_t index = MgrManIndex(id);
    Tqo_Man* man = MgrManAtIndex(index);
    if (!man) continue;
    int32_t x = 0, y = 0;
    InteriorSeat(cart->Line, seat, x, y);
    man->SetX(x);
    man->SetY(y);
    MgrChildFollows(index, cart->CartId);
  }
}

std::string TDru_CartManager::FellowPassengers() const {
  const TDru_Cart* cart = OwnCart();
  std::string ids;
  uint8_t n = 0;
  if (cart) {
    const int32_t ownId = OwnCharacterId();
    for (int32_t id : cart->Seats) {
      if (id == 0 || id == ownId || MgrManIndex(id) < 0) continue;
      ++n;
      for (int shift = 0; shift < 32; shift += 8) ids += static_cast<char>((static_cast<uint32_t>(id) >> shift) & 0xFF);
    }
  }
  return std::string(1, static_cast<char>(n)) + ids;
}

bool TDru_CartManager::PartyMemberEscorting() const {
  if (!Role || !Role->Team.InTeam) return false;
  const int32_t n = std::min<int32_t>(std::max<int32_t>(Role->Team.MemberCount, 0), TOwnTeam::kMembers);
  for (int32_t i = 0; i < n; ++i)
    if (Role->Team.Members[static_cast<size_t>(i)].EscortFlag != 0) return true;
  return false;
}

void TDru_CartManager::ArrivalNotice(const TDru_Cart& cart, uint16_t station) const {
  const Tqo_Man* own = MgrOwn();
  if (!own || (SceneCtrl && SceneCtrl->SceneMode != 0)) return;
  if (own->X() < cart.X - 500 || own->X() > cart.X + 500 || own->Y() < cart.Y - 400 || own->Y() > cart.Y + 400)
    return;
  const std::string line = LineNames(cart.Line);
  if (cart.AcceptsPassengers)
    MgrNotice(line + "的" + StationNames(station) +
           (cart.IsBoat() ? "已靠港，请把握时间上下船" : "已靠站，请把握时间上下车"));
  else
    MgrNotice(line + "的第 " + std::to_string(cart.RunNumber) + (cart.IsBoat() ? " 班船已到终点站" : " 班车已到终点站"));
}

// --- The own ride ----------------------------------------------------------------------------------

void TDru_CartManager::CentreViewOnOwnCart() {
  const TDru_Cart* cart = OwnCart();
  if (!cart) return;
  if (MapCtrl) {
    MapCtrl->ViewLeft = cart->X - 400;
    MapCtrl->ViewTop = cart->Y - 270;
  }
  if (Tqo_Man* own = MgrOwn()) {
    own->SetX(cart->X);
    own->SetY(cart->Y);
  }
}

void TDru_CartManager::SetBoatInsideView(int32_t mode) {
  if (!MapCtrl) return;
  if (mode == 1) {
    SavedMapWidth = MapCtrl->MapWidth;
    SavedMapHeight = MapCtrl->MapHeight;
    SavedScrollX = MapCtrl->ViewMaxLeft;
    SavedScrollY = MapCtrl->ViewMaxTop;
    MapCtrl->SetMapSize(kMgrBoatMapWidth, kMgrBoatMapHeight);
    const Tqo_Man* own = MgrOwn();
    const int32_t x = own ? own->X() : 0, y = own ? own->Y() : 0;
    MapCtrl->CenterOn(x, y);
    MapCtrl->ViewMaxLeft = kMgrBoatScrollX;
    MapCtrl->ViewMaxTop = kMgrBoatScrollY;
    MapCtrl->ViewLeft = x - 400;
    MapCtrl->ViewTop = y - 245;
  } else if (mode == 2 && SavedMapWidth != 0 && SavedMapHeight != 0) {
    MapCtrl->SetMapSize(SavedMapWidth, SavedMapHeight);
    MapCtrl->ViewMaxLeft = SavedScrollX;
    MapCtrl->ViewMaxTop = SavedScrollY;
    // Restored once: a later leave on another map keeps that map's size.
    SavedMapWidth = SavedMapHeight = SavedScrollX = SavedScrollY = 0;
  }
}

void TDru_CartManager::AskAlight() {
  const TDru_Cart* cart = OwnCart();
  if (!cart) return;
  if (cart->Moving || !cart->Docked) return MgrNotice("还未靠站请稍候");
  StandardDialogHooks.AskYesNo(
      0, cart->IsBoat() ? "确定要在此站下船？" : "确定要在此站下车？",
      [](bool ok, int32_t) {
        if (Dru_CartManager) Dru_CartManager->OnAlightConfirmed(ok);
      },
      this);
}

void TDru_CartManager::OnAlightConfirmed(bool ok) {
  const TDru_Cart* cart = OwnCart();
  if (!ok || !cart) return;
  SendAlight();
  CartWindowHooks.HideCartButtons();
  InsideView = 0;
  CentreViewOnOwnCart();
  if (CartWindowHooks.BoatMenuOpen() && cart->Moving) {
    CartWindowHooks.CloseBoatMenu();
    ControlBarHooks.ShowLater();
  }
}

void TDru_CartManager::SendAlight() {
  const TDru_Cart* cart = OwnCart();
  if (!cart || !MsgSender) return;
  auto seatOf = [cart](int32_t id) {
    for (int32_t s = 1; s <= TDru_Cart::kSeats; ++s)
      if (cart->Seats[s - 1] == id) return s;
    return TDru_Cart::kSeats + 1;
  };
  const int32_t ownId = OwnCharacterId();
  if (!Role || !Role->Team.InTeam) {
    MsgSender->SendCartAlight(static_cast<uint16_t>(cart->CartId), cart->StationNumber,
                              static_cast<uint8_t>(seatOf(ownId)));
    return;
  }
  std::vector<std::pair<int32_t, uint8_t>> members;
  const int32_t n = std::min<int32_t>(std::max<int32_t>(Role->Team.MemberCount, 0), TOwnTeam::kMembers);
  for (int32_t i = 0; i < n; ++i) {
    const int32_t id = Role->Team.Members[static_cast<size_t>(i)].Id;
    if (id == 0 || id == ownId) continue;
    const int32_t seat = seatOf(id);
    if (seat <= TDru_Cart::kSeats) members.emplace_back(id, static_cast<uint8_t>(seat));
  }
  MsgSender->SendCartAlightWithTeam(static_cast<uint16_t>(cart->CartId), cart->StationNumber, ownId,
                                    static_cast<uint8_t>(seatOf(ownId)), members);
}

// --- Messages ------------------------------------------------------------------------------------------

void TDru_CartManager::HandleMessage(const std::string& payload) {
  const TPayloadReader r(payload);
  if (r.Size() == 0) return;
  switch (r.Byte(0)) {
    case 1: return OnCartList(payload);
    case 2: return OnCartArrives(payload);
    case 3: return OnCartDeparts(payload);
    case 4: return OnPassengersBoard(payload);
    case 5: return OnPassengersLeave(payload);
    case 6: return OnCartEntersMap(payload);
    case 7: return OnCartRemoved(payload);
    case 8: return MgrNotice("马车空位不足");
    case 9:
      BoardingPending = 0;
      return MgrNotice("上车失败");
    case 10: return MgrNotice("下车失败");
    case 11:
      if (!r.Has(1, 1)) break;
      if (r.Byte(1) == 1) MgrNotice("买票成功");
      else if (r.Byte(1) == 2) MgrNotice("买票失败");
      return;
    default: return;
  }
  WriteErrorLog("cart message " + std::to_string(r.Byte(0)) + " dropped: " + std::to_string(r.Size()) + " bytes");
}

namespace {

// The cart id at offset 1 with its line checked; false (with a log line
// for a short message) when the message names no usable cart.
bool MgrCartIdOf(const TPayloadReader& r, size_t need, int32_t& id) {
  if (!r.Has(0, need)) {
    WriteErrorLog("cart message " + std::to_string(r.Byte(0)) + " dropped: " + std::to_string(r.Size()) + " bytes");
    return false;
  }
  id = r.Word(1);
  return MgrValidLine(id / 100);
}

}  // namespace

void TDru_CartManager::OnCartList(const std::string& payload) {
  const TPayloadReader r(payload);
  size_t at = 1;
  while (r.Has(at, 4)) {
    const int32_t id = r.Word(at);
    const uint8_t code = r.Byte(at + 2);
    const uint8_t n = r.Byte(at + 3);
    at += 4;
    if (!r.Has(at, n * kMgrEntrySize)) {
      WriteErrorLog("cart list: cart " + std::to_string(id) + " names more passengers than the message holds");
      return;
    }
    if (MgrValidLine(id / 100)) AddCartFromList(id, code, payload, at, n);
    at += n * kMgrEntrySize;
  }
}

void TDru_CartManager::AddCartFromList(int32_t id, uint8_t code, const std::string& payload, size_t offset,
                                       size_t count) {
  const int32_t slot = FindOrCreate(id);
  if (slot < 0) return;
  TDru_Cart& cart = *Carts[slot];
  cart.StationNumber = static_cast<uint8_t>(Lines.StationOfCode(code, cart.Line));
  cart.MapLeg = static_cast<uint8_t>(Lines.LegOfStop(cart.Line, code, 0));
  PlaceCart(slot, code);
  if (cart.IsBoat()) cart.FrameInterval = TDru_Cart::kBoatFrameInterval;
  const TPayloadReader r(payload);
  for (const MgrTSeatEntry& e : MgrSeatEntries(r, offset, count)) {
    if (MgrMalformed(e)) break;
    SeatPassenger(cart, e.Id, e.Seat);
  }
  cart.LegStartTime = MgrNow();
}

void TDru_CartManager::OnCartArrives(const std::string& payload) {
  const TPayloadReader r(payload);
  int32_t id = 0;
  if (!MgrCartIdOf(r, 4, id)) return;
  const uint16_t station = r.Byte(3);
  const int32_t slot = IndexOfCart(id);
  if (slot < 0) return AddCartAtStation(id, station, payload, 4);
  TDru_Cart& cart = *Carts[slot];
  DockAtStation(slot, station);
  UnloadAtStation(slot, payload, 4);
  ArrivalNotice(cart, station);
  cart.DepartureCountdown = TDru_Cart::kCountdownSeconds;
  cart.CountdownTickTime = MgrNow();
  cart.LegStartTime = MgrNow();
}

void TDru_CartManager::AddCartAtStation(int32_t id, uint16_t station, const std::string& payload, size_t offset) {
  const int32_t slot = FindOrCreate(id);
  if (slot < 0) return;
  TDru_Cart& cart = *Carts[slot];
  cart.StationNumber = static_cast<uint8_t>(station);
  if (cart.IsBoat()) cart.FrameInterval = TDru_Cart::kBoatFrameInterval;
  const uint8_t code = Lines.CodeOfStation(station, cart.Line, cart.MapLeg);
  cart.MapLeg = static_cast<uint8_t>(Lines.LegOfStop(cart.Line, code, 0));
  if (station == MgrHomeStation(cart.Line) && cart.MapLeg != 0) cart.AcceptsPassengers = 0;
  cart.Docked = 1;
  int32_t ax = 0, ay = 0;
  MgrAlightingPoint(Lines, cart, ax, ay);
  PlaceCart(slot, code);
  const TPayloadReader r(payload);
  const int32_t ownId = OwnCharacterId();
  for (const MgrTSeatEntry& e : MgrSeatEntries(r, offset, SIZE_MAX)) {
    if (MgrMalformed(e)) break;
    if (e.Id == ownId && Role) Role->CoachId = 0;
    cart.Seats[e.Seat - 1] = 0;
    MgrPutDownAt(e.Id, ax, ay);
  }
  ArrivalNotice(cart, station);
  cart.DepartureCountdown = TDru_Cart::kCountdownSeconds;
  cart.CountdownTickTime = MgrNow();
  cart.LegStartTime = MgrNow();
}

void TDru_CartManager::OnCartDeparts(const std::string& payload) {
  const TPayloadReader r(payload);
  int32_t id = 0;
  if (!MgrCartIdOf(r, 4, id)) return;
  TDru_Cart* cart = CartAt(IndexOfCart(id));
  if (!cart) return;
  cart->Moving = 1;
  cart->StationNumber = r.Byte(3);
  cart->LegStartTime = MgrNow();
  cart->Docked = 0;
  CartSetCaption(*cart, std::string());
  ShowSceneElements = 1;
}

void TDru_CartManager::OnPassengersBoard(const std::string& payload) {
  const TPayloadReader r(payload);
  int32_t id = 0;
  if (!MgrCartIdOf(r, 4, id)) return;
  const int32_t slot = IndexOfCart(id);
  if (slot >= 0) SeatPassengers(slot, payload, 4);
}

void TDru_CartManager::OnPassengersLeave(const std::string& payload) {
  const TPayloadReader r(payload);
  int32_t id = 0;
  if (!MgrCartIdOf(r, 3, id)) return;
  TDru_Cart* cart = CartAt(IndexOfCart(id));
  if (!cart) return;
  const int32_t ownId = OwnCharacterId();
  for (size_t at = 3; r.Has(at, 4); at += 4) {
    const int32_t passenger = r.Int32(at);
    if (passenger < 0) break;
    if (passenger == ownId && Role) Role->CoachId = 0;
    const int32_t index = MgrManIndex(passenger);
    if (Tqo_Man* man = MgrManAtIndex(index)) {
      man->CartLink = 0;
      man->State = 0;
      MgrChildFollows(index, 0);
    }
    for (int32_t& seat : cart->Seats)
      if (seat == passenger) seat = 0;
  }
}

void TDru_CartManager::OnCartEntersMap(const std::string& payload) {
  const TPayloadReader r(payload);
  int32_t id = 0;
  if (!MgrCartIdOf(r, 4, id)) return;
  AddCartOnMapLeg(id, r.Byte(3), payload, 4);
}

void TDru_CartManager::AddCartOnMapLeg(int32_t id, uint8_t code, const std::string& payload, size_t offset) {
  const int32_t slot = FindOrCreate(id);
  if (slot < 0) return;
  TDru_Cart& cart = *Carts[slot];
  cart.StationNumber = static_cast<uint8_t>(Lines.StationOfCode(code, cart.Line));
  cart.MapLeg = static_cast<uint8_t>(Lines.LegOfStop(cart.Line, code, 0));
  cart.Docked = 0;
  if (cart.IsBoat()) cart.FrameInterval = TDru_Cart::kBoatFrameInterval;
  PlaceOnMapLeg(slot);
  const TPayloadReader r(payload);
  const int32_t ownId = OwnCharacterId();
  for (const MgrTSeatEntry& e : MgrSeatEntries(r, offset, SIZE_MAX)) {
    if (MgrMalformed(e)) break;
    SeatPassenger(cart, e.Id, e.Seat);
    if (e.Id != ownId) continue;
    CartWindowHooks.HideCartButtons();
    InsideView = 0;
    if (Role) Role->CoachId = static_cast<uint16_t>(cart.CartId);
    if (MapCtrl) {
      MapCtrl->ViewLeft = cart.X - 400;
      MapCtrl->ViewTop = cart.Y - 270;
    }
    if (Tqo_Man* own = MgrOwn()) {
      own->SetX(cart.X);
      own->SetY(cart.Y);
    }
    ShowSceneElements = 1;
  }
  cart.LegStartTime = MgrNow();
}

void TDru_CartManager::OnCartRemoved(const std::string& payload) {
  const TPayloadReader r(payload);
  int32_t id = 0;
  if (!MgrCartIdOf(r, 3, id)) return;
  RemoveCart(id);
}

#pragma once
// The world of the coach and boat tests: the map-drawing world on map 1000
// with the cart manager holding the sample line files (line 1's first two
// stations and the path of its first segment), the own character near the
// first station's dock, and the cart window hooks recorded instead of
// opening windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/NpcServiceHooks.h"
#include "support/MapDrawWorld.h"
#include "testkit/CartLineSamples.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"
#include "ui/Tqo_Cursor.h"
#include "world/travel/CartWindowHooks.h"
#include "world/StandardDialogHooks.h"
#include "world/travel/TDru_Cart.h"
#include "world/travel/TDru_CartManager.h"

namespace cart_test {

using character_test::kOwnId;

constexpr uint16_t kMap = 1000;

// Little-endian writers of the cart messages.
inline std::string U16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
inline std::string I32(int32_t v) {
  std::string s;
  for (int shift = 0; shift < 32; shift += 8) s += static_cast<char>((static_cast<uint32_t>(v) >> shift) & 0xFF);
  return s;
}
inline std::string Byte(int v) { return std::string(1, static_cast<char>(v)); }
inline std::string Seat(int32_t id, int seat) { return I32(id) + Byte(seat); }

class CartWorld : public character_test::MapDrawWorld {
 protected:
  CartWorld() {
    // The line tickets and the passes, as bag-3 items.
    std::string items = testkit::ItemFileHeader();
    for (uint16_t id : {38001, 38005, 38101, 38102, 38103, 38104, 38105}) items += testkit::ItemFileRecord(id, "ticket", 20);
    dir.Write("Dat\\Item3.dat", items);
    LoadItemTable(0);
    BuildItemIdIndex();
    CreateGlobal(StageLifetime(), Cursor, "Cursor");
    CreateGlobal(StageLifetime(), Dru_CartManager, "Dru_CartManager");
    TCartLineTables& lines = Dru_CartManager->Lines;
    lines.ParseStations(testkit::CartSampleStationFile());
    lines.ParseLines(testkit::CartSampleLineFile());
    lines.ParsePaths(testkit::CartSamplePathFile());
    SceneCtrl->MapNumber = kMap;
    SceneCtrl->SceneMode = 0;
    Own().MapNo = kMap;
    Own().SetX(850);
    Own().SetY(1250);
    MapCtrl->CenterOn(850, 1250);
    TCartWindowHooks& h = CartWindowHooks;
    h.ShowCartButtons.Set([this] { calls.push_back("show buttons"); });
    h.HideCartButtons.Set([this] { calls.push_back("hide buttons"); });
    h.SetGetOffCaption.Set([this](const std::string& c) { calls.push_back("caption " + c); });
    h.CartGoalOpen.Set([this] { return goalOpen; });
    h.OpenCartGoal.Set([this](int32_t id, int32_t line, int32_t station) {
      calls.push_back("goal " + std::to_string(id) + " " + std::to_string(line) + " " + std::to_string(station));
    });
    h.BoatMenuOpen.Set([this] { return boatMenu; });
    h.OpenBoatMenu.Set([this] {
      boatMenu = true;
      calls.push_back("boat menu");
    });
    h.CloseBoatMenu.Set([this] {
      boatMenu = false;
      calls.push_back("close boat menu");
    });
    TableGameWindowHooks.CasinoOpen.Set([this] { return casinoOpen; });
    StandardDialogHooks.AskYesNo.Set([this](int32_t, const std::string& prompt, TYesNoAnswer answer, TDialogOwner) {
      asked = prompt;
      pendingAnswer = std::move(answer);
    });
  }
  ~CartWorld() override {
    TCartWindowHooks& h = CartWindowHooks;
    for (auto* hook : {&h.ShowCartButtons, &h.HideCartButtons, &h.OpenBoatMenu, &h.CloseBoatMenu}) hook->Clear();
    h.SetGetOffCaption.Clear();
    h.CartGoalOpen.Clear();
    h.OpenCartGoal.Clear();
    h.BoatMenuOpen.Clear();
    TableGameWindowHooks.CasinoOpen.Clear();
    StandardDialogHooks.AskYesNo.Clear();
  }

  TDru_CartManager& M() { return *Dru_CartManager; }
  void Send(const std::string& payload) { M().HandleMessage(payload); }
  // The cart of the id; fails the test when it is not held.
  TDru_Cart& CartOf(int32_t id) {
    TDru_Cart* cart = M().CartAt(M().IndexOfCart(id));
    EXPECT_NE(cart, nullptr) << id;
    static TDru_Cart none;
    return cart ? *cart : none;
  }
  // A line-1 cart listed docked at stop 1 (code 1) with the passengers.
  TDru_Cart& Docked(int32_t id, const std::string& passengers = "", int count = 0) {
    Send(Byte(1) + U16(static_cast<uint16_t>(id)) + Byte(1) + Byte(count) + passengers);
    return CartOf(id);
  }
  // The last system notice since the last call; "" when none came.
  std::string LastNotice() {
    if (NoteLog->SystemMessages.size() == seen) return "";
    seen = NoteLog->SystemMessages.size();
    return NoteLog->SystemMessages.back().Text;
  }

  void Hold(uint16_t id) { ASSERT_TRUE(Role->AddItem(id, 1, 0, 100)) << id; }
  void Drop(uint16_t id) { ASSERT_TRUE(Role->RemoveItem(id, 1, 0, 100)) << id; }

  std::vector<std::string> calls;
  bool goalOpen = false;
  bool boatMenu = false;
  bool casinoOpen = false;
  std::string asked;
  TYesNoAnswer pendingAnswer;
  size_t seen = 0;
};

}  // namespace cart_test

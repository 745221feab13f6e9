#pragma once
// The world of the children's tests: the bag world (item records the tests
// describe) with the children's registry, the routes, the travelling
// children, the tile map's work marks, the gathering work and the cursor,
// and writers of the children's records.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "scene/TZil_Draw.h"
#include "scene/TZil_Work.h"
#include "session/TNoteLog.h"
#include "support/BagWorld.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/children/TChild_Route.h"
#include "world/children/TDru_ChildMan.h"
#include "world/children/TDru_ChildManager.h"
#include "world/children/TDru_KidManager.h"

namespace child_test {

using role_test::BlockWriter;

constexpr int32_t kOwnChildId = character_test::kOwnId + 30000000;

// Stores a route of the route table under the city and route number of a
// route code of a city map (code div 100 * 1000, code div 10 mod 10), its
// points in stored order (walked forward by a code ending in 1); gives the
// stored line. A line of the same city and number is replaced.
inline TChild_Route::TLine& PutRoute(int32_t code, uint16_t end) {
  TChild_Route::TLine line;
  line.City = static_cast<uint16_t>(code / 100 * 1000);
  line.Number = static_cast<uint8_t>(code / 10 % 10);
  line.Value = end;
  auto& lines = Child_Route->Lines;
  for (TChild_Route::TLine& l : lines)
    if (l.City == line.City && l.Number == line.Number) return l = line;
  return lines.emplace_back(line);
}

// A 39-byte appearance record.
struct Appearance {
  int32_t id = 0;
  uint8_t activity = 0;
  uint16_t x = 0, y = 0;
  std::string name = "kid";
  uint16_t npcKind = 0;
  uint8_t body = 3, look = 0x81;
  uint16_t pieces[3] = {0, 0, 0};
  uint16_t tool = 0;
  uint8_t spot = 0;
};

inline std::string AppearanceRecord(const Appearance& a) {
  BlockWriter w(39);
  w.I32(0, a.id).U8(4, a.body).U8(5, a.look).U16(6, a.pieces[0]).U16(8, a.pieces[1]).U16(10, a.pieces[2]);
  w.U8(12, static_cast<uint8_t>(a.name.size()));
  for (size_t i = 0; i < a.name.size() && i < 16; ++i) w.U8(13 + i, static_cast<uint8_t>(a.name[i]));
  w.U8(29, a.activity).U16(30, a.tool).U8(32, a.spot).U16(33, a.x).U16(35, a.y).U16(37, a.npcKind);
  return w.Bytes();
}

struct OwnRecord {
  int32_t id = kOwnChildId;
  uint16_t x = 300, y = 200, map = 1000;
  std::string name = "baby";
  std::vector<role_test::BagEntry> bag;
  role_test::BagEntry equipment[10] = {};
  int32_t minInnerForce = 0;
};

inline std::string OwnChildRecord(const OwnRecord& o) {
  BlockWriter w(1777);
  w.U16(0, 7).I32(11, o.id).I32(15, 11).I32(19, 12).I32(23, 12).U8(28, 4).U8(29, 0x82);
  w.U16(38, o.x).U16(40, o.y).U16(42, o.map);
  w.U8(44, static_cast<uint8_t>(o.name.size()));
  for (size_t i = 0; i < o.name.size(); ++i) w.U8(45 + i, static_cast<uint8_t>(o.name[i]));
  for (size_t s = 1; s <= 9; ++s) {
    const size_t at = 99 + (s - 1) * 5;
    w.U16(at, o.equipment[s].id).U16(at + 2, o.equipment[s].extra).U8(at + 4, o.equipment[s].key);
  }
  for (size_t i = 0; i < o.bag.size(); ++i)
    w.U16(144 + i * 5, o.bag[i].id).U16(146 + i * 5, o.bag[i].extra).U8(148 + i * 5, o.bag[i].key);
  w.I32(1754, o.minInnerForce);
  return w.Bytes();
}

class ChildWorld : public bag_test::BagWorld {
 protected:
  explicit ChildWorld(character_test::TSessionMaker makeSession = character_test::MakeSession)
      : BagWorld(makeSession) {
    CreateGlobal(ProgramLifetime(), Cursor, "Cursor");
    CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    CreateGlobal(StageLifetime(), Zil_Draw, "Zil_Draw");
    CreateGlobal(StageLifetime(), Zil_Work, "Zil_Work");
    CreateGlobal(StageLifetime(), Dru_KidManager, "Dru_KidManager");
    CreateGlobal(StageLifetime(), Dru_ChildManager, "Dru_ChildManager");
    CreateGlobal(StageLifetime(), Child_Route, "Child_Route");
    SceneCtrl->MapNumber = 1000;
    Own().MapNo = 1000;
    TakeQueued();
  }

  TDru_ChildManager& M() { return *Dru_ChildManager; }
  // An item with a kind (the kind picks the child's bag).
  void Kind(uint16_t id, uint8_t kind, uint8_t maxDurability = 0, uint8_t weight = 0) {
    Item(bag_test::TestItem{id, kind, 0, maxDurability, weight});
  }
  // A restorative of bag 3 whose first effect is (type, value).
  void Restorative(uint16_t id, int32_t type, int32_t value) {
    TItemRecord& r = Item(bag_test::TestItem{id, 20});
    std::memcpy(r.Bytes + TItemRecord::kEffect1Type, &type, 4);
    std::memcpy(r.Bytes + TItemRecord::kEffect1Type + 4, &value, 4);
  }
  TDru_ChildMan& Figure(int32_t id) {
    const int32_t index = M().AddChild(id);
    EXPECT_GE(index, 0);
    return *M().ChildAt(index);
  }
  // The A4 requests since the last call: the sub-code and its payload.
  std::vector<std::string> SentA4() {
    std::vector<std::string> out;
    for (const std::string& r : TakeQueued())
      if (r.size() > 1 && static_cast<uint8_t>(r[0]) == 0xA4) out.push_back(r.substr(1));
    return out;
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < NoteLog->SystemMessages.size(); ++i) out.push_back(NoteLog->SystemMessages[i].Text);
    return out;
  }
  std::string LastNotice() const {
    const auto n = Notices();
    return n.empty() ? std::string() : n.back();
  }
};

}  // namespace child_test

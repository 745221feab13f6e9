#pragma once
// The world of the own-role tests: the map-character world with an item
// table of the items the tests carry, the options, the session (its
// connection queues only), the message sender, and writers of bag
// entries and role blocks. The role block is written by the test's own
// little-endian writer from the block's offset table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "battle/model/TVH_Fight.h"
#include "core/ProgramRandom.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "session/Tqo_GameSet.h"
#include "support/CharacterWorld.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"

namespace role_test {

// Items of the tests with their kinds (the kind decides the bag).
struct TestItem {
  uint16_t id;
  uint8_t kind;
};
inline const std::vector<TestItem> kTestItems = {
    {12020, 5},   // bag 1: clothes
    {18000, 12},  // bag 2: a weapon
    {58137, 20},  // bag 3: warning letters
    {58119, 20},
    {47040, 20},  // bag 3: a cart
    {43002, 20},  // bag 3: a mercenary
    {58264, 34},  // bag 4: learning-point books
    {63523, 34},
    {50060, 40},  // bag 5: the sect uniform
    {30000, 48},  // no bag
};

class RoleWorld : public character_test::CharacterWorld {
 protected:
  explicit RoleWorld(character_test::TSessionMaker makeSession = character_test::MakeSession) {
    std::string file = testkit::ItemFileHeader();
    for (const TestItem& item : kTestItems) file += testkit::ItemFileRecord(item.id, "item", item.kind);
    dir.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    SetProgramRandomHook([](int32_t) { return 0; });
    CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
    makeSession();
    CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
  }
  ~RoleWorld() override {
    Tqo_Role::AutoHealHook = nullptr;
    Tqo_Role::ChildInnerForceHook = nullptr;
    Tqo_Role::CompactBagsHook = nullptr;
    Tqo_Role::BonusSumsHook = nullptr;
    Tqo_Role::EquipRequirementHook = nullptr;
    Tqo_Role::UnequipHook = nullptr;
    Tqo_Role::RefreshSkillsHook = nullptr;
    Tqo_Role::WorldObjectClickHook = nullptr;
    SetProgramRandomHook(nullptr);
  }

  void StartBattle(uint8_t kind = 1) {
    CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
    VH_Fight->warKind = kind;
  }

  std::vector<std::string> TakeQueued() {
    std::vector<std::string> out(Commute->PriorityQueue.begin(), Commute->PriorityQueue.end());
    out.insert(out.end(), Commute->NormalQueue.begin(), Commute->NormalQueue.end());
    Commute->PriorityQueue.clear();
    Commute->NormalQueue.clear();
    return out;
  }

  Tqo_Role& R() { return *Role; }
};

// Little-endian writer at fixed offsets.
class BlockWriter {
 public:
  explicit BlockWriter(size_t size) : bytes_(size, '\0') {}
  BlockWriter& U8(size_t at, uint8_t v) {
    bytes_.at(at) = static_cast<char>(v);
    return *this;
  }
  BlockWriter& U16(size_t at, uint16_t v) { return U8(at, v & 0xFF).U8(at + 1, v >> 8); }
  BlockWriter& U32(size_t at, uint32_t v) { return U16(at, v & 0xFFFF).U16(at + 2, v >> 16); }
  BlockWriter& I32(size_t at, int32_t v) { return U32(at, static_cast<uint32_t>(v)); }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Bag entries with their 16-bit count in front.
struct BagEntry {
  uint16_t id;
  uint16_t extra;
  uint8_t key;
};
inline std::string Entries(const std::vector<BagEntry>& entries, bool withCount = true) {
  BlockWriter w(entries.size() * 5);
  for (size_t i = 0; i < entries.size(); ++i) w.U16(i * 5, entries[i].id).U16(i * 5 + 2, entries[i].extra).U8(i * 5 + 4, entries[i].key);
  std::string out = w.Bytes();
  if (withCount) out = BlockWriter(2).U16(0, static_cast<uint16_t>(entries.size())).Bytes() + out;
  return out;
}

}  // namespace role_test

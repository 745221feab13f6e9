// The strengthening result (opcode 169 sub-code 210): handed to an open
// socketing window, dropped without one, and a message cut short stops
// before it changes anything.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/ProtocolError.h"
#include "handlers/contests/ContestEventMessages.h"
#include "testkit/WorldTableWriters.h"
#include "ui/TDru_Grid.h"
#include "windows/crafting/TFal_Inlay.h"
#include "world/items/ItemTable.h"

namespace strengthen_result_test {

constexpr uint16_t kSuit = 61811;

class StrengthenResult : public command_test::CommandWorld {
 protected:
  StrengthenResult() {
    std::string file = testkit::ItemFileHeader() + testkit::ItemFileRecord(kSuit, "套装", 34);
    data_.Write("Dat\\Item3.dat", file);
    std::string stone(kSuitStoneRecordSize, '\0');
    std::memcpy(stone.data(), &kSuit, 2);
    stone[2] = 2;
    stone[3] = 6;
    data_.Write("Dat\\SuitStone.dat", stone + std::string(kSuitStoneRecordSize, '\0'));
    LoadItemTable(0);
    BuildItemIdIndex();
    LoadSuitStoneTable();
  }
  static std::string Result(uint8_t result, uint8_t level) { return std::string{'\xD2', char(result), char(level)}; }
  static TFal_Inlay& OpenWithSuit(uint16_t level) {
    OpenInlayWindow(TFal_Inlay::kStoneStrengthen);
    Fal_Inlay->EquipmentCell->AddCell(1, kSuit, level, 200, 0);
    Fal_Inlay->AcceptEquipment(kSuit, level);
    return *Fal_Inlay;
  }
};

TEST_F(StrengthenResult, TheResultGoesToTheOpenWindow) {
  TFal_Inlay& w = OpenWithSuit(2);
  OnContestEvent(Result(1, 3));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"强化成功", "物品升级"}));
  ASSERT_NE(w.Equipment(), nullptr);
  EXPECT_EQ(w.Equipment()->Extra, 3);
  OnContestEvent(Result(0, 0));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"强化失败", "物品损毁"}));
  EXPECT_EQ(w.Equipment(), nullptr);
}

TEST_F(StrengthenResult, WithoutAWindowTheResultIsDropped) {
  OnContestEvent(Result(1, 3));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Fal_Inlay, nullptr);
}

TEST_F(StrengthenResult, AShortMessageChangesNothing) {
  TFal_Inlay& w = OpenWithSuit(2);
  EXPECT_THROW(OnContestEvent(std::string{'\xD2', '\x01'}), TProtocolError);
  EXPECT_THROW(OnContestEvent(std::string{'\xD2'}), TProtocolError);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(w.Equipment()->Extra, 2);
}

}  // namespace strengthen_result_test

// The escort handle's checks: the valuable escort conditions with their
// first failing notice, the valuable token and the hovered valuable cart,
// the carried job item and the hand-in ([41], or the notice and the end of
// the session without a job item).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "support/MapMouse.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/services/LBW_EscortSessions.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

namespace escort_handle_test {

class EscortHandle : public command_test::CommandWorld {
 protected:
  EscortHandle() { TakeNotices(); }
  ~EscortHandle() override {
    if (MenuHandler) MenuHandler->HoverObject = nullptr;
    FreeGlobal(&BodyGaurdHandle);
  }
  LBW_BodyGaurdHandle& Open(uint8_t mode) {
    return *CreateGlobal(StageLifetime(), BodyGaurdHandle, "BodyGaurdHandle", mode);
  }
  void Put(int32_t bag, int32_t slot, uint16_t id, int16_t extra = 0, uint8_t key = 0) {
    TBagSlot& s = Role->Bags[bag].Slots[slot];
    s.ItemId = id;
    s.Extra = extra;
    s.Key = key;
    s.Count = 1;
    Role->Bags[bag].Length = std::max(Role->Bags[bag].Length, slot + 1);
  }
};

TEST_F(EscortHandle, ValuableConditionsNoticeTheFirstFailure) {
  const struct {
    uint32_t combat, fame, worldly;
    uint16_t token;
    std::string notice;
  } rows[] = {{99999, 0, 0, 0, "实战经验不足100000,无法运送贵重镖"},
              {100000, 99, 0, 0, "名声不足100,无法运送贵重镖"},
              {100000, 100, 99, 0, "江湖历练不足100,无法运送贵重镖"},
              {100000, 100, 100, 51321, "目前没有贵重镖可供运送..."},
              {100000, 100, 100, 50522, ""},
              {0xFFFFFFFFu, 100, 100, 0, ""}};
  for (const auto& row : rows) {
    Role->CombatExp = row.combat;
    Role->Fame = row.fame;
    Role->Worldliness = row.worldly;
    Role->Bags[3] = {};
    if (row.token) Put(3, 0, row.token);
    LBW_BodyGaurdHandle& h = Open(LBW_BodyGaurdHandle::kJobs);
    EXPECT_EQ(h.CheckValuableEscort(), row.notice.empty()) << row.combat;
    const std::vector<std::string> notices = TakeNotices();
    if (row.notice.empty())
      EXPECT_TRUE(notices.empty());
    else
      EXPECT_EQ(notices, std::vector<std::string>{row.notice});
  }
}

TEST_F(EscortHandle, ValuableStateOfTheHoveredCart) {
  Tqo_Man& man = AddMan(7001, 400, 400, "镖师");
  // A frame with the mouse on the escort's figure.
  testing_support::MapMouse mouse(data_.Path());
  testing_support::MapMouse::GiveFigure(man);
  mouse.FrameOn(man);
  ASSERT_EQ(MenuHandler->HoverObject, static_cast<Tqo_HoverObject*>(&man));
  EXPECT_EQ(LBW_BodyGaurdHandle::ValuableEscortState(1), 0);
  man.AttachCar(47085);
  EXPECT_EQ(LBW_BodyGaurdHandle::ValuableEscortState(1), 2);
  man.AttachCar(47037);
  EXPECT_EQ(LBW_BodyGaurdHandle::ValuableEscortState(1), 0);
  man.AttachCar(51204);
  EXPECT_EQ(LBW_BodyGaurdHandle::ValuableEscortState(1), 2);
  EXPECT_EQ(LBW_BodyGaurdHandle::ValuableEscortState(2), 0);
  // The mouse on bare ground.
  mouse.FrameAt(740, 60);
  ASSERT_EQ(MenuHandler->HoverObject, nullptr);
  EXPECT_EQ(LBW_BodyGaurdHandle::ValuableEscortState(1), 0);
  Put(5, 0, 51321);
  Put(5, 1, 50522);
  EXPECT_EQ(LBW_BodyGaurdHandle::ValuableEscortState(0), 1);
}

TEST_F(EscortHandle, HandInWithoutAJobItemEndsTheSession) {
  Put(3, 0, 12020);
  Open(LBW_BodyGaurdHandle::kHandIn).HandInJobItem();
  EXPECT_EQ(BodyGaurdHandle, nullptr);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"您的身上没有打工物品"});
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(EscortHandle, HandInSendsTheCarriedJobItem) {
  Put(5, 0, 47040, 0x0102, 9);
  Put(3, 2, 51019, 0x0304, 7);
  LBW_BodyGaurdHandle& h = Open(LBW_BodyGaurdHandle::kHandIn);
  h.HandInJobItem();
  ASSERT_NE(BodyGaurdHandle, nullptr);  // waits for the server's answer
  EXPECT_EQ(h.JobItem.ItemId, 51019);
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  const std::string start = Request("[41 4B C7 04 03 07]");
  EXPECT_EQ(sent[0].substr(0, start.size()), start);
  EXPECT_TRUE(TakeNotices().empty());
}

}  // namespace escort_handle_test

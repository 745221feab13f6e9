// The wedding invitation card in the own character's bags.
#include <gtest/gtest.h>

#include "core/Lifetime.h"
#include "world/GameRules.h"
#include "world/role/Tqo_Role.h"

TEST(InvitationCard, AnyBagSlotInUseHoldingItem40386Counts) {
  EXPECT_FALSE(HasInvitationCard()) << "no own character";
  CreateGlobal(StageLifetime(), Role, "Role");
  EXPECT_FALSE(HasInvitationCard());
  struct Case {
    int32_t bag, slot, length;
    uint16_t item;
    bool has;
  } cases[] = {
      {2, 3, 4, 40386, true},
      {5, 0, 1, 40386, true},
      {1, 514, Tqo_Role::kBagSlots, 40386, true},
      {3, 3, 3, 40386, false},  // past the slots in use
      {3, 0, 1, 40385, false},
      {4, 0, 9999, 40385, false},  // a length past the bag reads no further
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bag * 1000 + c.slot);
    Role->Bags = {};
    Role->Bags[static_cast<size_t>(c.bag)].Slots[static_cast<size_t>(c.slot)].ItemId = c.item;
    Role->Bags[static_cast<size_t>(c.bag)].Length = c.length;
    EXPECT_EQ(HasInvitationCard(), c.has);
  }
  EndAllLifetimes();
}

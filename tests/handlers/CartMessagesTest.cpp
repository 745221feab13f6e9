// Message 185's cart rows (sub-codes 0-11) reach the cart manager the
// world made: a listed cart is held and removed again, the ticket result
// shows its notice, and a sub-code above 11 is not the manager's.
#include <gtest/gtest.h>

#include <string>

#include "commands/CommandTestSupport.h"
#include "handlers/WorldMessages.h"
#include "session/TNoteLog.h"
#include "world/travel/TDru_CartManager.h"

namespace cart_messages_test {

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

class CartMessages : public command_test::CommandWorld {
 protected:
  std::string LastSystemMessage() const {
    return NoteLog->SystemMessages.empty() ? std::string() : NoteLog->SystemMessages.back().Text;
  }
};

TEST_F(CartMessages, TheCartRowsReachTheManager) {
  ASSERT_NE(Dru_CartManager, nullptr);
  OnCartAndMentor(Bytes({1, 101, 0, 1, 0, 102, 0, 1, 0}));
  EXPECT_EQ(Dru_CartManager->CartCount(), 2);
  EXPECT_TRUE(Dru_CartManager->HasCart(101));
  OnCartAndMentor(Bytes({7, 101, 0}));
  EXPECT_FALSE(Dru_CartManager->HasCart(101));
  EXPECT_TRUE(Dru_CartManager->HasCart(102));
  OnCartAndMentor(Bytes({11, 1}));
  EXPECT_EQ(LastSystemMessage(), "买票成功");
  OnCartAndMentor(Bytes({0}));
  EXPECT_EQ(Dru_CartManager->CartCount(), 1);
}

TEST_F(CartMessages, ASubCodeAboveElevenIsNotTheManagers) {
  ASSERT_NE(Dru_CartManager, nullptr);
  // Sub-code 12 with a body a cart list would read as cart 101.
  try {
    OnCartAndMentor(Bytes({12, 101, 0, 1, 0}));
  } catch (...) {
    // Its own row may refuse the body; the manager never sees it.
  }
  EXPECT_EQ(Dru_CartManager->CartCount(), 0);
}

}  // namespace cart_messages_test

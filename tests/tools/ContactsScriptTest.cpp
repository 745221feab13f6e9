// The test server's refuse list: the list "#refuse" sends, and the change
// requests recorded and applied (a refused name changes nothing).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/ContactsScript.h"
#include "testkit/TestGameServer.h"

namespace contacts_script_test {

using Script = testkit::ContactsScript;

std::string Change(uint8_t sub, const std::string& name) { return std::string{'\xA3', static_cast<char>(sub)} + name; }

TEST(ContactsScriptTest, ChangesAreRecordedAndADoneChangeShowsInTheNextList) {
  testkit::TestGameServer server;
  Script script;
  EXPECT_EQ(script.ListPayload(), std::string("\x04\x06") + "李逍遥" + "\x06" + "林月如");
  EXPECT_TRUE(script.Command(server, "#refuse"));
  EXPECT_FALSE(script.Command(server, "#refuse 2"));
  EXPECT_TRUE(script.Handle(server, testkit::ReadRequestOf(Change(Script::kAdd, "赵灵儿"))));
  EXPECT_TRUE(script.Handle(server, testkit::ReadRequestOf(Change(Script::kAdd, Script::kUnknownName))));
  EXPECT_TRUE(script.Handle(server, testkit::ReadRequestOf(Change(Script::kRemove, "李逍遥"))));
  EXPECT_EQ(script.Additions, (std::vector<std::string>{"赵灵儿", Script::kUnknownName}));
  EXPECT_EQ(script.Removals, (std::vector<std::string>{"李逍遥"}));
  EXPECT_EQ(script.Listed, (std::vector<std::string>{"林月如", "赵灵儿"}));
  // Other requests of the family, or a change without a name.
  EXPECT_FALSE(script.Handle(server, testkit::ReadRequestOf(Change(0x10, "x"))));
  EXPECT_TRUE(script.Handle(server, testkit::ReadRequestOf(Change(Script::kRemove, ""))));
  EXPECT_EQ(server.Faults.size(), 1u);
}

}  // namespace contacts_script_test

// The test server's maze marks: "#maze B..." answers [169] 98 with the
// bytes given; a word that is no byte 0-255 is a fault; other texts are
// not the script's.
#include <gtest/gtest.h>

#include <string>

#include "testkit/MazeScript.h"

namespace maze_script_test {

TEST(MazeScript, TheBytesFollowTheSubCode) {
  const struct {
    std::string arguments;
    bool ok;
    std::string payload;
  } cases[] = {
      {" 1 5 9", true, std::string{'\x62', 1, 5, 9}},
      {"", true, std::string{'\x62'}},
      {" 0 255  18", true, std::string{'\x62', 0, '\xFF', 18}},
      {" 256", false, ""},
      {" 1x", false, ""},
      {" -1", false, ""},
  };
  for (const auto& c : cases) {
    std::string payload;
    EXPECT_EQ(testkit::MazeScript::MarksPayload(c.arguments, payload), c.ok) << c.arguments;
    if (c.ok) EXPECT_EQ(payload, c.payload) << c.arguments;
  }
}

}  // namespace maze_script_test

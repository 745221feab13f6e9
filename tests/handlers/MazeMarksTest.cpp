// The maze marks (opcode 169 sub-code 98): all 18 marks cleared, then each
// byte 1-18 turns its mark on; other bytes are passed over and the switch
// flags past 18 keep their values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "handlers/RoutedMessages.h"
#include "session/TControlBarState.h"

namespace maze_marks_test {

class MazeMarks : public command_test::CommandWorld {
 protected:
  // The marks 1..18 that are on.
  static std::vector<int> On() {
    std::vector<int> on;
    for (int n = 1; n <= 18; ++n)
      if (ControlBarState->SwitchFlags[static_cast<size_t>(n - 1)]) on.push_back(n);
    return on;
  }
};

TEST_F(MazeMarks, TheListedBytesTurnOnTheirMarksAfterAllAreCleared) {
  const struct {
    std::string payload;
    std::vector<int> on;
  } cases[] = {
      {std::string{'\x62', 3, 3, 25, 18}, {3, 18}},
      {std::string{'\x62', 0, 5, 19}, {5}},
      {std::string{'\x62', 1, 9, 5}, {1, 5, 9}},
      {std::string{'\x62'}, {}},
      {std::string{'\x62', '\xFF', 17}, {17}},
  };
  for (const auto& c : cases) {
    ControlBarState->SwitchFlags.fill(1);
    OnContest(c.payload);
    EXPECT_EQ(On(), c.on) << c.payload.size();
    for (size_t f = 18; f < 22; ++f) EXPECT_EQ(ControlBarState->SwitchFlags[f], 1) << "flag " << f + 1 << " stays";
  }
}

}  // namespace maze_marks_test

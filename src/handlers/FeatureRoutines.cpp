// The routine handlers of features that read their messages themselves:
// the reward bag, the coloured-ball cards, the number lotto and the war
// mode. Each takes its message and changes nothing.
// Least version: reward bag, ball cards, number lotto and war mode change nothing until their features exist.
#include "handlers/MessageRoutines.h"

#include "shell/MessageTable.h"

void RegisterFeatureRoutines(TMessageTable& table) {
  constexpr TMessageScope kWorld = TMessageScope::World;
  table.Add(93, kWorld, HandleRewardBagMessage, "HandleRewardBagMessage");
  table.AddByFirstByte(151, 11, 30, kWorld, HandleBallCardMessage, "HandleBallCardMessage");
  table.AddByFirstByte(151, 31, 50, kWorld, HandleNumberLottoMessage, "HandleNumberLottoMessage");
  table.Add(252, kWorld, HandleWarModeMessage, "HandleWarModeMessage");
}

void HandleRewardBagMessage(const std::string& /*payload*/) {}
void HandleBallCardMessage(const std::string& /*payload*/) {}
void HandleNumberLottoMessage(const std::string& /*payload*/) {}
void HandleWarModeMessage(const std::string& /*payload*/) {}

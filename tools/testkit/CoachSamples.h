#pragma once
// The coach and boat lines' sample pictures: the figures of the line
// coaches, the carriages and the boats (drawn with the map figures, see
// MapSprites.cpp), and the waiting cursor a rider sees while his cart
// stands at a map exit.
#include <cstdint>
#include <string>

namespace testkit {

// The figure looks of lines 1-2, 3-4 and 5-6.
constexpr int32_t kCoachLineLooks[] = {42104, 42106, 20605};
// The interior scene of lines 1 and 2 (the sample scene under that name).
constexpr const char* kCoachInteriorScene = "0007";

// An hourglass cursor of two frames.
std::string CoachWaitingCursor();
// Writes "cursor\cur40_02.ani" into the program folder.
bool WriteCoachSamples(const std::string& programFolder, std::string& error);

}  // namespace testkit

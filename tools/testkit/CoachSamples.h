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

// The price per stop of the sample tickets: the coach lines' (38001-38004)
// and the boat lines' (38005, 38006).
constexpr int32_t kCoachTicketPrice = 100, kBoatTicketPrice = 300;
// The item kind of the tickets and passes: one of bag 3's.
constexpr uint8_t kCoachTicketKind = 20;
// The item records of the six line tickets ("京华上行线车票" ..
// "扬州赤嵌线船票", priced per stop) and of the passes 38101-38105
// ("车船通行证一" .. "车船通行证五"), to join "Dat\Item4.Dat".
std::string CoachTicketItemFile();

// An hourglass cursor of two frames.
std::string CoachWaitingCursor();
// Writes "cursor\cur40_02.ani" into the program folder.
bool WriteCoachSamples(const std::string& programFolder, std::string& error);

}  // namespace testkit

#pragma once
// The map's event pack: the events of the current map that wait for the
// server, and the effects the server chose for them.
// Today it keeps only the waiting state, the list of pending event ids and
// the server's effect choice; running an event records its id.
#include <cstddef>
#include <cstdint>
#include <vector>

// Least version: the map's events are not loaded; running a pending event only records its id, and a waiting event resolves to nothing
class TZil_EventPack {
 public:
  // Runs the pending event at `index` for the current NPC.
  void Happen1(int32_t index) { Happened.push_back(PendingEvents[static_cast<size_t>(index)]); }
  // The server's result of the waiting event: 1 success, 2 failure.
  void ResolveWait(uint8_t branch) { Resolved.push_back(branch); }

  uint8_t FWaitResult = 0;  // an event waits for the server's decision
  uint8_t SecondWait = 0;
  uint8_t EventWait = 0;  // set by an event that has to wait
  std::vector<int32_t> PendingEvents;
  int32_t Current = 0;  // index into PendingEvents
  int32_t CurrentNpc = 0;
  std::vector<uint16_t> ServerEffects;  // indices into the map's effect table
  int32_t EffectValue = 0;              // the value the server gave them
  std::vector<int32_t> Happened;        // the events run, in order
  std::vector<uint8_t> Resolved;        // the branches taken
};

extern TZil_EventPack* Zil_EventPack;

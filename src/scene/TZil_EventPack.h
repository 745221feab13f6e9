#pragma once
// The current map's event pack, as far as the map's NPCs need it: the NPC
// directory (the placement records of the map's NPCs, at most 801), the
// event texts by id and the trigger of a map object's events.
//
// Today the directory and the texts come from the map's NPC placement file
// "Dat\MapNpc<map>.dat" (docs/formats.md), read by LoadNpcDirectory; tests
// fill NpcDirectory and Texts directly. Happen only records the call.
// It also keeps the events of the current map that wait for the server
// and the effects the server chose for them; running a pending event
// records its id.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One NPC placement record: positions in map cells (48 pixels on tile
// maps, 20 on scene maps); the fourth bytes of the two time groups are
// shichens.
struct TNpcPlacement {
  uint16_t Number = 0;
  uint16_t Kind = 0;
  std::string Name;  // at most 20 bytes
  int32_t X = 0;
  int32_t Y = 0;
  uint8_t Direction = 0;
  uint8_t WanderMode = 0;
  int32_t SecondX = 0;
  int32_t SecondY = 0;
  std::array<uint8_t, 5> ShowFrom{};
  std::array<uint8_t, 5> ShowUntil{};
  int32_t ChatterId = 0;
};

// Least version: the NPC directory and texts come from our placement file; no map objects, events, conditions or effects; Happen only records, running a pending event only records its id, and a waiting event resolves to nothing
class TZil_EventPack {
 public:
  static constexpr int32_t kMaxNpcEntries = 801;
  static constexpr size_t kPlacementRecordSize = 94;

  // Reads the map's NPC placement file into the directory and the texts;
  // a missing file leaves both empty, a damaged one keeps the records read
  // before the fault (logged).
  void LoadNpcDirectory(uint16_t map);
  // Decodes a placement file's bytes (the same rules).
  void ReadNpcDirectory(const std::string& bytes, const std::string& source);
  void Clear();

  // The text of an id; empty for an id the map has no text for.
  std::string EventText(int32_t id) const;
  // Triggers the events of map object `number` for `object`; recorded.
  void Happen(int32_t number, const void* object);

  int32_t NpcCount() const { return static_cast<int32_t>(NpcDirectory.size()); }

  std::vector<TNpcPlacement> NpcDirectory;
  std::map<int32_t, std::string> Texts;
  struct THappening {
    int32_t Number = 0;
    const void* Object = nullptr;
  };
  std::vector<THappening> Happenings;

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
  uint8_t DialogueOpen = 0;  // the NPC dialogue window is open for an event
  std::vector<uint16_t> ServerEffects;  // indices into the map's effect table
  int32_t EffectValue = 0;              // the value the server gave them
  std::vector<int32_t> Happened;        // the events run, in order
  std::vector<uint8_t> Resolved;        // the branches taken
};

extern TZil_EventPack* Zil_Event;

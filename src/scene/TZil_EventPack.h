#pragma once
// The current map's event pack: its events, conditions and effects (loaded
// from the map's entry in "pic\EvtMrg3.mrg", else "pic\EvtMrg2.mrg", after
// the map's objects), the directories of NPC and roaming-monster objects the
// NPC and monster tables are built from, the event texts of the two text
// archives ("Text2" of "pic\TextMrg2.mrg" first, then "Text" of
// "pic\TextMrg.mrg"), and the server-placed object. Formats in
// docs/formats.md. Every read is bounded; a record or list that runs past
// the data stops the parse and what was read stays (logged).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scene/EventRecords.h"
#include "scene/TZil_Check.h"

class Tqo_MrgFile;
struct TZil_Object;

// An NPC object of the map, as the NPC table creates it; cells as the
// object's. NpcValues[0] is the text id of the NPC's idle speech.
struct NpcEntry {
  uint16_t ObjID = 0;
  uint16_t PicId = 0;
  std::string ObjName;  // at most 20 bytes
  int32_t CellX = 0, CellY = 0;
  uint8_t Facing = 0;
  uint8_t ObjFlag = 0;
  uint8_t WanderMode = 0;
  int32_t PatrolX = 0, PatrolY = 0;
  std::array<uint8_t, 5> Bytes5A{};  // shown from (the fourth byte a shichen)
  std::array<uint8_t, 5> Bytes5B{};  // shown until
  std::array<int32_t, 9> NpcValues{};
};

// One monster placement record: the map object whose events the monster
// triggers (ObjID), the NPC kind (PicId), the name, the home in map cells,
// the facing and the daily appearance window (fourth bytes: shichens, 255
// in the first group: always).
struct MonsterEntry {
  uint16_t ObjID = 0;
  uint16_t PicId = 0;
  std::string ObjName;  // at most 20 bytes
  int32_t CellX = 0, CellY = 0;
  uint8_t Facing = 0;
  uint8_t ObjFlag = 0;
  std::array<uint8_t, 5> Bytes5A{};
  std::array<uint8_t, 5> Bytes5B{};
};

struct TextIndexEntry {
  uint32_t TextId = 0;
  uint16_t TextLength = 0;
  int32_t TextOffset = 0;
};

// The key byte of the stored event texts (shared with the archive writer).
constexpr uint8_t kTextKey = 0x5A;

// Least version: triggering only records (Happen), MeetsRequirements always holds, running a pending event only records its id, and a waiting event resolves to nothing
class TZil_EventPack {
 public:
  static constexpr int32_t kMaxNpcEntries = 801;
  static constexpr int32_t kMaxMonsterEntries = 501;

  // Opens the event and text archives under the data folder and loads the
  // two text tables.
  TZil_EventPack();
  ~TZil_EventPack();
  TZil_EventPack(const TZil_EventPack&) = delete;
  TZil_EventPack& operator=(const TZil_EventPack&) = delete;

  // Loads the event pack entry `name` and rebuilds the object directories.
  void LoadEventPack(const std::string& name);
  // Parses a decoded event pack into the three tables (bounded, logged).
  void ReadEventPack(const std::string& decoded);
  // Clears the scratch records and every loaded event, condition and effect.
  void ClearAll();
  void BuildObjectDirectories();
  // The NPC directory entry of one object (the rule of BuildObjectDirectories).
  void FillNpcEntry(NpcEntry& entry, const TZil_Object& object) const;

  // Text table `table` (1 or 2) from a whole text-archive entry; a damaged
  // entry keeps what could be read (logged).
  void LoadTextTable(int table, const std::string& entry);
  // Replaces `text` with event text `id` (table 2 first); an unknown or
  // negative id leaves it unchanged.
  void EventText(int32_t id, std::string& text) const;
  // The same as a value: empty for an unknown id.
  std::string EventText(int32_t id) const {
    std::string text;
    EventText(id, text);
    return text;
  }

  // The server-placed object (message 185): sub-code 41 fills Placed and
  // adds it; 42-44 are ignored.
  void HandlePlacedObjectMessage(uint8_t subCode, const std::string& data);
  void AddPlacedObject();
  static uint16_t ReadWord(const std::string& text, size_t at = 0);
  // Turns a stored event text back into the shown one (its own inverse).
  static std::string UnscrambleText(const std::string& stored);

  // Whether every condition of `event` holds, in order, stopping at the
  // first that fails; PendingConditions := its condition ids, NeedDecision
  // := 1 when it has any (else unchanged). An unknown event has none; an
  // unknown condition id fails.
  bool CheckEventConditions(int32_t event);

  // Triggers the events of map object `number` for `object`; recorded.
  void Happen(int32_t number, const void* object);

  // Whether the requirements of map object `number` hold (always, until
  // event triggering lands).
  bool MeetsRequirements(int32_t /*number*/) const { return true; }

  uint8_t IsSceneMap = 0;  // 0 tile map (48-pixel object cells), 1 scene map (20)
  int16_t SourceNpcId = 0;
  int32_t NpcCount = 0, MonsterCount = 0;
  std::vector<NpcEntry> NpcDirectory = std::vector<NpcEntry>(kMaxNpcEntries);
  TZil_Condition ScratchCondition;
  std::vector<MonsterEntry> MonsterDirectory = std::vector<MonsterEntry>(kMaxMonsterEntries);
  TZil_Effect ScratchEffect, SpareEffect;
  TZil_EventTable EventTable;
  TZil_ConditionTable ConditionTable;
  TZil_EffectTable EffectTable;
  std::vector<TextIndexEntry> TextIndex1, TextIndex2;
  std::string TextData1, TextData2;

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
  std::vector<int32_t> PendingConditions;
  uint8_t NeedDecision = 0;
  TZil_Check Check;  // the condition evaluator

 private:
  std::unique_ptr<Tqo_MrgFile> evtArchive2_, evtArchive3_;
  // A first-match index of each text table beside the index list: id ->
  // position in the list.
  struct TTextLookup;
  std::unique_ptr<TTextLookup> lookup1_, lookup2_;
  bool FindText(const std::vector<TextIndexEntry>& index, const std::string& data, const TTextLookup* lookup,
                int32_t id, std::string& text) const;
};

extern TZil_EventPack* Zil_Event;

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
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scene/EventRecords.h"
#include "scene/TEffectSource.h"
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

  // --- Triggering (EventTriggering.cpp) --------------------------------------
  // Fills `slots` with every used slot whose hit test holds the own point,
  // in slot order; 1 when a touch object lies under the mouse point (where
  // the mouse cell is open), else -1. Map pixels.
  int32_t ObjectsAt(int32_t ownX, int32_t ownY, int32_t mouseX, int32_t mouseY, std::vector<int32_t>& slots) const;
  // Whether map pixel (x, y) hits `object` (48-pixel cells on a tile map,
  // 20 on a scene map): a touch object from its cell corner, the other
  // kinds centred on it.
  bool HitTest(const TZil_Object& object, int32_t x, int32_t y) const;
  // Tries the events of the object in `slot` for `source`: the refusals
  // (each but the first logged), the four kinds, the encounter gate.
  bool Happen(int32_t slot, const TEffectSource& source);
  // Tries the object's events in order until one runs or is sent.
  bool RunEvents(const TZil_Object& object, const TEffectSource& source);
  // Runs one event of an object: its conditions are tested here; with
  // conditions the server decides ([6B]), while a fight awaits its result
  // the effects are reported one by one ([6F]), else they are queued.
  bool Happen1(int32_t event, const TEffectSource& source);
  // Happen1 without the Status test, silent refusals, EventStop untouched.
  bool RunEvent(int32_t event, const TEffectSource& source);
  // The success (1) or failure (0) event of a mini-game's effect.
  void RunMiniGameResultEvent(int32_t result, const TZil_Effect& effect);
  void SetNpc(const TEffectSource& source);
  bool MeetsRequirements(const TZil_Object& object) const;
  bool MeetsRequirementsOf(int32_t slot) const;
  // PendingEffects := `count` 16-bit ids read from `data` (as far as it goes).
  void SetPendingEffects(int32_t count, const std::string& data);
  // The server's decision on the event sent: the event index, then 16-bit
  // effect ids (an odd last byte is ignored); none means refused, and the
  // object's next events are tried.
  void OnDecisionReply(uint32_t event, const std::string& ids);
  // Least version: nothing calls ResetWait: the battle command sender calls it "on conditions of its own", which are not known
  void ResetWait();
  // The game master's "EvtNO:" answer: runs that event for the first NPC.
  void RunTestEvent(bool ok, const std::string& text);
  // The check value a decision request carries: lets the server see that
  // the event's effects in this pack are the ones it knows.
  int32_t DecisionCheckValue(int32_t event) const;
  // Called at the start of every Happen (tools and tests watch triggers).
  std::function<void(int32_t slot, const TEffectSource& source)> HappenWatch;

  uint8_t IsSceneMap = 0;  // 0 tile map (48-pixel object cells), 1 scene map (20)
  int16_t SourceNpcId = 0;  // the NPC source's number (a map-object source: its slot)
  int32_t NpcCount = 0, MonsterCount = 0;
  // The map's NPC and roaming-monster records (BuildObjectDirectories; a
  // placed object writes its NPC record too): fresh past what was written.
  TZil_RecordSlots<NpcEntry, kMaxNpcEntries> NpcDirectory;
  TZil_Condition ScratchCondition;
  TZil_RecordSlots<MonsterEntry, kMaxMonsterEntries> MonsterDirectory;
  TZil_Effect ScratchEffect, SpareEffect;
  TZil_EventTable EventTable;
  TZil_ConditionTable ConditionTable;
  TZil_EffectTable EffectTable;
  std::vector<TextIndexEntry> TextIndex1, TextIndex2;
  std::string TextData1, TextData2;

  // --- Triggering state ---------------------------------------------------------
  TEffectSource SourceObject;          // what triggered the current event
  std::vector<int32_t> PendingObjEvents;  // the triggering object's events
  int32_t PendingObjIndex = 0;            // the one being tried
  uint8_t DialogueOpen = 0;  // the NPC dialogue window is open for an event
  std::vector<int32_t> PendingConditions;
  std::vector<int32_t> PendingEffects;    // the event's, or the server's choice
  uint8_t WaitDecision = 0;    // a decision request or an effect waits for the server
  int32_t PendingSuccessEvent = -1, PendingFailureEvent = -1;  // after an event's fight
  uint8_t NeedDecision = 0;    // the current event has conditions
  uint8_t EventStop = 0;       // an event of the current object ran or was sent
  uint8_t FWaitResult = 0;     // an event's fight awaits its result
  uint8_t FWaitRandom = 0;     // a random result awaits the server
  uint8_t EventStartLock = 0;  // map clicks are ignored (3,000 ms at most)
  uint32_t EventStartTime = 0;
  uint8_t FromMonster = 0;     // the last object that ran an event was a monster
  uint8_t CloseFight = 0;      // a talk step or a server question is open
  // Clears the running event after a battle's end report.
  // Least version: only counts its calls (the running state it clears is not kept yet)
  void ResetRunningEvent() { ++RunningEventResets; }
  int32_t RunningEventResets = 0;
  TZil_Check Check;  // the condition evaluator

 private:
  // `byMouse`: the point is the mouse's, so a house door under it marks the
  // housing controller's hovered door.
  bool HitTestOf(const TZil_Object& object, int32_t x, int32_t y, bool untouchable, bool byMouse = false) const;
  bool HappenEncounter(int32_t slot, const TZil_Object& object, const TEffectSource& source);
  // The three ways of step 5 of Happen1 (`logged`: write the refusal lines;
  // `fromRunEvent`: the rules of RunEvent).
  bool RunEventWays(int32_t event, const TEffectSource& source, bool logged, bool fromRunEvent);
  std::unique_ptr<Tqo_MrgFile> evtArchive2_, evtArchive3_;
  // A first-match index of each text table beside the index list: id ->
  // position in the list.
  struct TTextLookup;
  std::unique_ptr<TTextLookup> lookup1_, lookup2_;
  bool FindText(const std::vector<TextIndexEntry>& index, const std::string& data, const TTextLookup* lookup,
                int32_t id, std::string& text) const;
};

extern TZil_EventPack* Zil_Event;

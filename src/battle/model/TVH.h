#pragma once
// The battle controller: what about battles outlives a single battle. One
// instance exists from start-up to the end of the run. Today it loads the
// random table and holds the war kind and the game-master watch slots; it
// runs no skill effects and shows no battle talk. The battle screen's
// pictures, which live with the drawing surface, are the battle screen's
// (battle/screen/BattlePictures.h).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Least version: the watched fighter of the GM watch, the fight limits and the sieges are only stored; no skill effects, no battle talk; SelectHotkeySkill only records its calls; entering a battle makes a fresh battle model and leaving frees it, but no battle runs in between
class TVH {
 public:
  TVH();
  ~TVH();
  TVH(const TVH&) = delete;
  TVH& operator=(const TVH&) = delete;

  static constexpr int kRandomTableBytes = 65536;  // 256 rows of 256 bytes
  static constexpr uint8_t kWarKindNoPacing = 11;

  // Reads "FightDat\RandomTab.Dat" of the data folder into the random
  // table, row after row (at most 256 rows). A missing file leaves the table
  // as it is; a file that ends inside a row, or cannot be read, shows
  // "RandomTab.Dat Error" and keeps the whole rows read.
  void LoadRandomTable();
  // Called on a tick whose battle is not drawn; does nothing yet.
  void UpdateBattleEffects();

  // The data folder, set by the main form before the loaders run.
  std::string dataFolder;
  std::array<uint8_t, kRandomTableBytes> randomTable{};
  // The war kind and the scene number of the battle in progress (message
  // 209).
  uint8_t warKind = 0;
  uint16_t battleNumber = 0;
  // The battle map of the battle in progress (the start message's battle
  // number).
  int32_t battleMapId = 0;
  // Set when the battle start brought the fog layer.
  uint8_t FogMark = 0;
  // Set by every battle start once the scene is in battle mode.
  uint8_t BattleBegun = 0;
  // Game-master watch slots, indexed by the sub-code of the watch request
  // [96 00]..[96 03].
  int32_t WatchSlots[4] = {};
  // The character the game master watches, and its battle value once the
  // battle module knows it (0 unknown).
  int32_t WatchedId = 0;
  uint32_t WatchedBattleValue = 0;
  // Whether the own character is in a battle: the battle model exists (the
  // mercenary menu shows the battle's list then). The model belongs to the
  // game stage, so a stage that ends mid-battle leaves no battle behind.
  bool InBattle() const;
  // A battle begins: a fresh battle model replaces any old one and the
  // dismount request is sent (a rider fights on foot); in a battle of war
  // kind 10 the own character's borrowed arts are dropped.
  void EnterBattle();
  // The battle is over: the battle model and the battle's fog are freed and
  // the scene's fight request cleared.
  void LeaveBattle();
  // Picks the skill of a martial-art hot key: slot 0 the hot key of the
  // function key `key` (F1 the first), slots 1-3 the first to third hot key.
  // Today it only records the call, in order.
  struct THotkeySkillCall {
    uint16_t Key = 0;
    uint8_t Slot = 0;
    bool operator==(const THotkeySkillCall&) const = default;
  };
  void SelectHotkeySkill(uint16_t key, uint8_t slot) { HotkeySkillCalls.push_back({key, slot}); }
  std::vector<THotkeySkillCall> HotkeySkillCalls;
  // Item 51323 counts as usable in battle (the server's status code 101).
  bool BattleItemEnabled = false;

  // Whether memory is too low to start a battle (MemoryLow, which nothing
  // sets on this platform but the tests).
  bool LowMemory() const { return MemoryLow != 0; }
  uint8_t MemoryLow = 0;
  // The two fight-limit records of the next event fight (the file's bytes).
  std::array<std::array<uint8_t, 26>, 2> FightLimits{};
  // The folder the fight-limit archive was read under.
  std::string FolderText;
  // Headquarters 1..9 under siege.
  std::array<uint8_t, 10> SiegeOn{};
  // The self-made arts' state the creation messages (opcode 182) keep: the
  // last sub-code, the waiting flags of sub-codes 0-2, the kind byte, the
  // nine allowed flags and the 16-bit value.
  struct TSelfMadeState {
    uint8_t SubCode = 0;
    std::array<uint8_t, 3> Waiting{};
    uint8_t Kind = 0;
    std::array<uint8_t, 9> Allowed{};
    uint16_t Value = 0;
  };
  TSelfMadeState SelfMade;
};

extern TVH* VH;

// The game master's watch request [96 sub] (subs 0..3); the watch slot of
// the sub is cleared first. Nothing without the message sender.
void RequestGmWatch(int32_t sub, int32_t value);

// The battle's frame on the work picture, in the scene's battle mode.
// Least version: draws only the battle's fog; the field, the fighters and their effects are not drawn yet
void BattleDrawFrame();

// Called once per frame in a battle, after everything else is drawn; draws
// nothing yet.
void BattleTalkFrame(TVH& vh);

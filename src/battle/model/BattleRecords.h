#pragma once
// The records of the battle model: a fighter (`Human`), a command button
// (`TableStructure`) with its menu entries, the last fallen NPC, a battle
// object, a map structure, a cell and the battle-start records. Field names
// and meanings are the protocol's; the byte layout is ours (nothing writes
// these records to a file or the wire as they are).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "battle/model/BattleClocks.h"

class Tqo_Mem8bit;

// A timed effect shown on a player's fighter: a stopwatch (running flag,
// start on the game clock, duration in seconds) with the frame counter of
// its picture strip and the 50 ms frame timer. The side record and its
// combined-list copy share one (the record holds a reference).
struct TFighterTimedEffect {
  uint8_t running = 0;
  uint32_t startMs = 0;
  int32_t seconds = 0;
  uint8_t frame = 0;
  uint32_t frameStamp = 0;
  // A strip of 150 x 149 frames one below the other; nil draws nothing.
  std::shared_ptr<Tqo_Mem8bit> picture;
};

// The picture holder of a fighter: four state values that the battle
// messages and the model's end clear, and the paletted picture of its name
// from the first open world-object archive that has it (nil when none has).
class TFImage {
 public:
  explicit TFImage(const std::string& name);
  ~TFImage();
  TFImage(const TFImage&) = delete;
  TFImage& operator=(const TFImage&) = delete;

  std::array<int32_t, 4> stateValues{};
  std::unique_ptr<Tqo_Mem8bit> picture;
};

// An object a record owns (a clock, a picture holder). A copy of the record
// (the combined list's entries) owns none: the side's record keeps them.
template <class T>
class TOwnedRef {
 public:
  TOwnedRef() = default;
  TOwnedRef(const TOwnedRef&) {}
  TOwnedRef& operator=(const TOwnedRef&) { return *this; }
  TOwnedRef(TOwnedRef&&) = default;
  TOwnedRef& operator=(TOwnedRef&&) = default;
  T* get() const { return p_.get(); }
  T* operator->() const { return p_.get(); }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  template <class... Args>
  void Make(Args&&... args) {
    p_ = std::make_unique<T>(std::forward<Args>(args)...);
  }
  void Free() { p_.reset(); }

 private:
  std::unique_ptr<T> p_;
};

// One fighter, on either side, in the combined list, and the controller's
// copy of the own fighter. Texts are GBK bytes cut to their counted length.
// Least version: no server message or option that sets aiOff, noFollow, statusMark, hotkeyBlock, effectFlag, effectFrame2, warSlowValue, seesHiddenLabels, labelsHidden, tallyLabelCode, ArtShowKind2, effectFrameB, the overlay C flags and frame, timedEffect, killsRemaining, the sign, the number popups or splitState is known, the server message that marks the special commands used (specialCommandUsed) is not built, and warModeEffects and warModeStates wait for the war mode's messages; tests set them
struct Human {
  uint8_t sendToken = 0;  // side A slot 0: may send one battle command
  uint8_t inUse = 0;      // the slot holds a fighter
  int32_t characterId = 0;  // players: character id; side B: the NPC kind
  int32_t fighterId = 0;
  // The second special art shown over the fighter, whose name the skill
  // show uses when the first (hitEffectCode) has none; 0 = none.
  uint8_t ArtShowKind2 = 0;
  int32_t curHp = 0, maxHp = 0;
  int32_t ownerId = 0;      // side B: the owning player's fighter id
  int32_t ownerSlot = -1;   // side-A slot of ownerId
  std::string name;         // at most 20 bytes
  uint8_t camp = 0;
  uint8_t previousCamp = 0;
  uint8_t mineHit = 0;  // stepped on a poison mine
  int16_t orgId = 0;
  int32_t companionSlot = -1;
  int32_t followerSlot = -1;
  std::string label1Text;
  int32_t label1X = 0, label1Y = 0;
  uint8_t hpChanged = 0, damaged = 0, healed = 0;
  uint8_t skillLabelFrame = 0;
  uint8_t label1Frame = 0;
  std::string label2Text;
  int32_t label2X = 0, label2Y = 0;
  uint8_t label2Frame = 0;
  std::string label3Text;
  int32_t label3X = 0, label3Y = 0;
  std::string label4Text;
  int32_t label4X = 0, label4Y = 0;
  uint8_t label3Frame = 0, label4Frame = 0;
  std::string label5Text;
  int32_t label5X = 0, label5Y = 0;
  uint8_t label5Frame = 0;
  uint8_t fallen = 0;
  int32_t hpLoss = 0;
  std::array<int32_t, 31> hitTrail{};
  std::string skillLabel;
  int32_t skillLabelCode = 0, skillLabelX = 0, skillLabelY = 0;
  // The hit effect drawn with the sprite; codes 17..19, 21..33 and 59..62
  // are also the special art whose show plays over a player (the show ends
  // it), as auraEffectCode 34..43 and 73 is the inner art's.
  uint8_t hitEffectCode = 0;
  uint8_t effectFrame1 = 0;
  uint8_t effectCode = 0;
  uint8_t effectFrame2 = 0, effectFrame3 = 0, auraEffectCode = 0, effectFrame4 = 0;
  std::array<int32_t, 4> effectFlag{};   // effectFlag1..4
  std::array<int32_t, 4> effectValue{};  // effectValue1..4
  int32_t savedGaugeInterval = 0;
  uint8_t actionState = 0;
  uint8_t actionSubState = 0;
  // The formation the fighter leads (its skill's move code; 0 none) and
  // the one it takes part in (skill number x 100 + 1).
  int32_t formation = 0;
  int32_t formationGranted = 0;
  // The fighter's twelve formation values: its equipped martial arts by
  // slot (skill id div 100; 0 none). Entry 0 is the counter message 238
  // clears, entries 2, 3, 4 and 11 the arts the weapons' formation slots
  // name (11 the look).
  std::array<uint16_t, 12> equippedArts{};
  // The formation on the fighter's cell stands (members == needed) and the
  // members its camp counts there.
  uint8_t formationEstablished = 0, formationMembers = 0;
  uint16_t mapObjectSlot = 0;
  uint8_t combinedSide = 0;  // 1 = side A, 2 = side B (combined list only)
  int32_t drawX = 0, drawY = 0;
  uint8_t facing = 0;
  uint8_t targetX = 0, targetY = 0;
  uint8_t target2X = 0, target2Y = 0;
  uint8_t skillRangeA = 0, skillRangeB = 0;
  int32_t npcIndex = 0;
  uint8_t order = 0;
  uint8_t cellX = 0, cellY = 0;  // column, row
  uint8_t previousCellX = 0, previousCellY = 0;  // the cell before the start placement
  uint8_t placed = 0;  // took a start cell (once per battle)
  int32_t screenX = 0, screenY = 0;
  uint8_t areaX = 0, areaY = 0;
  uint8_t stepTargetX = 0, stepTargetY = 0;
  int32_t restX = 0, restY = 0;
  uint8_t runKind = 0;
  int32_t runHeight = 0;
  int32_t walkDistance = 0, walkRemaining = 0;
  uint8_t arrived = 0;
  uint8_t actionGauge = 0;
  uint8_t underCursor = 0, inActionArea = 0;
  int32_t effectFrameCounter = 0;
  uint8_t drawFrame = 0;  // the sprite's animation frame (low byte of the above)
  int32_t targetIndex = 0;  // the AI's target (-1 none), of class lastTargetClass
  // 1 side-A fighter, 2 side-B fighter, 3 battle object, 4 map structure.
  uint8_t lastTargetClass = 0;
  // The sprite pose the battle screen last drew a structure fighter in.
  uint8_t pose = 0;
  uint8_t aiMode = 0;
  uint8_t moveRange = 0;
  uint8_t actionPhase = 0;
  int32_t moveCode = 0;
  int16_t actionParam = 0;
  uint16_t level = 0;
  uint8_t followMode = 0;
  // Side B: the fighter does not follow its owner (kinds 60236, 60237 then
  // take no companion preset).
  uint8_t noFollow = 0;
  // Side B: nonzero keeps the AI from deciding for the fighter at all.
  uint8_t aiOff = 0;
  // Side B: the status mark that lets a fighter with status gate 1 act.
  uint8_t statusMark = 0;
  // The AI's special-move search: the NPC skill slot tried (0..2), and the
  // effect class and category of the move it chose.
  uint8_t skillTry = 0, moveClass = 0, moveCategory = 0;
  std::array<uint8_t, 32> aiParams{};
  TOwnedRef<FTime> reloadTimer;
  uint8_t warByte1 = 0, warByte2 = 0;
  uint8_t nextFacing = 0;
  uint8_t placement = 0;
  uint16_t weaponItem = 0;
  uint8_t gunAim = 0;  // the firearm is aimed (kept only while weaponItem is 14902..14910)
  int32_t effectMove = 0;
  std::string effectName;
  uint8_t effectCounter = 0, effectDone = 0;
  uint8_t doorSkillPoints = 0;
  uint8_t sectCharging = 0;    // the sect skill is charging (a firearm shot clears it)
  // The sect skill the server sets: the own fighter's setting, and the
  // timer a side-A fighter's sect skill runs on (started on the game clock
  // with its value; stopped when the skill ends).
  uint8_t sectSkillSetting = 0;
  struct TSectSkillTimer {
    uint32_t start = 0;
    uint8_t value = 0;
    uint8_t running = 0;
  };
  TSectSkillTimer sectSkillTimer;
  uint8_t lightFootRange = 0;  // cells a light-foot move reaches (ComputeLightFootRange)
  TOwnedRef<FTime> actionClock;
  TOwnedRef<TFImage> picture;
  TOwnedRef<TGTime> gaugeTimer;
  int32_t actionLevel = 0;
  uint8_t attackRange = 0, areaRange = 0;
  int32_t energy = 0;
  // Entries 21..27 are the switch words the server sets per player
  // fighter (0 or 1).
  std::array<int16_t, 28> status{};
  // The fighter's mode as the server sets it (a reported 2 is kept as 0);
  // the server's advance turns every 1 into 2.
  uint8_t mode = 0;
  // The four status slots the server's status list fills (index 0 is
  // slot 1): the effect code, the record's kind, whether it is active and
  // two copies of its value.
  struct TStatusSlot {
    uint8_t effectCode = 0, kind = 0, active = 0;
    int32_t value1 = 0, value2 = 0;
    bool operator==(const TStatusSlot&) const = default;
  };
  std::array<TStatusSlot, 4> statusSlots{};
  // War kind 19: the war-mode effect flags, entries 1..74 (0 unused),
  // non-zero = in effect; 35 sees the stealthed, 36 is stealthed.
  std::array<uint8_t, 75> warModeEffects{};
  // The slow-down value war kinds 11, 13 and 15 keep in status 5 while the
  // gauge fills.
  int32_t warSlowValue = 0;
  int32_t gaugeIntervalCopy = 0, gaugeInterval = 0, gaugeRemainder = 0;
  int16_t warClassValue = 0;
  int32_t actionCount = 0;
  uint8_t effectToggle = 0, facingCopied = 0;
  uint8_t warModeHero = 0;       // war kind 19: the hero number 1..14; 0 none
  uint8_t seesHiddenLabels = 0;  // the local fighter: 1 = sees the labels others hide
  uint8_t labelsHidden = 0;      // non-zero: the labels are hidden from other players
  std::array<uint8_t, 4> specialCommandUsed{};
  int16_t tallyLabelCode = 0;
  int32_t tallyLabelValue = 0;
  uint8_t tallyLabelFrame = 0;
  int32_t tallyLabelTotal = 0;
  // The pet (1..0xFFFE) or second figure (0xFFFF) of tallyLabelCode is shown.
  uint8_t tallyMirrorShown = 0, tallyFigureShown = 0;
  // Set by the sprite drawing each frame: the look parts glow.
  uint8_t glowLook = 0;
  // 1: the cooperative-skill light starts when the player next stands.
  uint8_t coopLightRequest = 0;
  // The tournament effects of the side-A record, shown while set, and their
  // counters A (effectAFrame), B and C (effectB1Frame, effectB2Frame),
  // stepped at most every 100 ms of the game clock (effectStepStamp) by
  // the fighter's draw-list entry.
  uint8_t effectA = 0, effectB = 0;
  int16_t effectAFrame = 0, effectB1Frame = 0, effectB2Frame = 0;
  uint32_t effectStepStamp = 0;
  // The battle screen's overlays over the sprite: effect frame B (frames of
  // "110"), overlay C (frames of "217" while both flags are set) and the
  // timed effect. Effect frame A and its style are the aura frame and kind
  // (effect4Cycle, effect4Kind).
  uint8_t effectFrameB = 0;
  uint8_t overlayC1 = 0, overlayC2 = 0;
  int32_t overlayCFrame = 0;
  std::shared_ptr<TFighterTimedEffect> timedEffect;
  uint8_t gainLabelFrame = 0;
  int32_t gainLabelValue = 0;
  // War kind 5: the fighter's role in the structure war; 1 and 2 restrict
  // its commands.
  uint8_t warRole = 0;
  // The server's battle effects (activity 79, 81, 84, 85, 87): the four
  // effect kinds 0..3 in force; kind 3's values A, amount and C; the drop
  // of the amount (the flag cleared and the drop kept when a new amount is
  // lower); the hit mark and its value; the server's mark byte.
  std::array<uint8_t, 4> EffectActive{};
  int16_t EffectValueA = 0;
  int32_t EffectAmount = 0;
  int16_t EffectValueC = 0;
  uint8_t AmountDropFlag = 0;
  int32_t AmountDrop = 0;
  uint8_t HitMark = 0;
  int32_t HitValue = 0;
  uint8_t FighterMarkByte = 0;
  // The local fighter: non-zero refuses the letter hot keys.
  uint16_t hotkeyBlock = 0;
  int32_t formationCode = 0;
  uint8_t formationProgress = 0, formationLevel = 0;
  uint8_t formationFormed = 0;
  // The array (412701..413001 for kinds 1..4; 0 none) with its state bytes
  // (progress, level, formed) and the up to five cells it counts on (row,
  // column), remembered by OccupyArrayCells; `used` 0 is an empty entry.
  struct TFormationCell {
    uint8_t used = 0, row = 0, col = 0;
  };
  std::array<TFormationCell, 5> formationCells{};
  uint8_t lastFormation = 0;
  uint8_t effect4Kind = 0;
  int32_t effect4Cycle = 0;
  uint32_t moneyMark = 0;
  uint8_t sizeCode = 0, npcSizeByte = 0, npcSizeUnits = 0;
  uint8_t footRows = 0, footCols = 0;
  uint8_t fleeing = 0, escaped = 0;
  int32_t fleeRow = 0, fleeColumn = 0;
  // War kind 19: the fighter's three war-mode state bytes (the war-mode
  // handler writes them); one at 1 holds side B's thinking for the step.
  std::array<uint8_t, 3> warModeStates{};
  int16_t look1 = 0, look2 = 0;
  int16_t actionItem = 0;
  int16_t itemInUse = 0;
  // The rest of the reserved item block: the item record's class byte, its
  // item table index, the extra word, the key and the pieces count.
  uint8_t itemClass = 0;
  uint16_t itemIndex = 0;
  uint16_t itemExtra = 0;
  uint8_t itemKey = 0;
  uint8_t itemPieces = 0;
  // The walk's corner points (column, row, spare): point 0 the destination,
  // the last the fighter's own cell; pathStep counts down to 0.
  std::array<std::array<uint8_t, 3>, 8> path{};
  uint8_t pathCount = 0;
  uint8_t pathStep = 0;
  int32_t waypointX = 0, waypointY = 0;
  uint8_t holdsTally = 0;
  uint8_t teamMember = 0;
  int32_t score = 0;
  uint8_t classIndex = 0;
  // Siege structures (side B): a fallen one's opacity, lowered while it
  // fades out, and the last frame row a kind-50002 structure was drawn with.
  uint8_t fadeLevel = 0;
  uint8_t structureFrame = 0;
  // The kills a fighter of the event fight's maps 9601..9613 still owes;
  // the sign over it (kinds 1..7, raised by signLift pixels); number
  // popups A..D (age in frames, value) and the split state (20: a hit
  // shown as two halves).
  uint16_t killsRemaining = 0;
  uint8_t signKind = 0;
  int32_t signLift = 0;
  struct TNumberPopup {
    uint8_t age = 0;
    int32_t value = 0;
  };
  std::array<TNumberPopup, 4> numberPopups{};
  uint8_t splitState = 0;
  // The server's corrections in special battles: the two poison marks (200
  // poisoned), the kill tally, the hero form and (side B) the AI-ready flag.
  int32_t poisonMark1 = 0;
  int16_t poisonMark2 = 0;
  uint16_t killTally = 0;
  uint8_t heroForm = 0;
  uint8_t aiReady = 0;
  // Side 1 in the war-god battle: the fighter is on the server's war-god
  // team list.
  uint8_t warGodTeam = 0;
};

// A menu entry of a command button.
struct WugonRd {
  std::string name;
  int32_t skillId = 0;
  uint16_t value = 0;
};

// One command button; the model's `commandUi` uses the same record as the
// command UI's state block, whose named bytes are its own fields here.
struct TableStructure {
  uint8_t shown = 0;
  uint8_t enabled = 0;
  int32_t x = 0, y = 0;
  std::string name;
  TOwnedRef<TGTime> hoverTimer;
  uint8_t hoverRunning = 0;
  uint8_t highlight = 0;
  uint8_t entryCount = 0;  // 0..16
  std::array<WugonRd, 17> entries{};
};

// The command UI's state (the model's `commandUi`).
struct TCommandUi {
  uint8_t screenReady = 0;
  uint8_t uiState = 0;  // 1 button bar, 2 menu open
  int32_t menuOffsetX = 0, menuOffsetY = 0;
  uint8_t hoveredButton = 0;
  uint8_t hoveredRow = 0;
  uint8_t pendingCommand = 0;  // the command kind waiting for a cell
  uint8_t innerForceChoice = 0;  // the inner-force menu's choice (command 17)
  uint8_t uiBlocked = 0;
  uint8_t equipmentOpened = 0;  // command 12 pressed the equipment button
};

// The last fallen NPC, remembered for the battle report.
struct AddNpcRd {
  int32_t kind = 0;
  int32_t value = 0;
  std::string name;
};

// A battle object (index 0..1500; id 200,000,000 + index x 100,000 + sub id).
// Its footprint is rows anchorRow - footRows + 1 .. anchorRow by columns
// anchorCol - footCols + 1 .. anchorCol (the anchor is its bottom-right
// cell).
// Least version: nothing sets heightLevel (no server message or map table that gives an object's height is known); tests set it
struct TBattleObject {
  uint8_t inUse = 0;
  uint16_t kind = 0;
  int32_t npcIndex = 0;
  int32_t objectId = 0;
  uint16_t subId = 0;  // nonzero while the headquarters item exists
  uint16_t anchorRow = 0, anchorCol = 0;
  uint8_t heightLevel = 0;  // its strike leaves from (heightLevel - 2) x 32 px above the anchor
  uint8_t reachDepth = 0;   // how many cells up-left of its anchor it reaches (ObjectReachDepth)
  uint8_t variant = 0;      // 0..2, from the shared battle random table
  uint8_t state = 0;  // 2 destroyed
  int32_t durability = 0;
  int32_t footRows = 0, footCols = 0;
  uint8_t underCursor = 0;  // the cursor cell lies in the footprint
  uint8_t reach = 0;        // stands over a marked cell or over the local fighter
  uint8_t nearLinked = 0;   // within 6 cells down-right of the linked-object anchor
  uint8_t attackHit = 0;    // an enemy object under the local fighter's aimed attack
  // Picked as a target: an enemy object in the marked area of the local
  // fighter's action (the area hit of the range marking).
  uint8_t targetable = 0;
  uint8_t ownerCamp = 0;
  uint8_t animState = 0;  // 2 animating: a shot or trigger has been ordered
  uint8_t targetRow = 0, targetCol = 0;  // a tower's shot cell
  uint8_t frame = 0;  // the animation frame; a trap that fires starts again at 0
};

// A map structure (256 entries; id 200,000,000 + index x 100,000 + kind).
struct TMapStructure {
  uint8_t inUse = 0;
  int32_t id = 0;
  uint16_t kind = 0;
  int32_t npcIndex = 0;
  int32_t type = 0;
  int32_t pixelX = 0, pixelY = 0;
  int32_t cellRow = 0, cellCol = 0;
  int32_t footRows = 0, footCols = 0;
  uint8_t state = 0;  // 0 standing, 1 damaged, 2 destroyed
  int32_t hp = 0;
  uint8_t underCursor = 0;   // the cursor cell lies on it
  uint8_t attackTarget = 0;  // an enemy on an attack-marked cell
  uint8_t targetable = 0;    // an enemy on an area-marked cell: named as a target
  uint8_t ownerCamp = 0;
};

// The grid records below (terrain, cell, timed mark) are plain records
// without member initialisers: the model's grids start all zero without
// writing a byte (core/ZeroedGrid.h), a battle model holding some 190,000
// of them. Make one with {} (all zero).

// A terrain record of the battle area.
struct TTerrainCell {
  uint8_t inPlay;
  uint8_t startZone;  // 1 or 2: a side's start zone
  uint8_t exitMark;
  uint8_t obstacle;   // step cost; 99 impassable
};

// A cell record. The per-camp presence counters are not here: they live in
// the model's per-camp grids (TVH_Fight::PresenceAt).
struct TBattleCell {
  // The range marks of the local fighter's command (move, attack, area)
  // and the formation mark.
  uint8_t moveMark, aimMark, areaMark, flashing;
  int16_t pathCost;
  std::array<uint8_t, 6> rangeBytes;
  // Written by the reach computations: the presence of all camps in use,
  // that of the camps other than the mover's, the reach cost (99 and above:
  // out of reach) and the attack-reach cost (99 out of reach, 100 blocked by
  // an own-camp battle object).
  uint16_t totalPresence, otherPresence, reachCost, attackReachCost;
  int32_t screenX, screenY;
  uint8_t onScreen;
  int32_t anchorX, anchorY;
  // The battlefield feature on the cell: its value and the terrain kind (0
  // none, 1 light ground, 2, 3 and 9 obstacles; others come with the map).
  uint8_t featureValue, terrainKind;
  int16_t placedKind;
  uint8_t placedValue;
  uint16_t itemId;
  uint16_t itemWord;  // cleared together with itemId
  uint8_t itemTag;
  // The counters of array kinds 1..4 standing on the cell (overlapping
  // arrays of one kind add up; the grid draws a cell above 0).
  std::array<int32_t, 4> markCount;
  // The formation laid on the cell (its mark is `flashing`): the leader's
  // formation skill and camp, and the formation's table values.
  int32_t formationSkill;
  uint8_t formationCamp, membersNeeded;
  uint16_t formationSchool;
  uint8_t slotA, slotB;
  // The server's object on the cell: its code (0 none) and value (for a
  // poison mine the owner camp), and the cell the server anchored a grid
  // object (code 40941) on.
  uint16_t objectCode, objectValue;
  uint8_t objectAnchorRow, objectAnchorCol;
};

// An entry of the battle's mine list: where a poison mine was placed; a
// removed mine leaves its entry with both bytes 0.
struct TMineEntry {
  uint8_t col = 0, row = 0;
};

// A short-lived effect on a cell: its kind (5, 6, 7, 9 draw a pattern),
// whether it runs and its age in drawn frames (ended after 100).
struct TCellEffect {
  uint8_t kind, active, age;
};

// An entry of a cell-mark list.
struct TCellMark {
  uint8_t inUse = 0;
  int32_t picture = 0;
  int32_t col = 0;
  int32_t row = 0;
};

// One side's end-rule record of the battle start (26 bytes in the battle
// protocol): the side number, the presence byte, the values the war
// effect's settings (side 0) or options (side 1) give, and the last byte.
struct TBattleSideRecord {
  uint8_t Side = 0;
  uint8_t Present = 0;
  uint16_t First = 0;      // tag 1
  uint16_t Second = 0;     // settings tag 2
  uint8_t OptionByte = 0;  // options tag 2
  uint16_t OptionWord = 0;  // options tag 3
  uint8_t PairA = 0, PairB = 0;  // options tag 4
  uint16_t LinkWord = 0;   // options tag 5
  int32_t LinkValue = 0;
  uint8_t Last = 0;
  bool operator==(const TBattleSideRecord&) const = default;
};

// An entry of the NPC group list (31 bytes in the battle protocol).
struct TBattleEnemy {
  int32_t Id = 0;
  uint16_t Kind = 0;
  uint16_t ObjectIndex = 0;
  std::string Name;  // the name override, at most 20 bytes
  uint8_t Byte = 0;
  uint8_t HeadCount = 0;
};

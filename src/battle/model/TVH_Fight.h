#pragma once
// The battle model: everything the client knows about the one battle it is
// in. The battle controller makes it when the server switches the client
// into a battle (TVH::EnterBattle) and frees it when the battle scene is
// left (TVH::LeaveBattle); the global is nil outside a battle, and the
// program is in a battle exactly while it is not nil.
//
// Fixed capacities: 250 slots per side, a combined list of 500, 1,501 battle
// objects, 256 map structures, 35 command buttons, cells -1..250 in both
// directions, cell-mark lists of 100 entries. Every public operation checks
// its indexes against them: an index outside is logged and nothing is
// written.
#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/model/BattleClocks.h"
#include "battle/model/BattleEndRules.h"
#include "battle/model/BattleRecords.h"
#include "core/ZeroedGrid.h"
#include "scene/TSceneElement.h"

class TNpcCtrl;

// The track that played before the battle music (emptied at shut-down).
extern std::string savedMusicName;

// Least version: no built message, option or set-up sets leaderFighterId (the tournament's leader), sleepShown, hitReported, rallyCellX/rallyCellY, reachMarksSwitch, battleVariant, effectAnimationOn, formationCampRule, guardianA/guardianB (the guardians' message), enlarge44005/enlarge44007, arenaExits (the war-kind-11 message outside the battle), SelectedEnemy, labelsHidden, backdropStage/backdropVariant/objectStyle (war kind 4's set-up), supplyCells, warItemSlots or the item-use, assistant and bar values (LockByte, ItemLock, SafeZone, WarSubKind, WarModeValue); tests set them; Destroy does not clear the skill catalogue's battle flag (the catalogue has none yet)
class TVH_Fight {
 public:
  static constexpr int kSideSlots = 250;
  static constexpr int kCombinedSlots = 500;
  static constexpr int kObjects = 1501;
  static constexpr int kMapStructures = 256;
  static constexpr int kButtons = 35;
  static constexpr int kTerrainSide = 251;       // rows and columns 0..250
  static constexpr int kCellSide = 252;          // rows and columns -1..250
  static constexpr int kCamps = 255;             // presence counters per cell
  static constexpr int kMarkEntries = 100;       // per cell-mark list

  // Create: every field zero, the owned clocks made, the own fighter's and
  // side B's gauge timers made, the battle music started, then Reset.
  TVH_Fight();
  ~TVH_Fight();
  TVH_Fight(const TVH_Fight&) = delete;
  TVH_Fight& operator=(const TVH_Fight&) = delete;

  // Clears the per-battle lists and sets gmMark.
  void Reset();
  // The battle's end, before the model is freed: the own role's battle-end
  // report, the map's weather, the bar's text, the owned clocks, the skill
  // show panel and the map's music.
  void Destroy();
  // 1: back to the map's music; 2: the battle music; others: nothing.
  void SwitchMusic(int32_t mode);
  void NoteCamp(uint8_t camp);
  // The first used side-A slot below countA with that fighter id; -1 none.
  int32_t SideAIndexOfId(int32_t fighterId) const;
  // Whether combined entry `index` shows in the labels and sprites.
  bool IsListedInCombined(int32_t index) const;
  bool IsLargeWarKind() const;
  bool IsKillArenaScene() const;
  // The combined list from the two sides: side A first, then side B;
  // entries past them keep what they held (BattleStep.cpp).
  void BuildCombinedList();

  // --- Fighter set-up, footprints and counts (FighterSetUp.cpp) ---------------------
  void SetUpLocalFighter();
  // Fills side-B slots 0..sideBExpected - 1 (never a slot at or above 250).
  void SetUpSideB();
  void SetFootprint(int32_t slot);
  // countA, countB and fighterLimit; answers countA + countB before capping.
  int32_t RecountFighters();
  // Least version: the NPC AI step that looks a character up in the combined list is not built; nothing calls FindCharacterInCombinedList
  int32_t FindCharacterInCombinedList(int32_t characterId) const;
  int32_t FindInCombinedList(int32_t fighterId) const;

  // --- Battle end judgement (BattleEndJudgement.cpp) ---------------------------------
  struct TLiving {
    int32_t camp1 = 0, camp2 = 0, otherHigh = 0, ownHigh = 0;
  };
  void CountCamps();
  bool IsAloneInCamp() const;
  // All zero in the war kinds that count nothing (5, 7, 11, 13, 15).
  TLiving CountLiving() const;
  void JudgeBattleEnd();
  void CheckFighterDown(int32_t slot, uint8_t side);
  void CancelExitOnHit(uint8_t attackerCamp);
  // Side 1 or 2; only a fallen fighter is marked.
  void AddFallenMark(uint8_t side, int32_t slot);

  // --- Clocks and shared random numbers ---------------------------------------------
  // Restarts the model's clocks and view at battle start.
  void StartClocks();
  // The byte of the controller's random table on its diagonal at (index +
  // battleSeed) mod 256, mod bound; 0 for bound 0.
  uint8_t SharedRandom(uint8_t index, uint8_t bound) const;
  // The model's frame: answers battleEnded (BattleSetUp.cpp).
  uint8_t AutomationFrame();

  // --- Battle set-up (BattleSetUp.cpp) ----------------------------------------------
  // Once per battle, after the battle map is loaded: buttons, fighters,
  // cells, start cells, camps and the combined list.
  void PrepareBattle();

  // --- The automation step (BattleStep.cpp) -----------------------------------------
  // One step: display counters, walking and arrival, the stale ranges and
  // flags, the end judgement, the combined list.
  void StepUpdate();
  // Step 3 (LocalFighterStep.cpp): the local fighter walks and arrives (the
  // war kinds' arrival reports, the pickup of the item on its cell) and,
  // standing, keeps the camera, the own character's values and the command
  // bar and repeats the remembered or continuous command; the other side-A
  // fighters walk; war kind 15's timed effect and the pills of war kinds 11
  // and 13 run out.
  void UpdateSideA();
  // Side B walks and arrives, and on a standing NPC the horse escape check
  // and, through the random gate, its thinking (step 4); nothing while the
  // battle talk is shown (SideBStep.cpp).
  void UpdateSideB();
  // The thinker's move of side-B fighter `slot` toward (targetY, targetX):
  // picks the cell, starts the walk and sends 212 (211 for the local
  // player's companion, which takes the local fighter along).
  void NpcMoveToward(int32_t slot, int32_t targetY, int32_t targetX);
  // The thinker turns an idle side-B fighter toward the nearest enemy.
  void FaceNearestEnemy(int32_t slot);
  // A struck wild horse (kinds 40116..40122): event 13 starts its flight to
  // the nearest exit cell, event 14 tells that no further horse is caught.
  void SetHorseFlight(uint8_t event, int32_t slot);
  // Snaps every sprite to its cell on four frames after the program window
  // was activated again (reanchorCounter).
  void ReanchorAfterActivate();
  // The escape item's countdown: past 7 it ends the battle with code 6.
  void ExitItemTick();

  // --- Action gauges and action frames (ActionGauge.cpp) -----------------------------
  // Fills the local fighter's and side B's gauges by the time passed, each
  // point costing the fighter's interval plus its slow-down delay.
  void FillGauges();
  // Advances the action frames of every fighter by the 75 ms frames due
  // (forced: at once, even before a frame is due).
  void AdvanceActionFrames(bool forced);
  // The local fighter's gauge is full (35 or more).
  bool CanAct() const;
  // After the local player's command went out: remembers it for the replay
  // and (spend) empties the gauge; the pending command ends.
  void CommandIssued(bool spend);
  // Ends a continuous action with its notice.
  void CancelContinuous();

  // --- View scrolling, camera target and battle talk (BattleView.cpp, BattleTalk.cpp) --
  // The frame's view update: arrows or mouse edges (not while the talk is
  // shown), the local fighter's move, the camera shift, the bounds, the
  // shake of the destruction effect, then the cell under the mouse.
  void ScrollView();
  // The camera shift toward the sprite position (x, y) (as drawX, drawY),
  // by the war kind's rules; the next ScrollView moves the view.
  void UpdateCameraTarget(int32_t x, int32_t y);
  // The scripted talk of war kinds 3, 6, 9, 18 and 32: the next entry when
  // the shown one's time is up, the bottom bar hidden while it runs.
  void UpdateBattleTalk();

  // --- The local fighter's movement (LocalMove.cpp) ----------------------------------
  // Starts the local fighter's walk to the cell and sends it (command 211).
  void MoveTo(int32_t row, int32_t col);
  // 0 walking, 1 light-foot, 2 light-foot with skill 1005.
  uint8_t MoveStyle() const;
  // The local part of a move: the step search, the sprite target, the run
  // kind, then the step onto the cell.
  void BeginWalk(int32_t row, int32_t col, uint8_t style);
  // Places the standing local fighter on the cell (only once it arrived).
  void StepTo(int32_t row, int32_t col);

  // --- Cell geometry, start placement and facing (StartPlacement.cpp) ---------------
  // The grid's origin from the area's pixel size, areaSizeMinus1 and every
  // cell's anchor and screen point; answers the rows of the area.
  int32_t SetUpCellAnchors();
  // Puts every fighter on its start cell, the same on every client (the
  // start marks, the order numbers and the shared random numbers).
  void PlaceAtStart();
  // The local fighter's start cell of the war kinds with fixed starts, from
  // the two camps' start points (pixels).
  void PlaceLocalAtFixedStart(int32_t camp2X, int32_t camp2Y, int32_t camp1X, int32_t camp1Y);
  // The facing 0..7 from (fx, fy) toward (tx, ty); the same point keeps
  // `facing`.
  static uint8_t DirectionTo(int32_t tx, int32_t ty, uint8_t facing, int32_t fx, int32_t fy);
  // A battle message's facing change (event 11 only): fighter `slot` of
  // side 0 (A) or 1 (B) turns toward the fighter the message names.
  void TurnToward(uint8_t side, uint8_t event, int32_t slot, const std::string& message);
  // The start points of camps 1 and 2 and their quotas (PlaceAtStart).
  struct TStartPoint {
    int32_t x = -100, y = -100;
  };
  std::array<TStartPoint, 3> startPoints{};
  std::array<int32_t, 3> startQuotas{};
  std::array<int32_t, 3> startRounds{};

  // --- Cell presence, distance and marks ---------------------------------------------
  void AddCellPresence(uint8_t mode, int32_t row, int32_t col, uint8_t camp, uint8_t shape);
  void RemoveCellPresence(uint8_t mode, int32_t row, int32_t col, uint8_t camp, uint8_t shape);
  // The presence counter of `camp` at (row, col), rows and columns -1..250;
  // 0 outside.
  uint16_t PresenceAt(int32_t row, int32_t col, uint8_t camp) const;
  static int32_t GridDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // The first combined-list index in use, not fallen, not hidden (placement
  // 0) and of `kind`; -1 when none.
  int32_t FindFighterOfKind(int32_t kind) const;
  // The local fighter's companion: the first side-B slot below countB in
  // use whose owner id is the local fighter's id; -1 when none.
  int32_t OwnCompanionSlot() const;
  int32_t FindCellMark(uint8_t list, int32_t col, int32_t row) const;
  void SetCellMark(uint8_t col, uint8_t row, bool remove, uint16_t picture, uint8_t list);
  // Entry `entry` (0..99) of list 1..3; nullptr outside.
  const TCellMark* CellMarkAt(uint8_t list, int32_t entry) const;
  int32_t CellMarkCount(uint8_t list) const;
  // Sets the picture number of entry `entry` (0..99) of list 1..3, in use
  // or not; nothing outside.
  void SetCellMarkPicture(uint8_t list, int32_t entry, int32_t picture);

  // --- Queries and small commands (BattleQueries.cpp) --------------------------------
  // The escort robber's token: itemWatchFlag set and item 51323 in a used
  // bag record of the own character.
  bool HoldsItem51323() const;
  // (mouseX, mouseY) on button 0..34: button 26 is a 302 x 26 bar, the
  // others discs of radius 24; the edge is off the button.
  bool IsPointOnButton(int32_t index) const;
  // The first shown button 1..34 under the mouse; 0 none.
  uint8_t ButtonUnderMouse() const;
  // The row 1..entryCount (at most 16) of the pending command's menu under
  // the mouse (the last hit row); 0 none.
  uint8_t MenuRowUnderMouse() const;
  // Refreshes and answers the cell's onScreen flag (false outside the grid).
  bool CellOnScreen(int32_t row, int32_t col);
  static bool IsNearScreen(int32_t x, int32_t y);
  // The game master's detail view: the control key is held (gmViewFlag)
  // and the local fighter's id lies in the game-master band 90..400; the
  // scene's standing entries and upper layers are then left out.
  bool GameMasterViewing() const;
  // aimTargetPresent and side B's underCursor and inActionArea.
  void UpdateRangeFlags();
  // Command 6, or 17 with the inner-force choice 1..3.
  bool PendingCommandTargetsAllies() const;
  // Whether the marked action area reaches side-B fighter `slot` (0..249).
  bool FootprintInActionArea(int32_t slot) const;
  // Least version: IsNextToLocalFighter and FindObjectAt are named by the battle queries' Part without a calling step; no input asks them yet
  bool IsNextToLocalFighter(uint8_t row, uint8_t col) const;
  // The first battle object with a sub id whose footprint covers the cell:
  // the local fighter's target becomes its anchor.
  bool FindObjectAt(uint8_t row, uint8_t col);
  // The door skills (buttons 22..26) are never offered.
  static bool DoorSkillsAvailable() { return false; }
  bool UltimateAvailable() const;
  // Special command 1..4 (buttons 30..33) by the equipped attribute weapon.
  bool SpecialCommandAvailable(uint8_t number) const;
  // Least version: war kind 19's continuous-action casting and its small-map click (which ask HeroSkillTargetAllowed and SendHeroSkillReports) are not built
  // War kind 19: whether the chosen hero skill may be cast on the cell.
  bool HeroSkillTargetAllowed(int32_t row, int32_t col) const;
  // War kind 19: the small-map click's reports (dx 0..60, dy 0..150).
  void SendHeroSkillReports(int32_t dx, int32_t dy, int32_t skill);
  // Least version: no server message changes the command panel's fight setting yet (its Part gives no message number), so nothing calls UpdateFightSettingCaption
  // Button 34's caption from the command panel's fight setting.
  void UpdateFightSettingCaption();

  // --- Action ranges and weapon rules (ActionRanges.cpp) -----------------------------
  // The move, effect kind and ranges of the local fighter (false) or of
  // side-B slot `slot` (true).
  void ComputeActionRanges(bool forSideB, uint8_t slot);
  // A level as a range 1..8 (players' or NPCs' steps).
  static uint8_t LevelBand(int32_t level, bool npc);
  // Pending command 1 or 18: the local fighter's reach is marked again.
  void RemarkMoveRange();
  // 11..15 for an item of category 1..5, else 0 (items 101..105 too).
  // Item numbers are the unsigned 16-bit numbers of the item table.
  static uint8_t WeaponClassOfItem(uint16_t item);
  // The martial-arts list of an item's weapon class (0..4, 6, 11).
  static uint8_t WeaponGroupOfItem(uint16_t item);
  // The plain attack of a class (byClass: value + 10) or of a weapon item.
  static int32_t BasicAttackMove(bool byClass, int32_t value);
  struct TSkillVerdict {
    uint16_t skill = 0;
    bool allowed = false;
  };
  // Least version: no input asks a skill slot against the weapon (SkillAllowedByWeapon has no calling step yet)
  // Skill slot 0..49 of the own character against its weapon.
  static TSkillVerdict SkillAllowedByWeapon(uint8_t slot);
  // Entry `index` (0..49) of the own character's sect hot keys when the
  // held weapon suits its skill (the rule of SkillAllowedByWeapon); 0 for
  // an empty entry, an unsuitable weapon or an index outside the table.
  static uint16_t SectHotkeySkill(int32_t index);
  // Whether the own weapon allows a puppet effect item (58603..58635).
  static bool EffectItemAllowedByWeapon(uint16_t item);

  // --- Command buttons (CommandButtons.cpp, BattleButtonFiles.cpp) ------------------
  // Captions and enabled states of buttons 1..34 by the war kind, then the
  // layout (LoadBattleButtons).
  void InitCommandButtons();
  // The layout: the own character's "prlfile\Btn<id>.prl", else the
  // default files; a new character's layout is then saved.
  void LoadBattleButtons();
  // Writes the own character's layout file (logged when it cannot be
  // written; the old file then stays whole).
  void SaveBattleButtons();
  // The own character's equipped martial arts into the skill buttons' lists.
  void AssignSkillsToButtons();
  int32_t SkillAssignments = 0;  // how often the lists were rebuilt
  // War kind 10: whether the skill belongs to a school the own school shuts out.
  bool IsSkillOfOtherSchool(int32_t skillId, int32_t school) const;
  // Least version: no calling step of the command buttons asks BitOfType yet
  // Bit (type - 1) of value; false for a type outside 1..8.
  static bool BitOfType(int32_t type, int32_t value);
  // The special attack (3) or the ultimate skill (27) armed again after the
  // hotkey picked it.
  void ArmSpecialAttack();
  void ArmUltimate();

  // --- Checked access ----------------------------------------------------------------
  // Each answers nullptr (and logs) for an index outside its capacity.
  Human* SideA(int32_t slot);
  Human* SideB(int32_t slot);
  Human* Combined(int32_t index);
  const Human* Combined(int32_t index) const;
  TBattleObject* Object(int32_t index);
  // Whether battle object `object` (0..1500) is anchored on the cell (0..250
  // each) and the cell is in play and passable (cost at most 98); false for
  // an index outside those.
  bool IsObjectAtCell(int32_t object, int32_t row, int32_t col) const;
  TBattleCell* CellAt(int32_t row, int32_t col);     // -1..250
  const TBattleCell* CellAt(int32_t row, int32_t col) const;
  TTerrainCell* TerrainAt(int32_t row, int32_t col);  // 0..250
  const TTerrainCell* TerrainAt(int32_t row, int32_t col) const;
  TCellEffect* CellEffectAt(int32_t row, int32_t col);  // 0..250
  // The model's memory in bytes (the object and what it allocated).
  size_t MemoryBytes() const;

  // --- Members ---------------------------------------------------------------------
  int32_t viewX = 0, viewY = 0;
  int32_t gridOriginX = 0, gridOriginY = 0;
  int32_t mapPixelWidth = 0, mapPixelHeight = 0;
  std::unique_ptr<TGTime> battleClock, frameTimer;
  uint64_t battleStamp = 0;  // per-battle stamp of the check values
  int32_t mouseX = 0, mouseY = 0;
  std::unique_ptr<TGTime> endTimer, talkTimer, stepTimer, timer4;
  std::array<std::unique_ptr<TGTime>, 4> pillTimers;
  std::unique_ptr<TJumpTimeText> jumpText;
  int32_t sceneOffsetX = 0, sceneOffsetY = 0;
  std::string returnText;
  std::unique_ptr<FTime> blinkClock;
  uint8_t battleEnded = 0;
  uint16_t endCodeCopy = 0;
  uint8_t endJudgeForced = 0;
  uint16_t endCode = 0;
  uint8_t endCodeSeen = 0, endJudgeDue = 0;
  std::array<Human, kSideSlots> sideA;
  struct TLabelEntry {
    std::array<uint8_t, 6> bytes{};
  };
  std::vector<TLabelEntry> labelQueue;
  int32_t labelCounter1 = 0, labelCounter2 = 0;
  uint8_t labelFlag1 = 0, labelFlag2 = 0;
  std::array<Human, kSideSlots> sideB;
  std::array<TMapStructure, kMapStructures> mapStructures{};
  uint8_t mainStructureDown = 0;
  uint8_t structureAttackArmed = 0;
  std::array<Human, kCombinedSlots> combined;
  std::vector<TBattleObject> objects;  // kObjects entries
  std::array<TableStructure, kButtons> buttons;
  uint8_t isThinker = 0;  // this client decides for the computer's fighters
  uint8_t currentTalk = 0;
  struct TTalkEntry {
    int16_t kind = 0;
    int32_t text = 0;
  };
  std::array<TTalkEntry, 65> talkList{};
  struct TPlacementEntry {
    uint8_t row = 0, col = 0;
    int16_t kind = 0;
    uint8_t value = 0;
  };
  std::array<TPlacementEntry, kSideSlots> placementList{};
  std::array<std::array<uint8_t, 32>, kSideSlots> aiBlocks{};
  // The two end-rule records of the battle start.
  std::array<TBattleSideRecord, 2> limits{};
  // A listed map's two end-rule records as its "rol" entry holds them.
  std::array<std::array<uint8_t, 26>, 2> limitBytes{};
  TZeroedGrid<TTerrainCell> terrain;   // 251 x 251, row-major
  TZeroedGrid<TBattleCell> cells;      // 252 x 252, row-major from -1
  // The poison mines placed in this battle, in order; the list only grows
  // (mineCount entries), one entry per placement message record.
  std::vector<TMineEntry> mines;
  int32_t mineCount = 0;
  uint8_t gridRefresh = 0;  // the grid's objects changed: redraw them
  // The trap marks: a trap the server reports sprung runs its pattern here.
  TZeroedGrid<TCellEffect> CellEffect;  // 251 x 251
  TCommandUi commandUi;
  AddNpcRd addNpc;
  // Made and freed with the model.
  std::unique_ptr<TNpcCtrl> npcCtrl;
  // The end rules: [0] the defeat record, [1] the victory record.
  std::array<TEndRuleRecord, 2> endRules{};
  uint8_t leaveClicked = 0;
  int32_t leaderFighterId = 0;
  uint8_t destructionShown = 0;
  // The sleeping NPCs show their sleep text while set.
  uint8_t sleepShown = 0;
  // War kind 15: the shared figure effect under the own character (kind
  // 1..3), shown while fx15Shown is set, and its step.
  // The server's battle boost of kinds 10..12 sets it too.
  uint8_t fx15Kind = 0, fx15Shown = 0, fx15Step = 0;
  // The server corrected side-A hit points: the labels take them anew.
  uint8_t hpRefresh = 0;
  // The carriers of sides 1 and 2 (character ids; 0 none).
  int32_t carrierId1 = 0, carrierId2 = 0;
  // Set once the server placed more than one grid object (cells with
  // object code 40941): the battle screen then draws the cells' objects.
  uint8_t gridObjectsShown = 0;
  // The server's ten numbered markers (two position bytes and a value;
  // value 0 a free entry).
  struct TBattleMarker {
    uint8_t position1 = 0, position2 = 0;
    uint16_t value = 0;
  };
  std::array<TBattleMarker, 10> markers{};
  // The hate tables of the boss NPC kinds 60720..60723 (battle map
  // 1713200), filled by the server's hate points: seven entries of fighter
  // id (0 free), points and a spare value; entry 0's spare holds the
  // table's leader, the fighter the boss goes for.
  struct THateEntry {
    int32_t fighterId = 0, points = 0, spare = 0;
  };
  std::array<std::array<THateEntry, 7>, 4> hateTables{};
  // The frame row and foot point the structure of side-B slot 0 was last
  // drawn with; the destruction effects after the fighters stand there.
  uint8_t firstStructureFrame = 0;
  int32_t firstStructureX = 0, firstStructureY = 0;
  static constexpr int kFallenMarks = 31;
  std::array<TFallenMark, kFallenMarks> fallenMarks{};
  uint8_t fallenMarkNext = 0;

  // Scalar state.
  uint8_t actionReported = 0;
  uint8_t clickedCellX = 0, clickedCellY = 0;
  uint8_t moveStarted = 0;
  uint8_t areaSizeMinus1 = 0;
  uint8_t openMenuRequest = 0;
  uint8_t tooltipsOff = 0;
  int32_t objectCount = 0;
  int32_t mapStructureCount = 0;
  double lastFrameTime = 0;
  uint8_t campCount1 = 0, campCount2 = 0, campCountHigh = 0;
  uint8_t sideAMoved = 0, buttonsChanged = 0, sideBMoved = 0;
  // A formation's cells were marked (MarkFormationCell); its room check
  // found too few of them (formationShortage, below).
  uint8_t formationActive = 0;
  // One formation per camp: a fighter may not set one while a fighter of
  // its camp has one.
  uint8_t formationCampRule = 0;
  uint8_t arrivalStage = 0;
  uint8_t spectatorCameraDone = 0;
  uint8_t fighterLimit = 0;
  uint8_t countA = 0, countB = 0;
  uint8_t selectedTalk = 0;
  int32_t puppetEffect = 0;  // the clay-puppet effect lasts while non-zero
  int32_t savedMoveCode = 0, savedActionParam = 0, savedActionLevel = 0;
  int32_t localMoveDX = 0, localMoveDY = 0;
  // Set while the arrow key is held on the battle screen.
  uint8_t arrowLeftHeld = 0, arrowRightHeld = 0, arrowUpHeld = 0, arrowDownHeld = 0;
  // The view's pending move toward a camera target; the next ScrollView
  // consumes it.
  int32_t cameraShiftX = 0, cameraShiftY = 0;
  // The cell under the mouse before its last refresh, and where the
  // hovered cell's label stands on the screen.
  int32_t lastHoverCellX = 0, lastHoverCellY = 0;
  int32_t labelAnchorX = 0, labelAnchorY = 0;
  // The talk entry due now and how long the shown one stays (ms).
  uint8_t talkIndex = 0;
  int32_t talkDuration = 0;
  int32_t viewFollowX = 0, viewFollowY = 0;
  uint8_t continuousCount = 0, continuousOn = 0, continuousCellX = 0, continuousCellY = 0;
  // The saved selections of the continuous action's levels: the pending
  // command, then the pending entry (commandUi.innerForceChoice).
  std::array<uint8_t, 5> continuousSkills{};
  uint8_t continuousArmed = 0;  // the continuous-action hotkey was pressed
  // The last issued command, repeated while the replay option is on.
  uint8_t replayUiState = 0, replayCommand = 0, replayEntry = 0, replayBlocked = 0;
  uint8_t frameSkipPeak = 0;  // the most action frames one call caught up
  int32_t animCounter = 0;    // action frames advanced since the battle began
  // The battle tick already reported the local fighter's hit (war kinds
  // 11, 13, 15).
  uint8_t hitReported = 0;
  uint8_t autoActive = 0;
  uint8_t combinedStale = 0;
  uint8_t rangeFlagsStale = 0;
  int32_t battleValue = 0;  // message 209 bytes 3-6
  uint8_t warKind = 0;
  int32_t battleMapId = 0;
  uint8_t mapDigitThousands = 0;
  int32_t mapLastTwoDigits = 0, mapDigitHundreds = 0, mapSceneNumber = 0;
  uint8_t startLayout = 0;
  uint8_t viewMode = 0;  // 6 = watching
  int16_t battleValue2 = 0;
  // The NPC group list (its size is the count in use, at most
  // kEnemyCapacity) and the side-B slots the set-up fills.
  static constexpr size_t kEnemyCapacity = 255;
  std::vector<TBattleEnemy> npcGroups;
  uint8_t sideBExpected = 0;
  int32_t sceneNumber = 0;
  uint8_t sceneBackground = 0;
  int32_t battleSeed = 0;
  // The control key is held (the battle keys set and clear it).
  uint8_t gmViewFlag = 0;
  // The control key went down over a cell with an aim mark.
  uint8_t ctrlClickArmed = 0;
  // While set the side-B step runs no fighter AI; Reset sets it for a
  // reserved game-master character and the game master's Pause toggles it.
  uint8_t gmMark = 0;
  // War kind 5: the rally cell its commanders' NPCs gather on (0, 0 none).
  uint8_t rallyCellX = 0, rallyCellY = 0;
  uint8_t killArenaExpanded = 0;
  uint8_t formationShortage = 0;
  // The range marking's flags (element 0 of the first two, element 1 of the
  // third are set): attack marks present, move marks present, a target
  // marked. CancelCommand clears all nine.
  std::array<uint8_t, 3> attackMarksPresent{}, moveMarksPresent{}, targetFlags{};
  // An area mark lies on a special cell of the battle objects' war kinds.
  uint8_t areaSpecial = 0;
  // The zone notices: the move-mark zone filter sets moveNoticeFlag and the
  // attack marking's safe-zone trim sets attackNoticeFlag; showing the
  // notice clears its flag, so each shows once per marking pass.
  uint8_t moveNoticeFlag = 0, attackNoticeFlag = 0;
  // Nonzero: attack and area marks also count for the battle objects' reach.
  uint8_t reachMarksSwitch = 0;
  // The battle objects changed; the linked-object walk waits for the next step.
  uint8_t objectsChanged = 0;
  uint8_t aimTargetPresent = 0;
  uint8_t closingStarted = 0, outcomeDecided = 0;
  int32_t guardianRef = 0;
  uint16_t guardianKind = 0;
  // War kind 11: the character ids of the two guardians.
  int32_t guardianA = 0, guardianB = 0;
  // The game master's target-id filter: 0 or 1 label every fighter (1
  // while an id is awaited), any other id only that fighter.
  int32_t TargetIdFilter = 0;
  // The special cells (row, column; (0, 0) none) where the deciding items
  // lie: A the tally of war kind 5 or item 24025 of war kind 7, B and C
  // items 40421 and 40422 of war kinds 11 and 13 (NoteSpecialCellEntered).
  struct TItemCell {
    uint8_t row = 0, col = 0;
  };
  TItemCell itemCellA{}, itemCellB{}, itemCellC{};
  int32_t standingTowerCount = 0;
  int32_t lastTowerTarget = -1;  // the combined index the last tower aimed at
  // The battle variant: 5 and 6 keep the battle objects of an earlier load.
  uint8_t battleVariant = 0;
  // A layout change and an exit check wait for the next automation step.
  uint8_t layoutChanged = 0, exitCheck = 0;
  // Enlarge the footprints of kinds 44005 and 44007 by a cell in war kinds
  // 5 and 15.
  uint8_t enlarge44005 = 0, enlarge44007 = 0;
  uint8_t closingEventKind = 0;
  int16_t startLearnPoints = 0;
  int64_t startExperience = 0;
  uint8_t itemWatchFlag = 0;
  // War kind 11: the exit cell of camps 1 and 2 and the character id that
  // may leave there (the step message 211 tests them).
  struct TArenaExit {
    uint8_t row = 0, col = 0;
    int32_t characterId = 0;
  };
  std::array<TArenaExit, 2> arenaExits{};
  uint8_t bodyguardSummoned1 = 0, bodyguardSummoned2 = 0;
  uint8_t escapeGranted = 0;
  uint8_t hpReported = 0;
  uint8_t cellOverlayShown = 0;
  uint8_t highestCamp = 0;
  int32_t watchTargetId = 0;
  uint8_t reanchorCounter = 0;  // 1 after the application was activated again
  double lastEffectEnd = 0;
  int32_t lastEffectMove = 0;
  uint8_t effectAnimationOn = 0;
  // 1: the local character's next action effect is skipped (its action
  // moves on without playing or reporting); Reset clears it.
  uint8_t skipEffectOnce = 0;
  // The effects tick logged the bad effect data of side-A slot i (bit i),
  // side-B slot i (bit 250 + i) or object i (bit 500 + i) in this battle.
  std::bitset<kSideSlots * 2 + kObjects> effectFaultLogged;
  // A hot key's skill went out (A the weapon hot keys, B the sect hot
  // keys): clicks on the field are dropped until the skill refresh runs
  // command 3 or 27 (AssignSkillsToButtons).
  uint8_t hotkeySelectA = 0, hotkeySelectB = 0;
  // The selected side-B fighter (slot; -1 none), whose cell a double click
  // opens the mercenary list on.
  int32_t SelectedEnemy = -1;
  // The special item (58027..58031, 58179) being aimed; 0 none.
  int32_t itemTargetId = 0;
  // War kind 26: two lists of eight cells (row, column; (0, 0) is an empty
  // entry) that the grid marks with their own tiles.
  struct TCellPosition {
    uint8_t row = 0, col = 0;
  };
  std::array<TCellPosition, 8> war26CellsA{}, war26CellsB{};
  // The battle screen's state that Reset zeroes: 40 bytes before the mark
  // lists, the four per-kind bytes of NPC kinds 60720..60723, and three
  // further blocks (336, 48 and 48 bytes).
  std::array<uint8_t, 40> screenState40{};
  std::array<uint8_t, 4> kindState{};
  std::array<uint8_t, 336> screenBlock1{};
  std::array<uint8_t, 48> screenBlock2{};
  std::array<uint8_t, 48> screenBlock3{};

  // --- The battle screen's draw list (rebuilt every drawn frame) ------------------------
  // The standing things of the field with their depth keys: entry -1 an
  // empty slot, 0..999 a fighter (combined-list index), 1000 + e scene
  // entry e. The list spans slots 0..N + F (F the fighter count); N is held
  // to kDrawSlots - 1 - F so that no slot or record lies past the table.
  static constexpr int kDrawSlots = 2751;
  struct TDrawSlot {
    int32_t depth = 0;
    int32_t entry = -1;
  };
  // Standing cell objects (first = look, second = kind) and animated marks
  // (first = column, second = row), indexed like the scene entries.
  struct TCellObjectRecord {
    int32_t x = 0, y = 0;
    uint8_t first = 0, second = 0, spare = 0;
  };
  std::array<TDrawSlot, kDrawSlots> drawSlots{};
  std::array<TCellObjectRecord, kDrawSlots> cellObjectRecords{};
  // N: the scene entries of this frame.
  int32_t sceneEntryCount = 0;
  // The scene's visible depth-sorted layer-3 elements (element, depth key)
  // that its lower-layer drawing listed this frame; the first
  // sceneElementCount entries are this frame's.
  std::vector<TSceneElement> sceneElements;
  int32_t sceneElementCount = 0;
  // Nothing of the battle's labels and fighter overlays is drawn while set.
  uint8_t labelsHidden = 0;
  // War kind 4's backdrop (stage 2 draws variant 0 or 1) and the style of
  // its cell objects (0..4).
  int32_t backdropStage = 0;
  uint8_t backdropVariant = 0;
  int32_t objectStyle = 0;
  // War kinds 5 and 7: the supply cells whose camp items show to their
  // camp; war kind 13: the ten item slots (cell and item id; 0 none).
  struct TSupplyCell {
    uint8_t col = 0, row = 0;
  };
  static constexpr size_t kSupplyCells = 100;
  std::vector<TSupplyCell> supplyCells;  // at most kSupplyCells
  struct TWarItemSlot {
    uint8_t row = 0, col = 0;
    uint16_t itemId = 0;
  };
  std::array<TWarItemSlot, 10> warItemSlots{};
  // The serpent effect runs (TVH::StartSnakeEffect .. the effect's end).
  uint8_t SnakeEffectOn = 0;

  // --- Values other units keep in the model today ------------------------------------
  // The battle-start values of a war effect and the role's battle grid.
  uint8_t BattleOption = 0;
  uint16_t BattleEffectIndex = 0;
  uint8_t BattleWarByte = 0;
  uint8_t BattleWarValue = 0;
  static constexpr int32_t kGridSide = 151;
  std::array<std::array<int16_t, kGridSide>, kGridSide> Grid{};
  uint8_t GridChanged = 0;
  // The battle field's origin on the screen (the fog decoration draws there).
  int32_t FieldOriginX = 0, FieldOriginY = 0;
  // The own fighter's level and the 内力 maximum by level (index = level).
  uint16_t OwnLevel = 0;
  std::vector<uint32_t> InnerForceMaxByLevel;
  uint32_t InnerForceMaxOfLevel(uint16_t level) const {
    return level < InnerForceMaxByLevel.size() ? InnerForceMaxByLevel[level] : 0;
  }
  // The own character's values changed (the role's data and attribute
  // messages set it); the local fighter's next standing step takes them.
  uint8_t roleChanged = 0;
  // The own fighter's battle effects of kinds 0..3 in force (the server's
  // own-effect flags, activity 79 and 85): the weapon moves of commands
  // 30..33 wait for their kind's end.
  std::array<uint8_t, 4> AttributeWeaponFlags{};
  // The server's battle byte (activity 88), kept as it arrives.
  uint8_t BattleByte = 0;
  // Drops the pending command: the bar comes back (not while watching), the
  // marks, their flags and the aimed item go.
  void CancelCommand();
  // The shortcut bar's item use: the lock byte, the command-ready flag, the
  // item-lock byte, the safe-zone value, whether the own fighter may act.
  uint8_t LockByte = 0;
  uint8_t CommandReady = 1;
  uint8_t ItemLock = 0;
  uint8_t SafeZone = 0;
  // An item used in battle: 48007 starts the escape countdown, 48005 calls
  // the bodyguard once per battle.
  void MarkBodyguardSummoned(uint16_t item);
  // The play assistant's war sub-kind and mode value and the hotkeys' last
  // command.
  uint8_t WarSubKind = 0;
  int32_t WarModeValue = 0;
  uint8_t ExecutedCommand = 0;
  // Prepares the command in commandUi.hoveredButton (fromClick: chosen with
  // the mouse, which the life-and-death arena's rest refusal asks).
  void ExecuteButtonCommand(uint8_t fromClick);

  // --- Player commands (SkillUseValidation.cpp, ButtonCommands.cpp,
  // TargetClick.cpp, LocalFighterStep.cpp) ------------------------------------------------
  // Whether the pending command may be prepared; a refusal shows its notice.
  bool ValidateSkillUse();
  // 0 found, 1 wrong kind, 2 none; the found item's id, extra, key and pieces.
  uint8_t FindHiddenWeapon(int32_t skill, uint16_t& itemId, int16_t& extra, uint8_t& key, int32_t& pieces);
  // Fills the local fighter's reserved item, or shows a notice (false).
  bool SelectHiddenWeapon(int32_t skill);
  // Carries out the entry chosen while the entry list shows.
  void ExecuteSubChoice();
  void ComputeLightFootRange();
  // The own character's ticked light-foot skill (0 none).
  static int32_t TickedLightFootSkill();
  // Mouse on the battle screen (button 0 left, 1 right).
  void ClickAt(int32_t x, int32_t y, uint8_t button);
  void MouseMoveAt(int32_t x, int32_t y);
  void MouseUpAt();
  void BeginButtonDrag(int32_t x, int32_t y);
  void ClickExitStrip(int32_t x, int32_t y);
  // Acts on the cell (clickedCellY, clickedCellX).
  void ActOnClickedCell();
  // The wait (ms) before the local fighter may repeat its move: 0 for a
  // move other than the last one whose effect ended (ActionCommand.cpp).
  int32_t ActionRepeatDelay();
  // The item windows' item use in battle (only while the fighter may act):
  // the item is reserved and aimed as command 4, 5 or 6.
  void BeginItemTargeting(uint16_t itemId, uint16_t extra, uint8_t key);
  void ReturnReservedItem();
  // The mouse held and its last pressed button (0 left, 1 right); an item
  // is being aimed; the command button being dragged (0 none).
  uint8_t mouseHeld = 0, lastMouseButton = 0, itemTargeting = 0, draggedButton = 0;
  // A special item's request went out (items 58027..58030).
  uint8_t itemSent = 0;
  // When the local fighter's last action began (day count) and the frame
  // accumulator cleared with it.
  double actionStartTime = 0;
  int32_t frameAccumulator = 0;
  // The local fighter takes the own character's hit points and inner power
  // (not in war kinds 11, 13, 15 and 19; a rise of the inner power only
  // when no gain animation runs) and its statuses 1..27; a confusion puts
  // it into camp 3 under automatic fighting once its gauge is full.
  void SyncFromRole();
  void SyncStatusesFromRole();

 private:
  void ChangePresence(bool add, uint8_t mode, int32_t row, int32_t col, uint8_t camp, uint8_t shape);
  void ChangeOneCell(bool add, uint8_t mode, int32_t row, int32_t col, uint8_t camp, uint16_t amount);
  // One grid of counters per camp, made when the camp is first counted.
  std::array<std::unique_ptr<uint16_t[]>, kCamps> presence_;
  std::array<std::array<TCellMark, kMarkEntries>, 3> markLists_{};
  std::array<int32_t, 3> markCounts_{};
  std::array<bool, 3> markFullLogged_{};
};

extern TVH_Fight* VH_Fight;

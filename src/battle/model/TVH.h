#pragma once
// The battle controller: what about battles outlives a single battle. One
// instance exists from start-up to the end of the run. It owns the battle
// model's lifetime (EnterBattle makes it, LeaveBattle frees it), keeps the
// shared random table, the last battle request, the battle-start values,
// the per-battle screen flags and event counters and the own fighter record
// between battles, and offers the grid geometry and the war-map actions.
// The battle screen's pictures, which live with the drawing surface, are
// the battle screen's (battle/screen/BattlePictures.h).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/model/BattleRecords.h"
#include "battle/model/StructurePictures.h"

// Least version: nothing sets WatchedBattleValue or SiegeOn (the GM panel's watch and the siege war's windows are not built), gateSlots (the war mode's messages that name the gate fighters are not handled) or coopMarkFrame (the message that carries it is not built); tests set them
class TVH {
 public:
  TVH();
  ~TVH();
  TVH(const TVH&) = delete;
  TVH& operator=(const TVH&) = delete;

  static constexpr int kRandomTableBytes = 65536;  // 256 rows of 256 bytes
  static constexpr uint8_t kWarKindNoPacing = 11;
  static constexpr uint8_t kWatchedRequest = 6;

  // Reads "FightDat\RandomTab.Dat" of the data folder into the random
  // table, row after row (at most 256 rows). A missing file leaves the table
  // as it is; a file that ends inside a row, or cannot be read, shows
  // "RandomTab.Dat Error" and keeps the whole rows read.
  void LoadRandomTable();
  // --- The battle effects tick (defined by the battle screen,
  // battle/screen/BattleEffects.cpp: it advances the screen's picture
  // frames; no model code calls it). ------------------------------------------
  // Once per frame at the end of the battle draw frame, or per tick while
  // the window cannot draw: plays one frame of every side-A and side-B
  // fighter's action effect and every animating battle object's strike,
  // moves finished actions on and asks their end reports, then advances
  // the screen's animation counters. A fighter or object whose effect data
  // is bad (a cell outside the grid) is skipped, logged once per slot and
  // battle; the others go on. Nothing but the counters outside a battle.
  void UpdateBattleEffects();
  // One frame of the effect of side-A fighter `index` (kind 1), side-B
  // fighter `index` (kind 2) or battle object `index` (kinds 5..8) from
  // (fromX, fromY) to (toX, toY); any other kind does nothing.
  void PlayActionEffect(uint8_t kind, int32_t index, int32_t toY, int32_t toX, int32_t fromY, int32_t fromX);
  // The battle screen's text: `text` with its top-left at (x, y) in `colour`
  // by style: 1 small font onto the work picture (wrap 468); 2 small font
  // onto the screen (wrap 448); 3 small font onto the screen (wrap 468,
  // second colour 0xF800); 4 large font onto the work picture (wrap 468,
  // always white); 5 large font onto the work picture (wrap 600); any other
  // style draws nothing.
  void DrawStyledText(int32_t style, int32_t x, int32_t y, const std::string& text, int32_t lineHeight,
                      uint16_t colour);

  // --- The battle field's layers (defined by the battle screen: BattleDrawList.cpp,
  // FighterEntryDrawing.cpp, BattleGroundLayers.cpp, GroundItems.cpp,
  // BattleDecorations.cpp and BattleMapObjects.cpp of battle/screen; no
  // model code calls them). ----------------------------------------------------------
  // The draw list: fills the slots of this frame (draws nothing), then
  // sorts them back to front (stable) and draws every slot: fighters by
  // DrawListEntry, scene entries, cell objects and animated marks by
  // DrawSceneEntry.
  void BuildDrawList();
  void DrawFighterList();
  void DrawSceneEntry(int32_t slot);
  // One fighter slot: tournament counters, war kind 11's scores, the
  // sprite, the skill-show and effect overlays and the own role's timers.
  void DrawListEntry(int32_t slot);
  // The flat layers under the fighters: war kind 4's backdrop, the flat
  // cell objects of war kinds 4 and 9, and the items lying on cells.
  void DrawWarBackdrop();
  void DrawCellObjects();
  // The remains of fallen fighters and the fallen marks.
  void DrawGroundMarks();
  // Refreshes the in-play cells' screen positions; war kind 19's flags.
  void DrawWarFlags();
  // Ages and draws the cell effects; one effect's pattern of figures.
  void DrawCellEffects();
  void DrawCellEffectShape(int32_t kind, int32_t row, int32_t column);
  // Fixed map figures, the kill tally, then the serpent effect.
  void DrawMapObjects();
  // The figure id that stands on a cell of a war map; 0 none.
  static int32_t MapObjectLook(int32_t warKind, int32_t column, int32_t map, int32_t row);
  void DrawSnakeEffect();
  // Least version: the grid drawing marks the control bar's marked cells; no step asks the lit points of IsLitPoint yet
  // War kind 14's grid points lit by the command form's point lists.
  static bool IsLitPoint(int32_t row, int32_t column);

  // --- Fighter drawing (defined by the battle screen: FighterSprites.cpp,
  // StructureSprites.cpp, FighterLabels.cpp and BattleTexts.cpp of
  // battle/screen; no model code calls them). ---------------------------------------
  // kind 0 player, 1 NPC, 2 siege structure; i the combined-list index;
  // (x, y) the foot point on the work picture.
  void DrawFighterSprite(int32_t kind, int32_t i, int32_t x, int32_t y, int32_t frame, int32_t direction);
  void DrawCompanionFigure(int32_t ownerSlot, int32_t i, int32_t x, int32_t y, int32_t frame, int32_t direction);
  void DrawStructureSprite(int32_t i, int32_t x, int32_t y, int32_t frame, int32_t direction);
  int32_t ActionCode(int32_t proposed, int32_t i) const;
  int32_t ColourEffect(int32_t which, int32_t i) const;
  uint16_t LabelBlinkColour() const;
  uint16_t CampColour(int32_t camp) const;
  void DrawFireEffect(int32_t frame, int32_t x, int32_t y);
  void DrawSmokeEffect(int32_t blend, int32_t frame, int32_t x, int32_t y);
  void DrawWoodEffect(int32_t frame, int32_t x, int32_t y);
  void DrawDestructionEffects();
  // The labels over the fighters, after the whole fighter list.
  void DrawFighterLabels();
  void DrawSectLabel(int32_t index, int32_t x, int32_t y);
  void DrawOrganisationLabel(int32_t index, int32_t x, int32_t y);
  void DrawStatusLabels(int32_t index, int32_t x, int32_t y);
  void DrawEffectLabels(int32_t index, int32_t x, int32_t y);
  void DrawHitPointLabel(int32_t index, int32_t x, int32_t y);
  void DrawSharedHitPoints(int32_t hpIndex, int32_t maxIndex, int32_t x, int32_t y);
  // The items lying on battle cells, under the fighters.
  void DrawGroundItems();
  // The bars, popups and floating numbers of combined entry `index` inside
  // the label walk (FighterBars.cpp); (mx, ly) the label anchor, baseY the
  // fighter's base line, (x, y) its screen position.
  void DrawFighterBars(int32_t index, int32_t mx, int32_t ly, int32_t baseY, int32_t x, int32_t y);
  // A floating number or word (JumpText.cpp): kind 0 a signed number, 100 a
  // digit string, 1 a sign (empty text plus, else minus), 2 "Miss".
  void DrawJumpText(int32_t x, int32_t y, int32_t colourIndex, const std::string& text, int32_t kind);
  // War kind 19's hero figure with its item auras and overlays
  // (HeroFigure.cpp); (x, y) the fighter's screen position.
  void DrawHeroFigure(int32_t x, int32_t y, int32_t frame, int32_t direction, int32_t action, int32_t index);
  // Drawing lookups (HeroFigure.cpp).
  static int32_t GrowWidth(int32_t n);
  static bool HasDrawKey(int32_t id1, int32_t id2, int32_t id3);
  static void StructureDrawOffset(int32_t look, int32_t& dx, int32_t& dy);

  // --- Battle input (defined by the battle screen, BattleKeys.cpp; the
  // battle screen's input filter calls them while a battle model exists). --
  void KeyDown(uint16_t key);
  void KeyUp(uint16_t key);
  void KeyPress(const std::string& character);
  void MouseDown(int32_t x, int32_t y, uint8_t button);
  void MouseUp(int32_t x, int32_t y, uint8_t button);
  void MouseMove(int32_t x, int32_t y);
  void DblClick();
  // Ctrl+letter: the command button of the letter.
  void CommandHotkey(uint16_t key);
  // The game master's target-id filter (Ctrl+Z asks, the next key reads).
  void TargetIdInput(uint16_t key);
  // Ctrl+F1..F12: the weapon hot key's skill; Alt+F1..F12 (kind 0) and the
  // assistant's three sect hot keys (kinds 1..3): the sect hot key's skill.
  void SelectWeaponHotkeySkill(uint16_t key);
  void SelectHotkeySkill(uint16_t key, uint8_t kind);
  // The floating "+" text over one player (character id, running, start
  // in game-clock ms, text, rise count; the gain text the server starts)
  // and war kind 28's six buff timers' start times (0 = not running).
  struct TPlusText {
    int32_t CharacterId = 0;
    uint8_t Running = 0;
    uint32_t StartMs = 0;
    std::string Text;
    int32_t Rise = 0;
  };
  TPlusText PlusText;
  std::array<uint32_t, 7> BuffStarts{};  // entries 1..6
  static std::string BoolText(int32_t flag);

  // --- Battle lifetime -----------------------------------------------------------
  // Whether a battle runs: the battle model exists.
  bool InBattle() const;
  // The battle start (after the scene-switch handler stored battleNumber
  // and warKind): answers a challenge's countdown dialog, closes what a
  // battle may not keep open, puts the bottom bar in place of the ship
  // control panel during a voyage, dismounts a rider, makes the model
  // unless one exists and resets the battle state.
  // A model that cannot be made is logged and the later steps are skipped.
  void EnterBattle();
  // Leaving the battle scene: the system buttons come back (and the ship
  // control panel during a voyage), the scene's battle state is cleared
  // and the model is freed.
  void LeaveBattle();
  // Closes the windows and dialogues a battle may not keep open (each
  // only when it exists): the chat log's background mode, the contest
  // windows, the bank, the NPC shop with its stock, the crafting windows
  // with the recipe table, and the war-mode store on the war-mode maps.
  // The stage controller's CloseWindowsForSceneSwitch, which the battle start
  // runs before, closes other windows (the lists, drills, stall and text
  // inputs).
  void CloseFormsForBattle();
  // True outside a battle when free physical plus free virtual memory is
  // below 4,000,000 bytes; with showNotice 1 the notice " 所剩记忆体不足"
  // is added first.
  bool LowMemory(uint8_t showNotice);
  void ResetEventCounters();
  // Runs once when the scene and the first fighter list are both ready
  // (BattleMapLoading.cpp): loads the battle map, prepares the battle and
  // sends the opening reports.
  void SetUpBattleMap();
  // The first logic frame after a battle entry (warMapSetUpPending): war
  // kind 14's marks of battle maps 1739900 and 1739700 and the camera of
  // war kinds 27, 28, 29 and 31 (BattleWarMapSetUp.cpp).
  void WarMapSetUp();
  // --- The battle's effect pictures (BattleEffectPictures.cpp) ------------------------
  // The serpent effect: SnakeEffectOn, the four serpent pictures, the step
  // counter from 0.
  void StartSnakeEffect();
  // Ends it: the flag, the counter and the pictures go.
  void EndSnakeEffect();
  // The overlay picture "twelve_9", loaded once.
  void LoadOverlayPicture();
  // War kind 19 and battle maps 1736603, 1739900: the war effect pictures
  // not loaded yet.
  void LoadWarEffectPictures();
  // Zeroes the five effect slots (at battle exit).
  void ClearEffectSlots();
  // --- Battle map and scene loading (BattleMapLoading.cpp, RolBattleData.cpp) ------
  // Chooses and loads the scene that holds the battle area of `number` and
  // copies the area into the terrain grid with the war kind's rules.
  void LoadBattleScene(int32_t number);
  // A listed map's scene and area ("rol\Sce.mrg"); no war-kind rules.
  void LoadListedBattleScene(const std::string& path);
  // The five "rol" entries of a listed map and the scene background.
  void LoadRolBattleData(const std::string& path);
  void LoadPlacements(const std::string& path);
  void LoadTalkList(const std::string& path);
  void LoadAiBlocks(const std::string& path);
  void LoadBattleLimits(const std::string& path);
  // The scripted talk of war kinds 6 and 9 (BattleTalkList.cpp).
  void SetUpTalkList();
  // The sect vocabulary of a fighter given by its fighter id and NPC row
  // (SectTable.cpp).
  std::string FighterSectName(int32_t fighterId, int32_t npcIndex) const;
  // Least version: the sect talk by fighter (FighterSectTalkKind, FighterSectTalkText) has no calling step; the talk list reads the sect table by sect code
  int32_t FighterSectTalkKind(int32_t fighterId, int32_t npcIndex) const;
  int32_t FighterSectTalkText(int32_t fighterId, int32_t npcIndex, uint8_t sameSect) const;
  // War kind 19: whether the war-mode hero of combined entry `index`
  // carries the item in one of its twelve item slots (WarModeHeroState.cpp);
  // false in other war kinds, outside a battle and for an entry without a
  // hero.
  bool HeroCarriesItem(int32_t index, int32_t itemId) const;
  // The scene name the last battle-map load asked for (empty: none).
  std::string battleSceneName;
  // The local fighter's first companion (side-B slot whose owner id is the
  // local fighter's id) takes the follow mode and a refilled AI block;
  // nothing outside a battle or without one (BattleQueries.cpp). The
  // mercenary attribute message and the mercenary orders of the command
  // bar both set the mode through it.
  void SetCompanionFollowMode(uint8_t mode);

  // --- Grid geometry (battle grid and home grid) ------------------------------------
  // Placement values: the origin (ox, oy) (the negated view position) and
  // the area's width and height in pixels. Rows are the first coordinate.
  struct TPoint {
    int32_t x = 0, y = 0;
    bool operator==(const TPoint&) const = default;
  };
  struct TCell {
    int32_t row = 0, col = 0;
    bool operator==(const TCell&) const = default;
  };
  // The centre of the cell's 96 x 32 diamond.
  static TPoint CellToScreen(int32_t row, int32_t col, int32_t ox, int32_t oy, int32_t w, int32_t h);
  // The cell under the pixel (never negative).
  static TCell ScreenToCell(int32_t px, int32_t py, int32_t ox, int32_t oy, int32_t w, int32_t h);
  static bool PointInCell(int32_t row, int32_t col, int32_t ox, int32_t oy, int32_t w, int32_t h, int32_t px,
                          int32_t py);
  // Steps 3 and 4 of ScreenToCell for a first guess (row, col): the guess
  // when its diamond holds the pixel, else the first of the eight
  // neighbours that does (in the fixed order), then negatives set to 0.
  static TCell ResolveCell(int32_t row, int32_t col, int32_t ox, int32_t oy, int32_t w, int32_t h, int32_t px,
                           int32_t py);
  // The nearest whole number, a half to the even one (held a million out).
  static int32_t NearestEven(double v);
  // Least version: no drawing step asks IsCellInView yet
  static bool IsCellInView(int32_t row, int32_t col, int32_t ox, int32_t oy, int32_t w, int32_t h, int32_t extraRows,
                           uint8_t pages);
  // h div 16, held to 0..250 (a negative height gives 0).
  static uint8_t HeightToAreaSize(int32_t h);
  // The loaded scene's middle-layer element `index` at the battle view:
  // its position, the two values the scene reports and its picture name
  // read as a number, mod 1000.
  struct TSceneElementAt {
    int32_t x = 0, y = 0, code = 0, value = 0;
  };
  TSceneElementAt SceneElementAt(int32_t index) const;
  // The scene's drawing origin at the battle view: -(view + scene offset),
  // wrapping as 32-bit screen arithmetic does.
  static int32_t SceneOrigin(int32_t view, int32_t sceneOffset);
  // The scene's lower layers (ground and element layer 2) and its upper
  // layers at the battle view origin.
  void DrawSceneBelow() const;
  void DrawSceneAbove() const;
  // The cells within 3 rows and columns of battle object `objectIndex`'s
  // anchor on which it stands, drawn through the headquarters drawer.
  void DrawObjectSurroundings(int32_t objectIndex) const;
  // In war kinds 5 and 15: each visible headquarters item whose object
  // animates is drawn and advances a frame; after 20 frames the animation
  // ends, and an object without hit points is destroyed with its item.
  void AnimateStructures() const;

  // --- War-map dialogue actions ------------------------------------------------------
  void EnterWarMapByPass();
  void EnterWarMapSide1();
  void EnterWarMapSide0();
  void LeaveWarMapAlt();

  // --- Fields ----------------------------------------------------------------------
  std::string dataFolder;
  std::array<uint8_t, kRandomTableBytes> randomTable{};
  uint16_t battleNumber = 0;  // message 209 bytes 1-2
  // The last battle request (warKind is also message 209's byte 10).
  uint8_t requestKind = 0;
  uint8_t warKind = 0;
  uint8_t requestByte3 = 0, requestByte4 = 0, requestByte5 = 0;
  uint8_t requestMode = 0;  // 6: a watched battle
  int32_t battleMapId = 0;
  int32_t requestValue = 0;
  // The role's carried value (activity message 25), copied at every start.
  uint16_t battleCarryValue = 0;
  // The battle screen's animation counters (entries 84..90: the effect
  // slots set to -1 at battle start).
  std::array<int32_t, 136> screenState{};
  // The entries of screenState the effects tick keeps.
  enum TScreenEntry : size_t {
    kEntryWarKind21Counter = 0,
    kEntryEffectPhase = 5,    // 0..3 while effectAnimationOn, per 201 ms
    kEntryEffectFrames = 6,   // + 1 per 80 ms and per 201 ms while effectAnimationOn
    kEntryWarKind19First = 68,  // 68..73: the war-kind-19 counters
    kEntryWarModeCounter = 83,
    kEntryStamp200 = 121,     // the 201 ms counters' stamp
    kEntryWeatherStamp = 122,  // when the battle weather began
    kEntryTimedFlagStamp = 123,
    kEntryFlags = 124,  // low byte: the special scene; second byte: the timed flag
  };
  // The effects tick's own counters (game-clock milliseconds).
  int32_t stamp300 = 0, counter300 = 0;  // 0..5
  int32_t stamp80 = 0;
  int16_t counter80a = 0;  // 0..10
  int16_t counter80b = 0;  // 0..28
  // The war-kind-14 maps 1713200 (5..12) and 1713300 (0..5).
  int32_t warMode13200Counter = 0, warMode13300Counter = 0;
  // The two fight-limit records of the next event fight (the file's bytes).
  std::array<std::array<uint8_t, 26>, 2> limitRecords{};
  int32_t listScroll = 0, listScrollMax = 0;
  uint8_t rolAreaIndex = 0;
  std::array<uint16_t, 2> objectAnimationState{};
  uint8_t stepAutomationOff = 0;
  uint8_t objectAnimationPhase = 0;
  // Set when the battle start brought the fog decoration.
  uint8_t movingPictureActive = 0;
  // The event counters the bottom bar shows.
  uint8_t escortedCount = 0;
  uint8_t villagersKilled = 0;
  int16_t killCount = 0;
  int32_t eventScore1 = 0, eventScore2 = 0, eventScore3 = 0;
  std::array<int32_t, 3> animationStamps{};
  uint8_t talkPlaying = 0;
  uint8_t talkIndexOffset = 0;  // added to talkTimer's counter by the battle talk
  uint8_t sceneReady = 0;   // the scene switched into the battle
  uint8_t rosterReady = 0;  // the first fighter list came
  uint8_t marksPending = 0;
  int32_t torchCount = 0;  // also the kill and tree counts of special battles
  Human ownFighter;
  // War kind 19: the side-B slots of the four gate fighters (-1 absent);
  // a gate closes its cells while its fighter stands.
  std::array<int32_t, 4> gateSlots{-1, -1, -1, -1};
  // War kinds 5 and 15: the anchor (row, column; 0 unset) of the last
  // object standing for a summoned fighter, how many such objects were
  // seen (up to 2) and the flag set once two were (MarkObjectsNearLinked).
  uint16_t linkedAnchorRow = 0, linkedAnchorCol = 0;
  uint8_t linkedCounter = 0, linkedFlag = 0;
  // War kind 28: the own fighter's two values, copied by the fighter snapshot.
  uint8_t warByte1 = 0, warByte2 = 0;
  std::array<uint8_t, 24> warModeState{};
  // The server's battle switch (activity 91: 0 or 1), kept as it arrives.
  uint8_t BattleSwitch = 0;
  // The war maps' structure pictures (screenState entries 43..45).
  TStructurePictures structurePictures;
  // The overlay picture "twelve_9": NPC kind 60443's strip (250 x 390
  // cells in a row), loaded once by LoadOverlayPicture.
  std::shared_ptr<Tqo_Mem8bit> extraPicture;
  uint8_t overlayLoaded = 0;
  // The battle screen's frame state: the camp scores war kind 11 shows,
  // the cooperation mark's frame (1..8, 0 none), the war-map set-up of the
  // next logic frame, the serpent effect's pictures, step counter, frame
  // (0..3) and the stamp of its 200 ms steps, and the five effect slots.
  int32_t campScore1 = 0, campScore2 = 0;
  uint8_t coopMarkFrame = 0;
  uint8_t warMapSetUpPending = 0;
  std::array<std::shared_ptr<Tqo_Mem8bit>, 4> snakePictures;
  int32_t snakeStep = 0;
  uint8_t snakeFrame = 0;
  uint32_t snakeStamp = 0;
  std::array<std::array<uint8_t, 24>, 5> effectSlots{};
  // The war effect pictures: "twelve31".."twelve62" (entries 0..31),
  // "twelve_1".."twelve_9" (32..40) and "dotavyn1".."dotavyn4" (41..44).
  static constexpr int kWarEffectPictures = 45;
  static constexpr int kFirstTwelveStrip = 32;  // "twelve_1"
  std::array<std::shared_ptr<Tqo_Mem8bit>, kWarEffectPictures> warEffectPictures;
  // The war effect picture of an entry name ("twelve_5"); nil when it is
  // not loaded or the name is not one of them.
  Tqo_Mem8bit* WarEffectPicture(const std::string& name) const;

  // Game-master watch slots, indexed by the sub-code of the watch request
  // [96 00]..[96 03].
  int32_t WatchSlots[4] = {};
  // The character the game master watches, and its battle value once the
  // battle module knows it (0 unknown).
  int32_t WatchedId = 0;
  uint32_t WatchedBattleValue = 0;
  // The folder the fight-limit archive was read under.
  std::string FolderText;
  // Headquarters 1..9 under siege.
  std::array<uint8_t, 10> SiegeOn{};
  // The roadside encounter's fight as its talk set it up last
  // (battle/model/EncounterFight.h): the fight kind, the opponent's figure
  // and the opponent's two 26-byte fighter records.
  struct TEncounterSetUp {
    uint8_t FightKind = 0;
    int32_t OpponentFigure = 0;
    std::array<std::array<uint8_t, 26>, 2> Fighters{};
  };
  TEncounterSetUp Encounter;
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

// Queues the battle request (Tqo_MsgSender::SendFightRequest, whose fields
// these are) and keeps its fields as the controller's request data: the
// request kind, the fourth and third request bytes, the war kind, the fifth
// byte, the request mode (6: a watched battle), the battle map and the
// request value. Every battle request goes through here.
void SendFightRequest(int32_t opponent, int32_t kind, int32_t byte4, int32_t byte3, int32_t war, int32_t byte5,
                      int32_t mode, int32_t mapId, int32_t value, int32_t value1, int32_t value2, int32_t ownId);

// A random entry point of a war map for entry kind 0, 1 or 2 (other kinds
// keep the values given), converted to pixels ((value div 20) x 48).
// `first` is the point's y, `second` its x.
void PickWarMapEntryPoint(uint8_t kind, uint16_t& first, uint16_t& second);
// Leaving a war map: to map 6111 at a random point, with the battle request
// of war kind 7 on battle map 611100 (request mode 8).
void LeaveWarMap();

// The game master's watch request [96 sub] (subs 0..3); the watch slot of
// the sub is cleared first. Nothing without the message sender.
void RequestGmWatch(int32_t sub, int32_t value);

// Called by the main loop once per frame in a battle, right after the
// command panels: the talk panel of the story battles on the "TalkWin2"
// layer (defined by the battle screen, battle/screen/BattleTexts.cpp; no
// model code calls it).
void BattleTalkFrame(TVH& vh);

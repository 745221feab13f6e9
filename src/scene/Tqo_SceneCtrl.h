#pragma once
// The in-game scene controller: one exists while the game stage lasts. It
// holds the current map number and the scene mode that decides who updates
// and draws the world each frame, changes maps when the server orders it
// (ChangeScene) and re-sends a change request the server left unanswered
// (RechangeScene), returns from battles, makes and frees every world
// manager of the game stage (CreateWorld, FreeWorld), runs the scene tick
// (Update) and the light fill of the frame (Draw), keeps the game calendar
// running between the server's clock messages and derives the light of the
// hour from it, and answers the map rules (scene/MapRules.h) for the
// current map.
//
// Waiting for the server: a change request sets ChangeRequestPending with
// its time and is re-sent every 20,000 ms without an answer; a map change
// sets SceneChanging until the server's scene-ready message, which the tick
// takes as come after 20,000 ms. While either is set the tick does nothing
// else (the calendar and light stand still). Every time-out is an unsigned
// 32-bit difference of the game clock; a stored time of 0 means nothing has
// started.
//
// The map view, its draw list and the other draw passes of the world modes
// are drawn by their own classes; Draw and DrawOverlays are where the
// scene's passes run (the map viewport's map, overlays and battle marks).
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scene/TEffectSource.h"

struct TZil_Effect;
class Tqo_Man;
class TInputFilter;

// The server's calendar: 75,000 ms steps since the calendar's origin.
extern int32_t ClockSteps;
// Rest recovery flags of the server's rest replies.
extern uint8_t Resting;
extern uint8_t RestRecovering;
// The tester switch of the role data: the end of a mini-game forces its
// result.
extern uint8_t TesterFlag;

// Least version: the ship-name answer is kept, not sent (the text request's bytes are not known here); the inn-rest answer does not send the command panel's waiting owl-letter request; a map change copies no figure value of the command panel and sets up no headquarters zone
class Tqo_SceneCtrl {
 public:
  // Scene modes read outside the scene.
  static constexpr uint8_t kBattleMode = 2;
  static constexpr uint8_t kMiniGameMode = 3;
  static constexpr uint32_t kServerWaitMs = 20000;
  static constexpr uint32_t kClockStepMs = 75000;
  // The cursor kind shown while a map change waits.
  static constexpr int32_t kWaitingCursor = 11;
  // The cursor kind over a touch object.
  static constexpr int32_t kTouchCursor = 4;
  // A work tool taken up, and over a work object it fits.
  static constexpr int32_t kWorkToolCursor = 20;
  static constexpr int32_t kWorkReadyCursor = 21;
  // How long map clicks wait for an event's decision at most.
  static constexpr uint32_t kEventLockMs = 3000;

  Tqo_SceneCtrl();
  ~Tqo_SceneCtrl();
  Tqo_SceneCtrl(const Tqo_SceneCtrl&) = delete;
  Tqo_SceneCtrl& operator=(const Tqo_SceneCtrl&) = delete;

  // --- World -----------------------------------------------------------------
  // Creates every world object of the game stage into its global, as an
  // object of the stage lifetime: the path finders (51 x 39, 51 x 39,
  // 41 x 31, 41 x 31, the two 28 x 28 diamond finders, 51 x 39, 41 x 31),
  // the tile-map renderer, the flashing pictures (loaded), the scene map,
  // the home and headquarters renderers, the player directory, kids,
  // sects, guilds and parties, the map characters with the own character in
  // slot 0, children and their routes, the own character's state, NPCs,
  // monsters, walking groups, coach lines, map objects, ground items,
  // corpses, sky lanterns, housing and the advanced skill.
  void CreateWorld();
  // The cursor kind of the advanced work: every 8000 ms of its action the
  // cursor's action-complete step runs the work's next step.
  static constexpr int32_t kAdvancedWorkCursor = 63;
  void InstallAdvancedWorkStep();
  // Frees the world objects in the order of the world's rules. The flashing
  // pictures, the home renderer and the sky lanterns stay until the end of
  // the game stage.
  void FreeWorld();

  // The size of a map while no map is read.
  static constexpr int32_t kDefaultMapWidth = 4800;
  static constexpr int32_t kDefaultMapHeight = 3600;

  // --- Map changes -------------------------------------------------------------
  // Enters a map the server sent the own character to.
  void ChangeScene(uint16_t map);
  // Leaves a battle and re-enters the current map.
  void ReturnFromBattle();
  // Re-sends the pending change request (local or full by area group).
  void RechangeScene();
  // The scene-map load of maps 9902 and 9903.
  void LoadSpecialSceneMap(uint16_t map);
  // Arrival on a tile map: an own character on a blocked walk cell moves to
  // the map's safe spot, reported to the server (team state 3 and a move).
  void PlaceOnTileMap();
  // Clears the scene-change state (the scene-ready message and its
  // time-out): SceneChanging off and the waiting cursor back to 0.
  void EndSceneChange();
  // Centres the view (and the map viewport) on a map point.
  void CenterView(int32_t x, int32_t y);

  // --- Tick and frame ------------------------------------------------------------
  void Update();
  // The light fill of the light map, then the scene of the mode.
  void Draw();
  // The thrown projectiles and their effects, the map viewport's overlays
  // and battle marks, the housing labels, then the particles, in the world
  // modes.
  void DrawOverlays();
  // The housing labels over the map in scene modes 0, 1, 6 and 8: the sold
  // plots and signboards on a street, the hovered house door's label.
  void DrawHousingLabels();
  // The map viewport's map onto the work picture.
  void DrawMapView();
  // The map weather and the confetti over the map view.
  void DrawWeather();
  void MeditationRegen(uint32_t start, uint16_t duration);
  // The scene's key hooks, which the window manager's key routing calls
  // for every key: in the mini-game mode the running game hears the key as
  // its id's routing gives it. KeyDownHook answers whether the key goes on
  // to the focused widget.
  bool KeyDownHook(uint16_t key, uint8_t shift);
  void KeyUpHook(uint16_t key, uint8_t shift);
  // The duration of the running timed action by the cursor's kind.
  uint32_t TimedActionDuration() const;
  // The login reply's feature flag 1 (shorter timed actions).
  // Least version: no message sets FeatureFlag1, TimeOfDay or LightState: the login reply's layout has no feature flag, and what sets the time-of-day value or the scene's light state is not known
  bool FeatureFlag1 = false;
  // A feature list was asked for: the organisation member list that comes
  // next fills the feature list window instead of its pop-up.
  bool FeatureListPending = false;
  // The own character's coma value, its condition 昏迷 (the dizzy light
  // fill while not 0); 0 without the role.
  int32_t ComaValue() const;
  // The own team's hero roles in a team tournament: slots 1..10 at indexes
  // 0..9, each a character id and the role it took (0 none, 1..36 a hero
  // role), written by the tournament messages, read by the hero-role
  // choice window (slots 1..5).
  struct TTeamSlot {
    int32_t Id = 0;
    int32_t Role = 0;
  };
  static constexpr size_t kTeamSlotCount = 10;
  std::array<TTeamSlot, kTeamSlotCount> TeamSlots{};

  // --- Callbacks -----------------------------------------------------------------
  // Least version: no key asks for OnGotoInput or OnWarTestInput: the game master's keys that open their prompts are not known
  // "map-x-y" of the GM goto key: the change request [9B 39].
  void OnGotoInput(bool ok, const std::string& text);
  // "map-value" of the GM war-test key: the war-test map and value
  // (outside a battle; anything else is ignored).
  void OnWarTestInput(bool ok, const std::string& text);
  // Asks the server about the hovered map character [31 B3 01] + id, unless
  // it is the own avatar or off the map.
  void OnAskHoveredPlayer();
  int32_t GameMinuteOfDay() const;
  // A wish at a world object: a small character firework at the map point
  // in a random colour 1..6 with 8 rockets; nothing while all ten slots burn.
  void StartCharFirework(int32_t x, int32_t y, const std::string& text);

  // --- Calendar and light ----------------------------------------------------------
  void SetGameClock(int32_t value);
  void SetGameClockBase(int32_t value);
  void UpdateGameClock();
  void UpdateDayLight();
  void SetLightLevel(uint32_t level) { LightLevel = level; }
  void OnShichenChanged();
  void OnKeChanged();

  // --- Map rules -------------------------------------------------------------------
  bool SameAreaGroup(int32_t first, int32_t second) const;
  void LoadRegionOrigin();
  // The music kind chosen when the current map was entered (1..4; 0 before
  // a map).
  uint8_t MusicKind() const { return MapMusicKind; }
  // Whether the current map forbids an action (0-9: team, PK, sparring,
  // ...), after telling the player.
  bool MapForbidsAction(int32_t action) const;
  // Quits the game when the own character's guild does not own the
  // headquarters of the current map.
  void CheckHeadquartersAccess();

  // --- Fight requests ---------------------------------------------------------------
  // The battle module's request fields a fight request carries.
  struct TBattleRequest {
    uint8_t Side = 0;
    uint8_t Field = 0;  // 4 tile map, 1 scene map, 5 headquarters, 8 special
    uint8_t OpponentKind = 0;
    uint8_t FlagB = 0;
    uint8_t FlagC = 0;
    uint8_t Purpose = 0;
    int32_t Terrain = 0;
    int32_t Seed = 0;
  };
  // Fills BattleRequest before a fight request; an opponent kind of 0
  // raises the opponent id by 100,000,000.
  void PrepareBattleRequest(int32_t& opponent, uint8_t side, uint8_t flagB, uint8_t opponentKind, uint8_t flagC,
                            uint8_t purpose);
  TBattleRequest BattleRequest;

  // --- Battle start and end (BattleSetup.cpp) ----------------------------------------
  // The battle header of a battle that a war effect (`index` in the event
  // pack's effect table) started: its side records from the effect's
  // settings and options, its enemies and the pack's result events.
  void PrepareWarBattle(int32_t fightId, int32_t index, int32_t value, uint8_t option, uint8_t flag,
                        int32_t battleMap, uint8_t kind, uint8_t sideByte, uint8_t type, uint8_t role);
  // The battle header of any other battle: headquarters, race and bomb
  // zones, the server's pending grid cells and the one enemy.
  void PrepareServerBattle(int32_t fightId, bool flag, uint8_t option, uint8_t role, uint8_t kind, uint8_t sideByte,
                           uint8_t type, int32_t battleMap, int32_t value, int32_t index);
  // The battle controller leaves the battle.
  void EndBattle();

  // --- Effect queue (EffectQueue.cpp) -------------------------------------------
  // Appends an empty effect caused by `source` (may be nil) and returns it.
  TZil_Effect* AddEffect(const TEffectSource& source);
  // Ends the running effect: clears the running flag and the event pack's
  // WaitDecision, and removes the front effect. Safe on an empty queue.
  void PopEffect();
  // Pops only while the effect of `ticket` (RunningTicket when it started
  // a window) is the running front effect: a window closed after the queue
  // was cleared does not end a newer effect.
  void PopEffect(uint32_t ticket);
  // The ticket of the running front effect; 0 when none runs.
  uint32_t RunningTicket() const;
  // Frees every queued effect; the event pack's flags stay.
  void ClearEffects();
  // The server's word that the waiting front effect may speak: a question
  // effect (type 9) shows its text and choices in the NPC talk window as
  // when it runs; an empty queue or another type shows nothing.
  void ShowEventDialogue();
  // Every scene entry: an armed map-targeting click is cancelled, the
  // cursor reset, the queue emptied and the window manager's focus dropped.
  void CancelPendingActions();
  // Queues the event pack's PendingEffects (the server's choice) for
  // `event`, with its SourceObject; ids outside the effect table are skipped.
  void QueueEventEffects(int32_t event);
  // Runs the front effect (the tick calls it while none runs).
  void RunEffect();
  // The server's answer on an event's fight or decision: the success (1) or
  // failure (0) event, or the end of the wait.
  void RunDecisionResult(uint8_t accepted);
  // --- Mini-game host (MiniGameHost.cpp) ------------------------------------------
  // A game point is the screen point minus this origin.
  static constexpr int32_t kMiniGameOriginX = 74;
  static constexpr int32_t kMiniGameOriginY = 4;
  // Starts mini-game `id`: scene mode 3 (not for game 17), the side windows
  // hidden, the chat editor focused, the game object of the id created.
  void StartMiniGame(int32_t id);
  // The end the game or the server's outcome handler calls: the result
  // reported or run as the starting effect's event, the object freed (after
  // the game's own running call has returned), the effect popped and the
  // scene put back. A second end of the same game does nothing.
  void EndMiniGame();
  // The inn-rest price question's answer: OK sends the rest request; both
  // answers clear the event pack's wait flags (ServiceMessages.cpp).
  void AnswerInnRest(bool ok, int32_t tag);
  // Where a searched player was found (the map shows him as a green dot).
  struct TTracking {
    uint32_t Time = 0;
    int32_t Map = 0, X = 0, Y = 0;
  };
  TTracking Tracking;
  // A combined art is being created (its self-challenge fight runs).
  uint8_t CombinedArtFlag = 0;
  // The end of a game an item or the house game board started: no report.
  void AbortMiniGame();
  void UpdateMiniGame();
  void DrawMiniGame();
  // Drawn over the lit frame (the jump's power bar, the jigsaw's grid).
  void DrawMiniGameOverlay();
  void MiniGameMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y);
  void MiniGameMouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y);
  void MiniGameMouseMove(uint8_t shift, int32_t x, int32_t y);
  void MiniGameKeyDown(uint16_t key, uint8_t shift);
  void MiniGameKeyUp(uint16_t key, uint8_t shift);
  // The dice games of scene mode 4, by DiceKind (0 against the house, 1
  // multi-player).
  void DrawDice();
  void DiceMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y);
  void DiceMouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y);
  void DiceMouseMove(uint8_t shift, int32_t x, int32_t y);
  // The outcome of the running game (its meaning is the game's: 1 or 0, a
  // level, a score); the effect runner clears it before a start.
  int32_t MiniGameResult = 0;
  // The table a game-table lobby seats the player at before it starts a
  // table game: its number, the seated players' ids in seat order (seat 1
  // first), the time byte (minutes per side for Go and chess, seconds per
  // turn for the others) and the stake currency.
  uint8_t TableNumber = 0;
  std::vector<int32_t> TablePlayerIds;
  uint8_t TableMoveTime = 0;
  uint8_t TableStakeKind = 0;
  bool MiniGameRunning = false;
  // The bird game's release point (a game point).
  int32_t BirdReleaseX = 0;
  int32_t BirdReleaseY = 0;
  // The talk window's choice `index` of the running question.
  bool OnTalkChoice(int32_t index);

  // --- NPC services (NpcServices.cpp) -------------------------------------------
  // The service of a type-19 effect (codes 0-236) and of a type-27 effect
  // (code and parameter): the entry rules, then the code's row; the effect
  // is popped unless the row leaves it for its window or answer.
  void RunServiceEffect(const TZil_Effect& effect, const TEffectSource& source);
  void RunSecondServiceEffect(const TZil_Effect& effect, const TEffectSource& source);
  // The answer of the ship-name question: on OK the text without its outer
  // blanks, when not empty, is kept in PendingInputText for the text
  // request.
  void OnInputTextSend(bool ok, const std::string& text);
  std::string PendingInputText;

  // --- Change-scene and fight effects (SceneEffects.cpp) ---------------------------
  void RunChangeSceneEffect(const TZil_Effect& effect);
  void RunFightEffect(const TZil_Effect& effect, const TEffectSource& source);
  void RequestEventFight(int32_t effectIndex, int32_t x, int32_t y, uint8_t facing, int32_t objectIndex);
  // The fight-request fields of a fight an effect starts (no opponent id).
  void PrepareBattleField(uint8_t side, uint8_t flagB, uint8_t opponentKind, uint8_t flagC, uint8_t purpose);

  // --- State -------------------------------------------------------------------------
  uint8_t FightRequestPending = 0;
  uint8_t ChangeRequestPending = 0;
  uint32_t FightRequestTime = 0;
  uint32_t LightEdgeTime = 0;
  uint32_t ClockBaseTime = 0;
  int32_t MiniGameId = 0;
  uint16_t MapNumber = 0;
  uint8_t SceneChanging = 0;
  uint16_t PendingMap = 0;
  int16_t PendingX = 0;
  uint16_t PendingY = 0;
  uint8_t PendingDirection = 0;
  uint32_t ChangeRequestTime = 0;
  uint32_t SceneChangeTime = 0;
  uint32_t LastMiniGameEnd = 0;
  uint8_t SceneMode = 0;
  int32_t DiceKind = 0;
  uint8_t CurrentMusicKind = 0;  // the kind whose music was last chosen
  uint8_t MapMusicKind = 0;      // the own map's music kind
  int32_t RegionOriginX = 0;
  int32_t RegionOriginY = 0;
  uint32_t LightLevel = 64;
  uint8_t LightningOn = 0;
  uint32_t LastFlashTime = 0;
  int32_t FlashCount = 0;
  uint32_t LightTint = 0;
  uint16_t Year = 0;
  uint8_t Month = 0;
  uint8_t Day = 0;
  uint8_t Shichen = 0;
  uint8_t Ke = 0;
  uint32_t RestStartTime = 0;
  uint32_t ActionStartTime = 0;
  uint8_t ActionRunning = 0;
  bool HeadquartersCheckOff = false;  // skips the headquarters membership test
  uint8_t SceneWeather = 0;
  uint8_t HomeArea = 0;
  uint8_t HomeLoaded = 0;
  uint8_t SavedSceneMode = 0;
  int32_t LastTileMap = 0;
  uint8_t WeatherOn = 0;
  uint8_t RefreshEventsAfterBattle = 0;
  // The battle kind of the battle running in mode 2 (0 none).
  int32_t BattleKind = 0;
  // The time of day (below 3 the piece 27068 shows as shape 10) and the
  // layered drawing of scene maps; kept as set until the scene sets them.
  uint8_t TimeOfDay = 6;
  uint8_t LayeredDrawing = 0;
  // The city the own child's errand starts from (0 until the children set it).
  int32_t SceneBase = 0;
  // The mapped-figure switch: NPCs on scene maps are drawn as mapped
  // figures while it is set.
  uint8_t MappedFigures = 0;
  // The light state of the scene: 0, 1, 10 and 11 let the pets of the
  // glowing kinds shine.
  uint8_t LightState = 0;
  // When the own pet's work began (game clock; 0 none), set by the pet
  // messages.
  uint32_t PetWorkStart = 0;
  // The member name of a rank change the players directory did not list
  // (the server's answer names it).
  std::string PendingName;
  bool VehicleFlag = false;  // the view is inside a vehicle
  int32_t MapWidth = 0;      // pixels
  int32_t MapHeight = 0;
  int32_t ViewX = 0;
  int32_t ViewY = 0;

  // The effect queue, front first; the lists have EffectCount entries.
  std::vector<TEffectSource> EffectSources;
  std::vector<std::unique_ptr<TZil_Effect>> Effects;
  std::vector<uint32_t> EffectTickets;  // each effect's own number
  int32_t EffectCount = 0;
  uint8_t EffectRunning = 0;


 private:
  void UpdateWorldModes();
  // On entering a tile map aboard a ship: the sailing own ship is put at
  // the character's point; aboard a ship not the character's own, the view
  // is centred on the own ship.
  void FollowOwnShip(const Tqo_Man& own);
  // The work cursor by the work object under the mouse: a taken-up tool
  // over an object it fits is ready to work (20 -> 21), and back off it.
  void UpdateWorkCursor();
  void TouchStep(Tqo_Man& own);
  void RunQuestionEffect(const TZil_Effect& effect, const TEffectSource& source);
  void RunStudyEffect(const TEffectSource& source);
  void RunMiniGameEffect(const TZil_Effect& effect);
  void FreeMiniGameObjects(int32_t id);
  void RestoreCursorAfterGame();
  // Takes the mouse in scene modes 3 and 4 (the mini-game and the dice).
  std::unique_ptr<TInputFilter> gameInput_;
  uint32_t nextTicket_ = 0;
  std::vector<int32_t> touchSlots_;  // kept between ticks (no allocation per tick)
  void UpdateRest(uint32_t now);
  void UpdateTimedAction(uint32_t now);
  void LoadAndPlace(bool afterBattle);
  void SendPendingChange(bool local);
  bool clockStarted_ = false;
};

extern Tqo_SceneCtrl* SceneCtrl;

// The cursor carries an action (a kind other than 0) or the scene runs
// one: a new command or training waits.
bool CursorOrSceneBusy();
// An animated cursor file of the program folder as screen cursor `kind`,
// the cursor set to that kind with its special-action mode on, and the
// scene's timed action started now (it lasts the kind's duration, then the
// cursor finishes the action).
void ArmTimedActionCursor(int32_t kind, const std::string& file);

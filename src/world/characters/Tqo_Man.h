#pragma once
// One character on the current map: the own character and every other
// player the server reports. It holds the position and the walk leg, the
// animation counters, the look the server sent (three worn pieces, status
// and shape bytes, the values that colour the name), the link to its record
// in the players directory (names, sect, guild), and the objects that
// travel with it: up to four carts, a horse, a pet; its children belong to
// the children's tables. The character registry (world/characters/Tqo_ManManager.h)
// creates, updates and frees every character.
//
// Positions are map pixels; every time field is a game-clock reading in ms
// ("now" is GameClockMs()). Walking (Update, the walk routines, leaps and
// the flying circle) is in ManMovement.cpp, the server's character records
// in ManRecords.cpp, the expression texts in EmoteTexts.cpp.
//
// Directions are 0..7: 0 up, then counter-clockwise (2 left, 4 down, 6
// right; core/MapGeometry.h).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "world/map/TMapObject.h"

class TCompanionFigure;
class Tqo_Car;
class Tqo_Group;
class Tqo_Horse;
class Tqo_Mem8bit;
class Tqo_MrgFile;
class Tqo_Player;
class TSingleFlashPicDraw;
class Tux_Pet;

// Whether the item is one of the sixty glowing pieces (the headquarters
// pieces and their two higher grades): they make the wearer glow, count
// as headquarters equipment and key the battle figures' glow.
bool IsGlowPieceItem(int32_t itemId);

// One worn piece: the item instance in equipment place 1, 3 or 6 (the
// weapon); item id 0 for none.
struct TCharacterPiece {
  int16_t ItemId = 0;
  int16_t Extra = 0;
  uint8_t Key = 0;
};

// One badge effect over the character, stepped by the registry.
struct TBadge {
  uint8_t On = 0;
  int16_t Frame = 0;
  uint8_t Mode = 0;  // 1: plays once, then switches off
  uint32_t Clock = 0;
};

// One of the three sheets of the kung-fu sequence: the archive is held
// only while the sheet is read.
struct TKongFuSheet {
  std::unique_ptr<Tqo_MrgFile> Archive;
  std::unique_ptr<Tqo_Mem8bit> Picture;
  uint32_t Clock = 0;
};

class Tqo_Man;

// Told of every piece put on or taken off through SetCharacterPiece and
// ClearCharacterPiece (whose piece, item id, extra, key, 0 put on / 1
// taken off).
using TPieceChangedHook =
    std::function<void(const Tqo_Man& man, int16_t itemId, int16_t extra, uint8_t key, uint8_t mode)>;

struct TPlayerLook;

class Tqo_Man : public TMapObject {
 public:
  static constexpr int32_t kDefaultSpeed = 260;
  static constexpr uint8_t kStanding = 0;
  static constexpr uint8_t kWalking = 1;
  static constexpr uint8_t kLeaping = 4;
  static constexpr uint8_t kTeleporting = 5;
  static constexpr uint8_t kFlying = 6;
  // A child's id is its owner's player id plus this.
  static constexpr int32_t kChildIdOffset = 30000000;
  // Bits of EffectMarks.
  static constexpr uint8_t kItemNpcHitMark = 1;
  static constexpr uint8_t kFlyingCircle = 2;
  static constexpr uint8_t kGroundGlow = 4;
  static constexpr uint8_t kStallSign = 8;
  static constexpr uint8_t kKongFuHitMark = 16;
  // The server's character records.
  static constexpr size_t kFullRecordBytes = 90;
  static constexpr size_t kShortRecordBytes = 48;
  // The world entry's block of the own character.
  static constexpr size_t kEnterRecordBytes = 50;

  // The defaults: frame time 100 walking and standing, speed 260, eight
  // frames, shown, the frame clock at now, badge 1 plays once, the sign
  // colour red; three flashing pictures.
  Tqo_Man();
  // Frees the horse, the carts, the pet and the flashing pictures.
  ~Tqo_Man() override;

  // --- State and speed -----------------------------------------------------
  // Nothing when the state is already `state`; else the four fields.
  void SetState(uint8_t state, uint8_t frame, uint16_t interval, uint8_t frameCount);
  // Speed := level x 14 - 20 (20 below level 3); the walking frame time
  // 26000 div speed, at most 100; the children take the new speed.
  void SetSpeed(uint8_t level);

  // --- Identity, look and names ---------------------------------------------
  // The id, and the players directory's record of it (added when the
  // directory has none).
  void SetId(int32_t id);
  std::string PlayerName() const;
  // The name as shown: a blank-looking double-byte character (the first 56
  // of the refused name characters) at the very start or end becomes the
  // middle dot, a single NUL or blank at the very start or end a line
  // break; in a cross-server area the home server's short name and a blank
  // come first. Empty without a record.
  std::string DisplayName() const;
  // Whether the connection is in a cross-server area (the cross-server
  // messages set the connection's flag): names carry their home server and
  // founded sects are named by the home server's table.
  static bool InCrossServerArea();
  std::string SecondName() const;
  // At most 16 bytes into the record's name.
  void SetPlayerName(const std::string& text);
  uint8_t PlayerLook() const;
  uint8_t PlayerBattleLook() const;
  void SetPlayerLook(uint8_t look);
  void SetPlayerBattleLook(uint8_t look);
  // The record's battle value; the own character's is the role's.
  uint32_t BattleValue() const;
  void SetMapNo(uint16_t mapNo) { MapNo = mapNo; }
  void SetShown(uint8_t value) { Shown = value; }
  bool IsOwn() const;
  // Low six bits of StatusByte.
  uint8_t MapState() const { return StatusByte & 0x3F; }

  // --- The server's records (ManRecords.cpp) -----------------------------------
  // A 90-byte (48-byte) character record from the front of `message`, applied
  // field by field in the record's order of application and then removed
  // from it. TProtocolError when the message ends inside the record: the
  // fields read before it stay, the message is left as it was.
  void ReadFullRecord(std::string& message);
  void ReadShortRecord(std::string& message);
  // The own character's 50-byte block of the world entry: names (into the
  // record), map number, position; facing down, standing. TProtocolError
  // for a shorter block, with nothing changed.
  void ReadEnterRecord(const std::string& block);

  // --- Worn pieces ------------------------------------------------------------
  // Place 1, 3 or 6 selects piece 1, 2 or 3 (other places change nothing):
  // the piece hook is told (put on) first, then the piece is stored.
  void SetCharacterPiece(uint8_t place, int16_t itemId, int16_t extra, uint8_t key);
  // The hook is told of the place's piece (taken off), then it is zeroed.
  void ClearCharacterPiece(uint8_t place);
  // All three zeroed; nobody is told.
  void ClearCharacterPieces();
  bool HasGlowPiece() const;
  bool HasActivityBanner() const;
  static TPieceChangedHook PieceChangedHook;

  // --- Target ids -------------------------------------------------------------
  int32_t ClickTargetId() const;
  int32_t TargetIdOfMan() const;
  // Least version: no input asks StallTargetId or IdUnlessStall yet
  int32_t StallTargetId() const;
  int32_t IdUnlessStall() const;
  bool CanActAlone() const;

  // --- Convoy places (carts and horse lay out their followers with them) ------
  struct TConvoy {
    int32_t Count = 0;
    int32_t Place = 0;
  };
  TConvoy ConvoyCount() const;
  TConvoy ConvoyCountNoPlace() const;
  TConvoy ConvoyPlaceFirst() const;
  TConvoy ConvoyPlacePair() const;
  TConvoy ConvoyPlaceFull() const;

  // --- What travels with the character ---------------------------------------
  void AttachCar(int32_t kind);
  void AttachSecondCar(int32_t kind, const std::string& name);
  // Least version: no message attaches or detaches a third or fourth cart yet
  void AttachThirdCar(int32_t kind);
  void AttachFourthCar(int32_t kind);
  void DetachCar();
  void DetachSecondCar();
  void DetachThirdCar();
  void DetachFourthCar();
  // Creates the pet when there is none; the kind, the name and the place.
  void AttachPet(int32_t kind, const std::string& name);
  void DetachPet();
  void Mount(int32_t kind);
  void Dismount();
  void StartRiding();
  void StopRiding();
  // Another character's children leave with it.
  void FreeChildren();

  // --- Expressions, marks, speech, effects, training --------------------------
  // The expression picture over the character and, for kinds 0..27, its
  // chat line (with the actor's and the target's names).
  void ShowEmote(int32_t kind, int32_t targetId);
  // The UI picture of an expression: "fce00" + kind + 1 for kinds 0..8,
  // "fce0" + kind + 1 from 9 on.
  static std::string EmotePictureName(int32_t kind);
  void ShowBattleMark();
  // Shown for 2000 ms; item links become bracketed item names (with
  // checkLinks only the links the chat log lists).
  void SetSpeech(const std::string& text, bool checkLinks);
  void SetSkillEffect(int32_t dx, int32_t dy, uint8_t mode, int32_t skillId, uint32_t start, uint32_t duration);
  void SetItemSkillEffect(int32_t itemId);
  void StartTraining(int32_t level);
  void StartTrainingByItem(int32_t itemId);
  void StopTraining() { TrainingKind = 0; }
  // Whether a screen point lies within the reach of the own character's art,
  // second art or an item.
  bool InSkillRange(int32_t sx, int32_t sy) const;
  bool InSecondSkillRange(int32_t sx, int32_t sy) const;
  bool InItemRange(int32_t itemId, int32_t sx, int32_t sy) const;
  // Whether a screen point lies within a squared distance (`limit`, in
  // 64 bits) of the character; false for a negative limit.
  bool WithinScreenReach(int64_t limit, int32_t sx, int32_t sy) const;

  // --- Walking (ManMovement.cpp) -------------------------------------------------
  int32_t X() const { return FX; }
  int32_t Y() const { return FY; }
  void SetX(int32_t x) { FX = x; }
  void SetY(int32_t y) { FY = y; }
  // Least version: the martial-art effect's state, saved row and changed mark are kept; nothing draws the effect yet
  // On: the effect plays and the row it started on is saved. Off: the
  // effect ends, the character goes back to the saved row and is marked
  // changed. The own character's flag in Tqo_Role follows.
  void SetKongFuEffect(bool on);
  uint8_t KongFuEffectState = 0;
  int32_t KongFuEffectRow = 0;
  bool Changed = false;
  void PlaceAt(int32_t x, int32_t y, uint8_t direction);
  void PlaceAtAndFace(int32_t x, int32_t y);
  void StopWalking();
  void WalkTo(int32_t x, int32_t y);
  void MoveHalfwayTo(int32_t reportedX, int32_t reportedY, int32_t x, int32_t y);
  void WalkToFrom(int32_t x, int32_t y);
  // Least version: the ship deck view that walks characters on deck (SetDeckTarget, LeapTo) is not built
  void SetDeckTarget(int32_t x, int32_t y);
  void FaceTowards(int32_t x, int32_t y);
  void LeapTo(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
  void UpdateWalkTiming();
  // The smallest speed of the character, its group's leader and members.
  int32_t GroupPace();
  void Update();
  void UpdateOnDeck();
  static uint8_t DirectionTo(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);

  // --- Drawing (ManDrawing.cpp: the body pass; ManOverlays.cpp: names and
  // overhead marks). Every draw goes through the current draw sink
  // (world/map/TMapDrawSink.h) at the map point minus the view origin. --------
  TMapObjectClass ClassTag() const override { return TMapObjectClass::Man; }
  void DrawOnMap(int32_t viewLeft, int32_t viewTop) override { Draw(viewLeft, viewTop); }
  // Step 1 the status icon, 2 the speech, 3 the expression and hit marks
  // and then the stall sign.
  void DrawOverlayStep(int32_t step, int32_t viewLeft, int32_t viewTop) override;
  // The coach view's name stack while the player rides a coach, else the
  // name stack unless the character is on a ship, aboard a boat or in
  // status 14.
  void DrawName(int32_t viewLeft, int32_t viewTop) override;
  // The body pass: the body (or the figure on the deck), then the skill
  // effect.
  void Draw(int32_t viewLeft, int32_t viewTop);
  void DrawBody(int32_t viewLeft, int32_t viewTop);
  void DrawOnDeck(int32_t viewLeft, int32_t viewTop);
  // One frame of the skill effect SetSkillEffect started, while
  // SkillEffectOn: the move's effect from the skill catalogue's cache at the
  // character's point plus the effect's offset (map coordinates while the
  // own character is in a special battle scene, the deck point's screen
  // point in the boat view, else the screen point); mode 0 plays it keyed,
  // any other mode additive.
  void DrawSkillEffect(int32_t viewLeft, int32_t viewTop);
  // The status shape this frame (the candidates take turns every 2000 ms;
  // CurrentShape and ShapeSince follow), with the overrides; the deck
  // leaves out the extra shapes.
  uint8_t StatusShape(bool withExtraShapes);
  // The pose of the body pass (ActOnce is cleared at frame 7).
  int32_t BodyPose();
  // The compositor's look: body kind and the three pieces, piece 1 left out
  // (-2) when the sect's uniform is not worn.
  TPlayerLook LookRecord() const;
  // The body-kind overrides drawn before anything else.
  void ApplyBodyKindOverrides();
  // The own character's timed effects (queues [31 07] once when the first
  // has run out). Called by the body pass.
  void CheckOwnTimedEffects();
  // The figure chain: transformed, special, teleport, raised, plain.
  void DrawFigureChain(int32_t x, int32_t y, int32_t pose, uint8_t shape, bool layered, int32_t raiseMode);
  void DrawTransformed(int32_t x, int32_t y, int32_t pose, uint8_t shape, bool layered);
  void DrawSpecialFigure(int32_t x, int32_t y, int32_t place, int32_t pose);
  // --- The teleport effect, the kung-fu sequence, the training pills
  // (ManTeleport.cpp, TrainingPills.cpp) ------------------------------------------
  // on 1 starts the teleport effect of `kind` 0..3 (state 5: the leap, the
  // two sheets, the own character's travel request at their end), on 0
  // stops it (the own character's modal lock is released). A start without
  // "pic\KongFu3.mrg" or the kind's second archive shows its message box,
  // starts nothing and releases the own character's lock; false then.
  bool SetTeleportEffect(uint8_t on, uint8_t kind);
  // The per-frame step of state 5 (Update calls it).
  void UpdateTeleport();
  // The server places the own character while its effect runs: the
  // effect ends as at its own end (lock released, back at its starting Y).
  void EndTeleportWhenPlaced();
  // The sheets and the leaping figure at the screen point (x, y) while in
  // state 5, with the body pass's pose and shape; `layered` picks the
  // compositor's layered twin.
  void DrawTeleport(int32_t x, int32_t y, int32_t pose, uint8_t shape, bool layered);
  // Steps and draws the three sheets of the kung-fu sequence (KongFuOn);
  // its end frees them and clears KongFuOn.
  void DrawKongFuSequence(int32_t viewLeft, int32_t viewTop);
  // The own character's training pills from the shortcut pages (A the
  // training pill, B the inner-force pill), and the per-frame checks of
  // their automations and effects (called by the body pass).
  // Within the own character's hearing: squared distance below 800000.
  bool WithinHearing() const;
  void AutoUseTrainingPillA();
  void AutoUseTrainingPillB();
  void CheckTrainingPills();
  void DrawGlows(int32_t x, int32_t y, bool tileMap);
  void DrawRankedMarks(int32_t x, int32_t y, bool tileMap);
  void DrawLeaderSheet(int32_t x, int32_t y);
  void DrawFlight(int32_t viewLeft, int32_t viewTop);
  void DrawGroundGlow(int32_t x, int32_t y);
  void DrawTrainingLight(int32_t x, int32_t y);
  void DrawAura1(int32_t x, int32_t y, int32_t kind);
  void DrawAura2(int32_t x, int32_t y, int32_t kind);
  void DrawAura3(int32_t x, int32_t y, int32_t index);
  // Also called by the battle screen with a fighter's point.
  void DrawBadges(int32_t x, int32_t y, bool tileMap);
  // Overlays (ManOverlays.cpp).
  void DrawStatusIcon(int32_t viewLeft, int32_t viewTop);
  void DrawSpeech(int32_t viewLeft, int32_t viewTop);
  void DrawFace(int32_t x, int32_t y);
  void DrawEmoteAndMarks(int32_t viewLeft, int32_t viewTop);
  void DrawItemNpcHitMark(int32_t x, int32_t y);
  void DrawKongFuHitMark(int32_t x, int32_t y);
  void DrawBattleMark(int32_t viewLeft, int32_t viewTop);
  void DrawNames(int32_t viewLeft, int32_t viewTop);
  void DrawNamesOnCoach(int32_t viewLeft, int32_t viewTop);
  // The horse race's lines below the second-name line at (x, secondLine):
  // the horse's name, and for the own character its sprint, speed bar and
  // speed.
  void DrawRaceLines(int32_t x, int32_t secondLine);
  // The game-master watch of a stall character, from the GM name stack:
  // the watched id changes and the watch request goes out once.
  void WatchStallForGm();
  // Red with a PK value; else white, cyan or yellow by GoodEvil against
  // +-350 (the speech: against 0).
  uint16_t NameColour() const;
  uint16_t SpeechNameColour() const;
  // The pose of the last body pass; the companions and auras follow it.
  int32_t LastPose = 7;

  // --- Fields, in the game's order, but for the blocks that the scans over --------
  // --- every character read together ------------------------------------------------
  uint8_t CurrentShape = 0;
  uint32_t ShapeSince = 0;
  uint32_t FrameTimeWalking = 100;
  uint8_t Shown = 1;
  int32_t SpeechOffsetX = 0;
  int32_t SpeechOffsetY = 0;
  uint8_t SpeechOn = 0;
  uint32_t MarkFrameClock = 0;
  int32_t MarkFrame = 0;
  uint32_t SpeechTime = 0;
  int32_t Id = 0;
  int32_t CartLink = 0;  // the coach or boat it sits in (cart id), 0 none
  // Read together by the free-cell scan over every character: kept side by
  // side so the scan touches one cache line per character.
  uint16_t MapNo = 0;
  int32_t TargetX = 0;
  int32_t TargetY = 0;
  int32_t Speed = kDefaultSpeed;
  int32_t GroupSpeed = 0;  // the last pace handed to the children
  uint32_t StepStart = 0;
  uint32_t FrameClock = 0;
  int32_t StartY = 0;
  uint8_t State = kStanding;  // 2 and 3 (set elsewhere) make it untargetable
  uint8_t Direction = 0;
  uint8_t Frame = 0;
  uint8_t FrameCount = 8;
  uint16_t FrameInterval = 100;
  Tqo_Group* Group = nullptr;
  // What the registry's frame update reads of every character (besides the
  // animation, pace and speech fields above): the walk leg, the companions
  // it steps, the glow, banner and badge frames. Kept side by side after
  // them, so that the update of a full table touches a few cache lines per
  // character instead of one in nearly every other line of the object,
  // whatever lies between the characters on the heap.
  uint8_t HasChildren = 0;
  int32_t StartX = 0;
  int32_t TrainingKind = 0;  // 0 none, 1..4 the training light
  Tqo_Player* Player = nullptr;  // the directory's record; not owned
  std::array<TCharacterPiece, 3> Pieces{};
  std::unique_ptr<Tqo_Car> Car;
  std::unique_ptr<Tqo_Car> SecondCar;
  std::unique_ptr<Tux_Pet> Pet;
  std::unique_ptr<Tqo_Horse> Horse;
  std::unique_ptr<Tqo_Car> FourthCar;
  std::unique_ptr<Tqo_Car> ThirdCar;
  // The two companion figures: the second slot holds the kinds 59000-59999,
  // the first every other kind. Setting one frees the figure it replaces.
  std::unique_ptr<TCompanionFigure> Companion;
  std::unique_ptr<TCompanionFigure> SecondCompanion;
  static constexpr uint16_t kFirstSecondCompanion = 59000, kLastSecondCompanion = 59999;
  void SetCompanion(uint16_t kind);
  void SetSecondCompanion(uint16_t kind);
  void FreeCompanion();
  void FreeSecondCompanion();
  uint32_t GlowClock = 0;
  int16_t GlowFrame1 = 0;
  int16_t GlowFrame2 = 0;
  uint32_t BannerClock = 0;
  std::array<int16_t, 7> BannerFrames{};  // MarkerByte 4..10
  std::array<TBadge, 7> Badges{};

 private:
  int32_t FX = 0;
  int32_t FY = 0;

 public:
  std::string SpeechText;
  int32_t GroupId = 0;
  uint8_t GroupLeader = 0;
  int32_t GoodEvil = 0;
  int32_t PkValue = 0;
  int32_t EmotePicture = 0;
  uint8_t EmoteOn = 0;
  uint32_t EmoteStart = 0;
  int32_t EmoteFrames = 0;
  uint8_t BattleMarkOn = 0;
  uint32_t BattleMarkStart = 0;
  int32_t BattleMarkPicture = 0;
  uint32_t TrainingStart = 0;
  uint32_t TrainingDuration = 0;
  int32_t DeckX = 0;
  int32_t DeckY = 0;
  float LeapOriginX = 0, LeapOriginY = 0, LeapOriginZ = 0;
  float LeapVelX = 0, LeapVelY = 0, LeapVelZ = 0;  // per 5 ms
  int32_t LeapDuration = 0;
  uint8_t ActOnce = 0;
  uint8_t TeleportSound = 0;
  std::unique_ptr<Tqo_MrgFile> TeleportArchive;
  std::unique_ptr<Tqo_Mem8bit> TeleportPicture1;
  std::unique_ptr<Tqo_Mem8bit> TeleportPicture2;
  uint8_t TeleportFrame1 = 0;
  uint8_t TeleportFrame2 = 0;
  int32_t AnchorA = 0;
  int32_t AnchorB = 0;
  uint32_t TeleportStart = 0;
  uint32_t TeleportElapsed = 0;
  uint8_t TeleportOn = 0;
  uint8_t TeleportKind = 0;
  int32_t EffectFrameCount = 0;
  std::array<TKongFuSheet, 3> KongFuSheets;
  std::array<uint8_t, 3> KongFuFrames{};
  uint8_t Vanished = 0;
  uint32_t VanishTime = 0;
  uint8_t StatusByte = 0;
  uint8_t OldStatusByte = 0;  // the work state before the last change
  // The own character's map flag (1 or 0, set by the server's contest
  // messages), mirrored onto the event NPC of map 15000.
  uint8_t MapFlag = 0;
  // The server's character marks (opcode 185 sub-code 29, 1 on, 0 off):
  // marks 1..3, and marks 4..10, which are the battle statuses 21..27
  // (index 0 is status 21) that are copied into the character's fighter
  // (a byte other than 0 or 1 is not copied).
  std::array<uint8_t, 3> MarkFlags{};
  std::array<uint8_t, 7> BattleStatusBytes{};
  // The server's three overlay marks (contest sub-codes 109, 187, 188): the
  // first and second drawn over the body, the third the head icon.
  std::array<uint8_t, 3> OverlayMarks{};
  uint8_t ShapeFlags = 0;
  uint8_t Uniform = 0;
  uint8_t RankTitle = 0;
  uint8_t SkillEffectOn = 0;
  int32_t SkillEffectDX = 0;
  int32_t SkillEffectDY = 0;
  uint8_t SkillEffectMode = 0;
  int32_t SkillEffectId = 0;
  uint32_t SkillEffectStart = 0;
  uint32_t SkillEffectDuration = 0;
  int32_t ShipId = 0;
  int32_t BoatOwnerId = 0;
  // Least version: no message sets AboardBoat (boarding a ship comes with the ship messages) or a companion figure's kind (Aura1)
  uint8_t AboardBoat = 0;
  // At sea aboard a ship: set and cleared per character by the ship
  // message's at-sea list (opcode 186, sub-code 82).
  uint8_t ShipFlag = 0;
  // The five-element inner pill's marks 0..6 (1 = on), set by the
  // resource-area message's pill rows.
  std::array<uint8_t, 7> InnerPillMarks{};
  // Bit 0: the own character won the zodiac draw; the draw band reports
  // and clears it at the reveal.
  uint8_t PrizeFlags = 0;
  // The bank was opened with a portable bank item (48012, 48015) at this
  // bag-3 slot; the bank clears the flag.
  uint8_t PortableBankOpen = 0;
  int32_t PortableBankSlot = 0;
  uint8_t Riding = 0;
  uint8_t FaceTrigger = 0;
  uint8_t FaceOn = 0;
  uint32_t FaceStart = 0;
  uint8_t Transformed = 0;
  uint16_t TransformLook = 0;
  uint32_t TransformClock = 0;
  std::array<uint8_t, 7> ExtraShapes{};
  uint8_t ShapeOverride1 = 0;
  uint8_t ShapeOverride2 = 0;
  uint8_t BodyHidden = 0;
  // The owl the own character hired found this character: it is drawn with
  // the owl figure until the server clears the marker.
  uint8_t OwlMarked = 0;
  uint8_t EffectMarks = 0;
  uint8_t EffectFrame = 0;
  uint8_t EffectKind = 0;
  uint8_t EffectHeight = 0;
  uint8_t EffectFrameTime = 0;
  uint32_t EffectStart = 0;
  struct TFlightPoint {
    uint16_t X = 0;
    uint16_t Y = 0;
  };
  std::array<TFlightPoint, 8> FlightPoints{};
  uint8_t FlightFrame = 0;
  uint8_t FlightPoint = 0;
  uint8_t FlightFrameTime = 0;
  uint8_t FlightHeight = 0;
  uint8_t FlightSpeedFactor = 0;
  uint8_t FlightVisible = 0;
  uint32_t FlightClock = 0;
  int32_t FlightSeconds = 0;
  uint32_t FlightStart = 0;
  uint8_t FlightLanding = 0;
  uint8_t FlightOn = 0;
  // The companion figure's kind (Aura1); the kind (1..6, 0 none) of the
  // guardian god that follows the character (Aura2, its figure walks
  // beside it) and of the god whose possession it carries (Aura3, its mark
  // over the head).
  uint8_t Aura1 = 0, Aura2 = 0, Aura3 = 0;
  // The stall's hawking lines, drawn while the stall mark is set.
  std::array<std::string, 5> TitleLines;  // 20 bytes each
  uint8_t TitleLineCount = 0;
  // The look of the character's first-edition stall, set by the stall
  // list (its kind 1..10); 0 while none was listed.
  uint16_t StallLook = 0;
  // The posture a first-edition stall puts its keeper in (4); 0 else.
  uint8_t PostureCode = 0;
  uint8_t SignLine = 0;
  uint32_t SignClock = 0;
  uint16_t SignColour = 0xF800;
  int32_t SignX = 0;
  int32_t SignY = 0;
  std::array<int32_t, 3> CrossServerValue{};
  uint16_t ServerIndex = 0;  // 1..200 in a cross-server area: the home server
  std::string ServerName;
  // The own character's cross-server table (1..500), 0 at none.
  uint16_t CrossTableIndex = 0;
  uint8_t KongFuOn = 0;
  std::array<std::unique_ptr<TSingleFlashPicDraw>, 3> FlashPictures;

 private:
  // The leg restarts at the present position now.
  void RestartLeg();
  // One step of the walk leg on (x, y) (the position, or the deck point);
  // false when the update stops here for this frame.
  bool StepLeg(int32_t& x, int32_t& y, int32_t pace, uint32_t t, bool deck);
  void StepFlight(uint32_t t);
  void StartNextFlightPoint(bool firstStep);
  void Animate(uint32_t now);
  void EndSpeechWhenDue(uint32_t now);
  void WalkFollowers(int32_t x, int32_t y, bool petAlways);
};

// The expression texts: 28 rows (by expression kind) of nine texts.
const std::array<const char*, 9>& EmoteTextRow(int32_t kind);

// The figure look of a guardian god's kind: 1 10786, 2 10789, 3 10792,
// 4 10787, 5 10785, 6 10793; 0 for any other kind.
int32_t GuardianGodFigure(int32_t kind);

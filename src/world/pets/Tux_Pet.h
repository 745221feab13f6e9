#pragma once
// The pet ("Q宝") that follows a map character. Its owner creates and frees
// it (Tqo_Man::AttachPet, DetachPet) and moves it once per frame (Update).
// The kind decides its figure, where it stands beside its owner and where
// its speech bubble shows. The own character's pet also mirrors the current
// pet record of the role (the role's setters write the mirrors): it gets
// hungry and tired, changes mood, posts its complaints to the chat log, and
// may go out on its own to play or work, roaming the map and reporting its
// work to the server. The pet messages set the outing, returning, busy,
// play and work fields.
//
// A walk leg runs at the owner's speed + 40; a leg of 3000 px or more
// puts the pet on its target. Targets stay within 0..65535.
#include <array>
#include <cstdint>
#include <string>

#include "core/Timers.h"
#include "world/map/TMapObject.h"

class Tqo_Man;

class Tux_Pet : public TMapObject {
 public:
  static constexpr int32_t kFirstKind = 52001, kLastKind = 52019;
  static constexpr uint32_t kNeedsPeriodMs = 120000;
  static constexpr uint32_t kSpeechMs = 2001;
  static constexpr uint32_t kWorkReportMs = 3000;
  static constexpr uint32_t kReturnFaceMs = 15000;
  // The chat kinds of PostMessage kinds 0, 1 and 2.
  static constexpr int32_t kChatKinds[3] = {11, 14, 10};

  explicit Tux_Pet(Tqo_Man* owner) : Owner(owner) { Create(owner); }
  Tux_Pet(const Tux_Pet&) = delete;
  Tux_Pet& operator=(const Tux_Pet&) = delete;

  // All fields cleared, then Reset; the owner kept.
  void Create(Tqo_Man* owner);
  // Figure, position, walk, direction and frame 0; 8 frames of 120 ms;
  // speech off; follow place (30, 30); the needs clock now, its period
  // 120000 ms; a new work timer to be marked by the next due work.
  void Reset();
  // Kind, figure and follow place of the kind (one random bit picks the
  // side; kind 52019 always the same side); other kinds change only Kind.
  void SetKind(int32_t kind);
  // Stands at (x, y) with no leg.
  void PlaceAt(int32_t x, int32_t y);
  // A leg to the place behind (x, y) by the owner's direction and the scene
  // mode.
  void WalkBehind(int32_t x, int32_t y);
  // A leg to (x, y), moved to a free cell first (tile and scene maps) or
  // to a reachable cell (diamond maps).
  void WalkTo(int32_t x, int32_t y);
  void StopWalk();
  // Once per frame from the owner's update: needs, leg, animation, speech
  // time-out and roaming.
  void Update();
  // Roaming towards a point beside the pet, on scene maps (20 px cells,
  // 41 x 31) or tile maps (16 px cells, 51 x 39), on the pets' finder.
  void RoamOnScene(int32_t x, int32_t y);
  void RoamOnTiles(int32_t x, int32_t y);
  // The own pet's needs: aging each period (fullness, mood value and
  // tameness), the hunger and tiredness texts, and the mood of the mood
  // value every call. Only for the own character's pet.
  void CheckNeeds();

  // The figure from the map's main pass (and the work report before it).
  void Draw(int32_t viewLeft, int32_t viewTop);
  // The work report of a draw: while out, not busy and with a work start
  // time, when the work is due the own pet sends its report once per
  // 3000 ms of WorkTimer.
  void ReportWork();
  // Whether the work begun at `start` (game clock) is due now.
  bool WorkDue(uint32_t start);
  // The glow stage of a growth: 2 above 99999, 3 above 79999, 4 above
  // 39999, 1 above 9999, else 0 (none).
  static int32_t PetGlowStage(int32_t growth);
  void DrawGlow(int32_t stage, int32_t x, int32_t y);
  // The overlay pass: the speech bubble and, for the own pet, the return
  // face with its text.
  void DrawSpeechAndReturn(int32_t viewLeft, int32_t viewTop);
  // The hover pass: the name coloured by the fullness, and for the own pet
  // its fullness and fatigue.
  void DrawNameAndBars(int32_t viewLeft, int32_t viewTop);

  // The line a click says now ("" for none); draws from the program random
  // for the own pet.
  std::string PickLine() const;
  // The line of a row (0..6) and column, "" outside the tables.
  static std::string LineAt(int32_t row, int32_t column);
  void ShowSpeech(const std::string& text);
  // The click on the pet: a line picked and shown (nothing while the owner
  // is aboard a sea ship).
  void Talk();
  // A chat-log line "<Q宝讯息>" + text in chat kind 11, 14 or 10 for kind
  // 0, 1 or 2; other kinds post nothing.
  static void PostMessage(const std::string& text, int32_t kind);
  // The bubble's height above the pet for a kind.
  static int32_t SpeechOffsetOfKind(int32_t kind);

  TMapObjectClass ClassTag() const override { return TMapObjectClass::Pet; }
  void DrawOnMap(int32_t viewLeft, int32_t viewTop) override { Draw(viewLeft, viewTop); }
  // Step 2 of the overlay pass: the speech and the return face.
  void DrawOverlayStep(int32_t step, int32_t viewLeft, int32_t viewTop) override;

  int32_t Kind = 0;
  int32_t MoneyMirror = 0;
  std::string Name;
  int32_t Figure = 0;  // 0 until a kind is set
  Tqo_Man* Owner = nullptr;
  int32_t X = 0, Y = 0;
  int32_t StartX = 0, StartY = 0;
  int32_t TargetX = 0, TargetY = 0;
  bool Walking = false;
  // Mirrors of the current pet record (own pet only).
  uint8_t Tameness = 0;
  int32_t Growth = 0;
  uint8_t Fullness = 0, Fatigue = 0, Learning = 0, Strength = 0, Stamina = 0, Speed = 0, MoodValue = 0, Mood = 0,
          GrowthPoints = 0;
  uint8_t Frame = 0;
  uint8_t FrameCount = 8;
  int32_t FrameInterval = 120;
  uint32_t LegClock = 0;
  uint32_t FrameClock = 0;
  bool Speaking = false;
  uint32_t SpeechClock = 0;
  std::string SpeechText;
  int32_t SpeechDX = 0, SpeechDY = 0;
  uint16_t NameColour = 0;
  int32_t FollowDX = 0, FollowDY = 0, FollowDepth = 0;
  uint32_t NeedsClock = 0;
  uint32_t NeedsPeriod = kNeedsPeriodMs;
  std::array<int32_t, 7> Skills{};
  LbwTime WorkTimer;
  bool WorkMarkPending = true;
  uint8_t Direction = 0;
  std::array<bool, 6> WorkSkill{};  // skills 2..7
  bool PlayAllowed = false;
  bool Playing = false;  // out playing: the work period is 22000 ms
  bool ReturnedWell = false;
  bool ShowReturn = false;
  bool Outing = false;      // away from its owner, roaming on its own
  bool Returning = false;   // put back beside the owner by the next draw
  bool OutOfReach = false;  // the roaming pet left the reachable area or the view
  bool Busy = false;        // hidden on an errand; the needs do not age
  bool Training = false;    // away training its errand skills
  uint32_t ReturnClock = 0;
  std::string ReturnFace;  // the face picture's name while it shows
  int32_t WorkDone = 0;    // ms of work done when the work began
  // 1 while the pet carries the pet backpack (item 58205).
  uint8_t Backpack = 0;

 private:
  bool IsOwnPet() const;
  void Roam(bool scene, int32_t x, int32_t y);
};

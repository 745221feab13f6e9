#pragma once
// One NPC standing on the current map, made from a placement record of the
// map (or copied by the server) and owned by the NPC table
// (world/npcs/Tqo_NPCManager.h).
//
// It stands, patrols between its home point and a second point
// (WanderMode 1) or wanders around its home point (modes 2-5) in legs at
// Speed pixels per 2000 ms with WaitTime between legs; it shows a speech
// bubble for 2000 ms after Say, and a rotating chatter text (the ten texts
// from ChatterId on, one step of the table's shared cycle every 4001 ms).
// Whether it is shown (Visible) follows the visibility rules
// (NpcVisibility.cpp): the map, the game clock, the server's switches and
// the per-kind rules. A hidden NPC neither moves nor is drawn.
//
// Drawing: the figure in the main pass (Draw), the chatter and speech in
// the texts step of the overlay pass (DrawChatter, DrawSpeech) and the
// name lines in the name pass (DrawName). A left press while it is the
// hovered map object runs DoSelect (NpcClick.cpp).
#include <array>
#include <cstdint>
#include <string>

#include "world/npcs/NpcTable.h"
#include "world/map/TMapObject.h"

class Tqo_NPCManager;

class Tqo_NPC : public TMapObject {
 public:
  static constexpr int32_t kSpeed = 150;
  static constexpr int32_t kFrameInterval = 120;
  static constexpr uint32_t kSpeechMs = 2000;
  static constexpr uint32_t kChatterMs = 4001;
  static constexpr uint32_t kClickGapMs = 800;
  static constexpr size_t kNameBytes = 20;
  static constexpr int kChatterTexts = 10;

  // Create: facing 4, 8 frames of 120 ms, speed 150, a wait of 2600 ms
  // plus a program random 0..599; everything else 0.
  Tqo_NPC();
  ~Tqo_NPC() override;

  // --- The map object ------------------------------------------------------------
  TMapObjectClass ClassTag() const override { return TMapObjectClass::Npc; }
  void DrawOnMap(int32_t viewLeft, int32_t viewTop) override { Draw(viewLeft, viewTop); }
  // Step 2 (texts): the chatter, then the speech bubble.
  void DrawOverlayStep(int32_t step, int32_t viewLeft, int32_t viewTop) override;
  void DrawName(int32_t viewLeft, int32_t viewTop) override;

  // --- Kind and movement ---------------------------------------------------------
  // Copies the kind values of NPC-table row `row`; AltSprite := Sprite.
  void LoadKind(uint16_t row);
  // The direction from the first point to the second (0 up, then
  // counter-clockwise; equal points give 4).
  static uint8_t DirectionTo(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
  // Least version: the scene controller's scripted conversations that make NPCs Say are not built
  // A speech bubble: opens to the left (-40) when the NPC stands more than
  // 400 pixels right of the view's left edge, else to the right (40).
  void Say(const std::string& text);
  // One tick; nothing for a hidden NPC. `chatterIndex` is the table's
  // shared chatter position.
  void Update(int32_t& chatterIndex);
  void ChooseWanderTarget();
  // Stops where it stands.
  void Halt();
  // Visible := shown; a shown NPC restarts its clocks, a hidden one halts.
  void Show(bool shown);
  // Sets the name, cut to 20 bytes.
  void SetName(const std::string& name);

  // --- Visibility (NpcVisibility.cpp) ---------------------------------------------
  void EvaluateVisibility();
  // True: hide.
  bool ApplyKindRule();
  void SetVisible(uint8_t visible);
  // The practice NPCs (kinds 56660-56665): shown while the control bar's
  // counter of their practice position is not 0, hidden at 0; the counter
  // (0 when none). The chatter pass applies it.
  uint16_t ApplyPracticeCounter();

  // --- Drawing (NpcDrawing.cpp) -----------------------------------------------------
  void Draw(int32_t viewLeft, int32_t viewTop);
  void DrawChatter(int32_t viewLeft, int32_t viewTop);
  void DrawSpeech(int32_t viewLeft, int32_t viewTop);

  // --- Input (NpcClick.cpp) ---------------------------------------------------------
  void DoSelect();

  // --- Fields, in the game's order ----------------------------------------------------
  uint16_t Number = 0;
  uint16_t KindId = 0;
  int32_t X = 0;
  int32_t Y = 0;
  uint8_t Direction = 4;
  uint8_t Visible = 0;
  uint8_t WanderMode = 0;
  int32_t HomeX = 0, HomeY = 0;
  int32_t SecondX = 0, SecondY = 0;
  std::array<uint8_t, 5> ShowFrom{};
  std::array<uint8_t, 5> ShowUntil{};
  uint8_t Moving = 0;
  int32_t SpeechDX = 0, SpeechDY = 0;
  uint8_t Speaking = 0;
  uint32_t SpeechTime = 0;
  std::string SpeechText;
  int32_t TargetX = 0, TargetY = 0;
  int32_t Speed = kSpeed;
  uint32_t FrameClock = 0;
  uint32_t StepClock = 0;
  uint32_t StopTime = 0;
  int32_t WaitTime = 0;
  uint32_t SelectTime = 0;
  int32_t LegStartX = 0, LegStartY = 0;
  uint8_t Frame = 0;
  uint8_t FrameCount = 8;
  int16_t FrameInterval = kFrameInterval;
  uint8_t PracticeSlot = 0;
  uint8_t InBattle = 0;
  std::string Name;
  // The kind's values (offsets 23..236 of its record).
  uint16_t Portrait = 0;
  uint16_t Sprite = 0;
  uint8_t Sect = 0;
  int16_t NameColourValue = 0;
  std::array<uint8_t, TNpcKindValues::kSize> KindValues{};
  int32_t ChatterId = 0;
  std::string Chatter;
  uint32_t ChatterTime = 0;
  std::array<std::string, kChatterTexts> ChatterTexts{};
  uint16_t AltSprite = 0;
  // Least version: no NPC record or message gives an NPC's Town
  // The town code of the NPC's place (the jail services read it) and the
  // flag byte a mechanism trap clears and sets (SetObjectFlag17).
  uint8_t Town = 0;
  uint8_t Flag17 = 0;

 private:
  void StepFrame();
};

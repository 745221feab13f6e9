#pragma once
// The roaming monsters of the map (Tqo_Hunter, held by Tqo_HunterManager):
// map objects that wander around their home, notice the own character
// inside their leash square, report an encounter, chase along found paths,
// touch the own character and trigger their map object's events, and obey
// the server's orders (gone, chase, fight, reset, home).
//
// The chased character is kept by id and looked up every tick, so a
// character that leaves the map is never reached through a stale pointer:
// the chase then does nothing until the server's next order.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/map/TMapObject.h"

class Tqo_Man;
class Tqo_MapCtrl;
struct TPathPoint;

// One target order as it arrived: 0 gone, 1 chase the character `Target`,
// 2 fight, 3 reset, 4 home.
struct THunterTarget {
  uint16_t Monster = 0;
  uint8_t Kind = 0;
  int32_t Target = 0;
};

class Tqo_Hunter : public TMapObject {
 public:
  static constexpr uint8_t kIdle = 0, kLost = 1, kWandering = 2, kEncounter = 3, kChasing = 4, kTouched = 5,
                           kFighting = 6, kGone = 7;
  static constexpr uint32_t kRepeatMs = 4000;

  Tqo_Hunter();
  // The kind's NPC-table values (row of `kind`); the costume sprite starts
  // as the kind's sprite.
  void LoadKind(uint16_t kind);
  // The daily appearance window: Visible by the current shichen.
  void ApplyTimeWindow();
  // Target and leg start := position; leg and state clocks := now.
  void Reset();
  // One tick (shown monsters only).
  void Update();
  void ChooseWanderTarget();
  // True when an encounter started (reported unless the own body forbids).
  bool EncounterTest();
  void Touch();
  // The touch itself: at rest in state touched, the other chasers called
  // off and the map object's events triggered.
  void Touched();
  void Release();
  void NewChasePath();
  // The chased character, nil when none or no longer on the map.
  Tqo_Man* ChaseTarget() const;
  bool ChasesOwn() const;
  // The leash square around the home point holds (x, y).
  bool InLeash(int32_t x, int32_t y) const;
  // The player applies cursor `kind` (2 or 10) to the monster.
  void ClickWithCursor(int32_t kind);

  TMapObjectClass ClassTag() const override { return TMapObjectClass::Hunter; }
  void DrawOnMap(int32_t viewLeft, int32_t viewTop) override { Draw(viewLeft, viewTop); }
  void DrawOverlayStep(int32_t step, int32_t viewLeft, int32_t viewTop) override {
    if (step == 3) DrawFightMark(viewLeft, viewTop);
  }
  void Draw(int32_t viewLeft, int32_t viewTop);
  void DrawName(int32_t viewLeft, int32_t viewTop) override;
  void DrawFightMark(int32_t viewLeft, int32_t viewTop);

  int32_t ChaseId = 0;  // 0: none
  uint16_t Number = 0;
  uint16_t KindId = 0;
  uint16_t Portrait = 0;
  uint16_t Sprite = 0;
  std::string Name;
  int32_t X = 0, Y = 0;
  int32_t TargetX = 0, TargetY = 0;
  int32_t WalkSpeed = 200;
  int32_t ChaseSpeed = 330;
  uint32_t LegClock = 0;
  uint32_t FrameClock = 0;
  uint32_t StateTime = 0;
  int32_t WaitTime = 900;
  uint32_t TriggerTime = 0;
  uint32_t CooldownStart = 0;
  uint32_t FightFrameClock = 0;
  int32_t FightFrame = 0;
  int32_t LegStartX = 0, LegStartY = 0;
  int32_t ChaseFromX = 0, ChaseFromY = 0;
  uint8_t State = kIdle;
  uint8_t Direction = 4;
  uint8_t Frame = 0;
  uint8_t FrameCount = 8;
  uint16_t FrameInterval = 120;
  uint8_t Visible = 1;
  int32_t HomeX = 0, HomeY = 0;
  std::array<uint8_t, 5> ShowFrom{};
  std::array<uint8_t, 5> ShowUntil{};
  uint8_t Sect = 0;
  int16_t NameColourValue = 0;
  uint16_t EventNumber = 0;
  uint16_t AltSprite = 0;
};

class Tqo_HunterManager {
 public:
  static constexpr int32_t kSlots = 3200;

  Tqo_HunterManager();
  ~Tqo_HunterManager();

  // A new monster in slot Top; -1 (nothing added) when every slot is used.
  int32_t AddHunter(uint16_t number, uint16_t eventNumber, uint16_t kind);
  int32_t IndexOfNumber(uint16_t number) const;
  // Nil for an index outside 0..Top-1 or a free slot.
  Tqo_Hunter* HunterAt(int32_t index) const;
  // The monsters of the event pack's monster placements.
  void LoadMapHunters();
  void Clear();
  void UpdateAll();
  void ResetAll();
  void SetHunterState(uint16_t number, uint8_t order, int32_t characterId);
  void StopOtherChasers(uint16_t number);
  // `goal` becomes the next turning point of a path from (fromX, fromY)
  // towards it, or (-1, -1) when there is none.
  void FindTilePath(int32_t fromX, int32_t fromY, uint16_t kind, TPathPoint& goal);
  void FindScenePath(int32_t fromX, int32_t fromY, TPathPoint& goal);
  void AddToDrawList(Tqo_MapCtrl& view, int32_t viewLeft, int32_t viewTop);

  // The scene controller's calls: a new map (Clear and LoadMapHunters) and
  // the tick; the handlers' orders, also kept in order of arrival (the
  // last 64).
  void Refresh(uint16_t map);
  void Update();
  void SetTarget(uint16_t monster, uint8_t kind, int32_t target);

  int32_t Top = 0;
  int32_t Count = 0;
  // The monsters in slots 0..Top-1 (a new one always takes Top, so the
  // table grows with Top, up to kSlots).
  std::vector<std::unique_ptr<Tqo_Hunter>> Items;
  uint16_t LastTouched = 0;

  std::vector<THunterTarget> Targets;
  int32_t Resets = 0;
  uint16_t RefreshedMap = 0;
  int32_t Refreshes = 0;
  int32_t Frames = 0;
  // The monster whose reach or click triggered the current event.
  int32_t CurrentMonsterId = 0;
};

extern Tqo_HunterManager* HunterManager;

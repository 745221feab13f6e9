#pragma once
// One object the server places on the map that is neither a character nor
// a ground item: a camp fire (with an optional grill), the wish tree, an
// organisation's sandcastle, a resource node of a work zone or a player's
// stall. The fields' meaning depends on the kind (kinds below); the table
// (world/objects/TDru_ItemNpcManager.h) makes, places and removes the records, the
// world-object drawing (world/objects/WorldObjectDrawing.h) animates and draws them.
#include <array>
#include <cstdint>
#include <string>

#include "media/TRect.h"
#include "world/map/TMapObject.h"

class TDru_ItemNpc : public TMapObject {
 public:
  // The kinds the server's messages create; no other kind reaches the table.
  static constexpr uint8_t kCampFire = 1;      // id: the owner's character id
  static constexpr uint8_t kWishTree = 3;      // id: the map number of its map
  static constexpr uint8_t kSandcastle = 6;    // id: the builder's character id
  static constexpr uint8_t kResourceNode = 21;  // id: the node id (16-bit)
  static constexpr uint8_t kStall = 22;        // id: the stall owner's character id

  // A camp fire's "none" for its grill (`variety`) and its fire (`state`).
  static constexpr uint8_t kNoGrill = 255, kNoFire = 255;
  // A resource node's work types (`state`).
  static constexpr uint8_t kWood = 1, kFish = 2, kOre = 3, kFarm = 4;
  // The wish tree's light show runs while `shownNumber` is below this.
  static constexpr int16_t kLightShowEnd = 300;
  static constexpr size_t kAdvertLines = 5;
  static constexpr size_t kAdvertBytes = 50;
  static constexpr size_t kWorkerSlots = 4;
  static constexpr uint16_t kDefaultNameColour = 0xF800;

  struct TCell {
    int16_t x = 0;
    int16_t y = 0;
  };

  // A record with the kind's animation defaults; every other field zero
  // or empty.
  explicit TDru_ItemNpc(uint8_t kind);

  TMapObjectClass ClassTag() const override { return TMapObjectClass::ItemNpc; }
  // The body (DrawWorldObject) and the overlay (DrawWorldObjectOverlay,
  // overlay step 1).
  void DrawOnMap(int32_t viewLeft, int32_t viewTop) override;
  void DrawOverlayStep(int32_t step, int32_t viewLeft, int32_t viewTop) override;

  // A sandcastle's picture stage from its progress: 0..20 gives 1, 21..40
  // 2, 41..60 3, 61..80 4, 81..99 5, 100..120 6; above 120 it stays.
  void SetSandcastleStage(int32_t value);

  int32_t id = 0;
  int32_t left = 0, top = 0;
  int32_t baseX = 0, baseY = 0;
  int32_t signX = 0, signY = 0;
  uint32_t lastFrameTime = 0;
  uint32_t lastSecondTime = 0;
  uint8_t numberRise = 0;
  uint16_t frameA = 0, frameB = 0;
  uint8_t frameCountA = 0, frameCountB = 0;
  uint16_t frameInterval = 0;
  uint8_t kind = 0;
  // Camp fire: the grill's content 1..5 (255 none). Sandcastle: design
  // 1..3. Resource node: its variety. Stall: its look 1..20.
  uint8_t variety = 0;
  // Camp fire: fire size 0..2 (255 none). Sandcastle: progress in percent.
  // Resource node: work type. Stall: the server's state byte, kept.
  uint8_t state = 0;
  // Camp fire: glow type 1..4. Sandcastle: picture stage 1..6.
  uint8_t stage = 0;
  TRect frameRectA{}, frameRectB{};
  uint8_t finishing = 0;
  // Sandcastle: the builder's organisation. Resource node: its item's name.
  std::string name;
  // Sandcastle: the last progress change, floating while not 0. Wish tree:
  // the seconds of the light show.
  int16_t shownNumber = 0;
  uint16_t itemCode = 0;
  std::array<TCell, 3> anchorCells{};
  uint8_t offsetRow = 0;
  std::array<std::string, kAdvertLines> adverts{};
  uint8_t advertCount = 0;
  uint8_t advertIndex = 0;
  uint32_t advertSwitchTime = 0;
  uint16_t nameColour = 0;
  std::string stallTitle;
  int32_t ownerId = 0;
  std::array<int32_t, kWorkerSlots> permittedWorkers{};
};

#pragma once
// The crystal refining furnace ("晶炼"), which the furnace item 45032 opens
// from the bags: the player drags two or three materials from the bag grid
// into the three slots and presses Refine; [9E 4D] goes out, the Refine
// button hides, the refining cursor (kind 15) shows, and a five-second
// fire-and-smoke animation plays; after it [9E 4E] reports the ids of the
// three slots (0 for an empty third) and the slots empty again. The server
// refines and answers through the ordinary item messages. One global
// instance, modal while shown, freed by its close box; closing it while it
// burns sends nothing.
//
// Slots: slot 1 takes 36031-36040, slot 2 36051-36060, slot 3 those and the
// further materials of SlotAccepts; another item is refused with
// "该栏位无法放置此物品". A slot's item goes back to the bag grid only by a
// right press on it; the bag grid takes no drop. Refine with slot 1 or 2
// empty: "晶炼资料不足喔".
//
// Layout (the window at (140, 100), 516 x 326): "MDan1" at (0, 0); the
// close box "cls002" (490, 10); the Refine button "MDanB_s" / "MDanB" (320,
// 254), 112 x 36; the bag grid "market03" (24, 48), 232 x 168, the default
// four-tab bag grid; the slots "itmcell" at (281, 135), (354, 135) and (429,
// 135), 44 x 44, one cell each. The animation strips "DanFire" (10 frames
// of 120 x 92 stacked top to bottom) and "DanSmoke" (14 frames of 320 x
// 240) of "pic\ItemNpc5.mrg" are read when the window is made and drawn,
// their pixels of value 0 left out, after the window and its grids: the
// fire at screen (460, 310), the smoke at (380, 70); a frame step after
// more than 60 ms.
#include <array>
#include <cstdint>
#include <memory>

#include "ui/Tqo_Form.h"

namespace platform {
struct Surface16;
}

class TDru_Grid;
class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Mem8bit;
struct TDru_GridCell;

class Tmek_StoneMaker : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 140, kTop = 100, kWidth = 516, kHeight = 326;
  static constexpr int32_t kSlots = 3;
  static constexpr std::array<int32_t, kSlots> kSlotXs = {281, 354, 429};
  static constexpr int32_t kSlotY = 135, kSlotSize = 44;
  static constexpr int32_t kBagX = 24, kBagY = 48, kBagWidth = 232, kBagHeight = 168;
  static constexpr int32_t kRefineX = 320, kRefineY = 254, kRefineWidth = 112, kRefineHeight = 36;
  static constexpr int32_t kCloseX = 490, kCloseY = 10;
  static constexpr int32_t kFireFrames = 10, kFireWidth = 120, kFireHeight = 92, kFireX = 460, kFireY = 310;
  static constexpr int32_t kSmokeFrames = 14, kSmokeWidth = 320, kSmokeHeight = 240, kSmokeX = 380, kSmokeY = 70;
  static constexpr uint32_t kStepMs = 60, kRefineMs = 5000;
  static constexpr int32_t kRefineCursor = 15;
  // The slots' grid kind: a drag between two slots is ignored.
  static constexpr uint8_t kSlotGridKind = 2;

  struct TSlot {
    uint16_t ItemId = 0;
    uint8_t Key = 0;
  };

  Tmek_StoneMaker();
  ~Tmek_StoneMaker() override;

  // Focus and modal.
  void Show();
  // The close box: the modal state released, out of the window manager,
  // freed after the running handler; a running refining ends on the
  // client (cursor back) without a request.
  void CloseWindow();

  // Whether slot 1..3 takes the item.
  static bool SlotAccepts(int32_t slot, uint16_t item);
  // A drop onto slot 1..3: a fitting item is remembered (id and key) and
  // taken; another is refused with "该栏位无法放置此物品".
  bool DropSlot(int32_t slot, uint16_t item, uint8_t key);
  // A right press on slot 1..3's item: back to the bag grid on its kind's
  // tab, the slot empty.
  void TakeBackSlot(int32_t slot, const TDru_GridCell& cell);
  // The Refine button.
  void StartRefine();
  // Each drawn frame while refining: the finish after more than 5000 ms,
  // else a frame step after more than 60 ms and the two frames drawn.
  void AnimateRefine(const platform::Surface16& target);
  bool Refining() const { return StartTime != 0; }

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  TDru_Grid* Bag = nullptr;
  std::array<TDru_Grid*, kSlots> SlotGrids{};
  Tqo_Button* RefineButton = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  std::array<TSlot, kSlots> Slots{};
  uint32_t StartTime = 0;  // game clock of the start; 0 while not refining
  uint32_t LastStep = 0;
  int32_t FireFrame = 0;
  int32_t SmokeFrame = 0;
  std::unique_ptr<Tqo_Mem8bit> Fire, Smoke;

 private:
  void FinishRefine();
  bool closing_ = false;
};

extern Tmek_StoneMaker* mek_StoneMaker;

#pragma once
// The socketing and strengthening window, one window for four operations
// chosen by its kind: 1 "属性镶嵌" (an activatable item with a socketing
// item of bag 4), 2 "天勤强化" (equipment with a strengthening item of
// bag 3), 3 "武防镶嵌" (its equipment cell takes nothing) and 4 "石头强化"
// (a suit item with a strengthening stone, with level pips and the
// server's result). The player drags a piece from the filtered bag view
// (TDru_Grid::LoadInlayItems) into the equipment cell and a material into
// the material cell and confirms; the window sends [9F 34] / [9F 35] /
// [9F 37] / [9F 38] with the fields of its kind and the server decides.
// Kinds 1-3 close after sending; kind 4 stays open and applies each
// strengthening result (opcode 169 sub-code 210) to its cells.
//
// One global instance (Fal_Inlay). Each opener (the NPC socketing service,
// the two choice answers) first closes an open window (CloseInstance), then
// makes one of the kind, registers it and shows it modal (OpenInlayWindow).
//
// Layout: kind 4 402 x 500 at (199, 24), picture "Suit001", the bag view
// at (85, 110), the cells "itmcell" at (127, 350) and (232, 350), confirm
// "famark24" (114, 410), cancel "advskl01" (219, 410); kinds 1-3 483 x 363
// at (277, 24), picture "psn001", the bag view at (64, 131), the cells at
// (110, 322) and (204, 322), confirm (100, 385), cancel (200, 385). The bag
// view has the picture "market03" and the tabs "tab001".."tab004" (with
// "s" for the simplified character set).
//
// Kind 4 holds the suit stone record of the equipment: its maximum level
// (held to the record's 15 levels), the pips' left offset and two level
// texts (current and next level, each with its place and width). A record
// whose maximum level is 0 shows no pips and no texts.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class TDru_Grid;
class Tqo_Button;
struct TDru_GridCell;

class TFal_Inlay : public Tqo_Form {
 public:
  static constexpr int32_t kAttributeInlay = 1, kDiligence = 2, kWeaponInlay = 3, kStoneStrengthen = 4;
  // The strengthening stones by the equipment's level: below 3, 3..6,
  // 7..10 (above 10 any material is taken).
  static constexpr uint16_t kLowStone = 44119, kMiddleStone = 44120, kHighStone = 44121;
  static constexpr int32_t kPipPitch = 21, kPipWidth = 20, kPipHeight = 20;
  static constexpr int32_t kPipsTop = 290, kLevelTextsTop = 320, kLevelLineHeight = 18;

  // One level text of kind 4: its text and place relative to the window.
  struct TLevelText {
    std::string Text;
    int32_t X = 0, Y = 0, Width = 0, LineHeight = 0;
  };

  explicit TFal_Inlay(int32_t kind);

  // Closes the window of the global, when there is one: modal state
  // released, out of the window manager, freed, the global cleared (freed
  // after the running handler when called from the window's own button).
  static void CloseInstance();
  // Focuses the window and makes it modal.
  void ShowModal();

  // The equipment cell's drop test for the dragged piece (item id, extra
  // value); kind 4 takes the piece's suit stone record and levels.
  bool AcceptEquipment(uint16_t itemId, uint16_t extra);
  // The material cell's drop test for the dragged item.
  bool AcceptMaterial(uint16_t itemId);
  // A piece dropped back into the bag view: taken when the view's current
  // tab is empty or the target cell is.
  bool AcceptIntoBagView(int32_t cell) const;
  // The confirm button: the request of the kind (kind 2 also clears the
  // own character's two hammer flags); kinds 1-3 then close; kind 4 stays
  // open, and sends nothing without a suit stone record or at its maximum
  // level ("已达强化上限").
  void Confirm();
  // The server's strengthening result (kind 4 only): result 0 "强化失败",
  // 1 "强化成功"; the material cell empties; a new level not 0 becomes the
  // equipment's extra value ("物品升级" when it rose), 0 "物品损毁" and
  // the equipment cell empties.
  void ApplyStrengthenResult(int32_t result, int32_t newLevel);
  // The two level texts for level `level` of the equipment's record;
  // nothing without a record.
  void UpdateLevelTexts(int32_t level);

  // The title of a kind; empty for another kind.
  static const char* TitleOf(int32_t kind);
  // The filled equipment and material cells; nullptr when empty.
  const TDru_GridCell* Equipment() const;
  const TDru_GridCell* Material() const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  const int32_t Kind;
  TDru_Grid* BagView = nullptr;
  TDru_Grid* EquipmentCell = nullptr;
  TDru_Grid* MaterialCell = nullptr;
  Tqo_Button* ConfirmButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  int32_t MaxLevel = 0;
  int32_t PipsLeft = 0;
  int32_t SuitStoneIndex = -1;
  TLevelText CurrentLevelText, NextLevelText;

 private:
  void SetUpGrids();
  int32_t picture_ = -1;
  int32_t pips_ = -1;
  int32_t cellFrame_ = -1;
};

extern TFal_Inlay* Fal_Inlay;

// The openers' step: an open window is closed, one of the kind is made,
// registered and shown modal.
void OpenInlayWindow(int32_t kind);

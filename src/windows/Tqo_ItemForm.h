#pragma once
// The inventory window: the stage controller creates it with the game windows,
// shown or hidden as they are, but it is an empty window that draws nothing
// and takes no input.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

// Least version: an empty window; no content, drawing or input; the bag layout and the scroll rows are only recorded and the action block is a set value
class Tqo_ItemForm : public Tqo_Form {
 public:
  static constexpr uint16_t kBeltBagItem = 40943;
  static constexpr uint16_t kExtraBagItem = 62803;

  // The layout by the belt bag: "Nfrm004" and 1 while the role holds one,
  // else "frm004" and 2; the layout is stored.
  void UpdateBagLayout();
  // ExtraBagFlag: whether the bags hold item 62803.
  void UpdateExtraBagFlag();
  // Each bag's last first row ((items held + 4) / 5 - 1, not below 0), and
  // each first row held to it; on maps 1750 and 1751 tabs 3 and 4 fall back
  // to tab 1.
  void RefreshScrollRange();

  // Lays the window out: 1 extended (with the belt bag), 2 normal. The
  // caller sets LayoutPicture and LayoutByte first.
  void ApplyBagLayout(uint8_t layout) { AppliedLayout = layout; }

  std::string LayoutPicture = "frm004";
  uint8_t LayoutByte = 2;
  uint8_t AppliedLayout = 0;  // the last layout applied, 0 none yet
  uint8_t ExtraBagFlag = 0;
  uint8_t CurrentTab = 1;  // 1-4, the bag shown
  // Indexed by bag number 1-4.
  std::array<int32_t, 5> FirstRow{};
  std::array<int32_t, 5> LastFirstRow{};
  // Why an action of a kind cannot start now (0: it can): the bags hold
  // what the action forbids. Today the one value set in ActionBlock.
  int32_t ActionBlockCode(int32_t /*kind*/) const { return ActionBlock; }
  int32_t ActionBlock = 0;
  // The instance the shortcut bar's quantity dialog works on (remembered by
  // a double click on a slot): taking entries of a special item off the
  // shortcut pages matches this instance only.
  uint16_t SelectedItemId = 0;
  int16_t SelectedExtra = 0;
  uint8_t SelectedKey = 0;
  // Whether the role may study the NPC-sect book of a skill: one notice for
  // the first shortfall (life membership, the skill at 100, the sect skill
  // at 100, 5,000,000 combat experience, 65200 study points, the four
  // basic skills at 100, full essence and spirit); on success essence and
  // spirit become 0 and cursor 67 is loaded (ItemForm_Books.cpp).
  static bool CanStudyNpcSectBook(uint16_t skill);
  // The use of a sect copy: the copy's own sect sends [A3 01]; any other
  // sect, or a number that is no sect copy, is told "此抄本非所属门派的物品".
  static void SectCopyOwnerCheck(uint16_t item);
};

extern Tqo_ItemForm* ItemForm;

// Sets the inventory window hooks (world/InventoryWindowHooks.h) to reach
// this window while it exists, until the stage ends.
void InstallInventoryWindowHooks();

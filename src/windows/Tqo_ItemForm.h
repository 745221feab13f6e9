#pragma once
// The inventory window: the stage controller creates it with the game windows,
// shown or hidden as they are, but it is an empty window that draws nothing
// and takes no input.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

// Least version: an empty window; no content, drawing or input; the bag layout is only recorded and the action block is a set value
class Tqo_ItemForm : public Tqo_Form {
 public:
  // Lays the window out: 1 extended (with the belt bag), 2 normal. The
  // caller sets LayoutPicture and LayoutByte first.
  void ApplyBagLayout(uint8_t layout) { AppliedLayout = layout; }

  std::string LayoutPicture = "frm004";
  uint8_t LayoutByte = 2;
  uint8_t AppliedLayout = 0;  // the last layout applied, 0 none yet
  // Why an action of a kind cannot start now (0: it can): the bags hold
  // what the action forbids. Today the one value set in ActionBlock.
  int32_t ActionBlockCode(int32_t /*kind*/) const { return ActionBlock; }
  int32_t ActionBlock = 0;
};

extern Tqo_ItemForm* ItemForm;

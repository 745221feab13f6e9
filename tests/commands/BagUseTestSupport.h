#pragma once
// The world of the bag-use tests: the command-panel world with the
// inventory window, the item-card window, the advanced-skill object and the
// session, and an item table of the records a test names (category, use
// kind and value, equipment place). Put places an item instance in a bag
// slot; Press right-presses the inventory cell that shows it.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "CommandTestSupport.h"

class Tqo_GrBasic;

namespace bag_use_test {

struct TItemSpec {
  uint16_t Id;
  uint8_t Category;
  uint8_t UseKind = 0;
  int32_t UseValue = 0;
  uint8_t EquipPlace = 0;
  const char* Name = "item";
};

class BagUseWorld : public command_test::CommandWorld {
 protected:
  BagUseWorld();
  ~BagUseWorld() override;

  // Loads an item table of exactly these records (the earlier one is gone).
  void LoadItems(std::initializer_list<TItemSpec> items);
  void LoadItems(const std::vector<TItemSpec>& items);
  // The item instance into slot `slot` of the bag the item table gives it
  // (or `bag` when not 0), in the state given; answers the bag.
  int32_t Put(uint16_t item, int32_t slot = 0, uint16_t second = 7, uint8_t third = 100, uint8_t state = 0,
              int32_t bag = 0);
  // The right press on the cell showing bag slot `slot` of `bag` (the
  // inventory shows that bag and the slot's row first).
  void Press(int32_t bag, int32_t slot);
  // A player's click on a control of an open window (a close box, say): at
  // its centre through the window manager, then the frame's end.
  void ClickOn(const Tqo_GrBasic& control);
  // The same click (x, y) pixels inside the control.
  void ClickOn(const Tqo_GrBasic& control, int32_t x, int32_t y);
  // A click on a button that hides its window once its press has ended (a
  // dialog's yes or no, some close boxes): the clock is moved past that end
  // and a frame run.
  void ClickModalButton(const Tqo_GrBasic& button);
  // Put at slot 0 of its bag, then Press; answers the notices shown.
  std::vector<std::string> Use(uint16_t item, uint16_t second = 7, uint8_t third = 100, uint8_t state = 0);
  // The one request of bag 3's use-item request for an instance: [0B] and
  // the instance's bytes as the message sender builds them.
  static std::string ItemBytes(uint16_t item, uint16_t second = 7, uint8_t third = 100);

 public:
  // A running battle of the war kind (freed with the world).
  void StartBattle(uint8_t warKind = 1);
  void EndBattle();

 protected:
  // Whether the inventory is set to hide at the end of the frame.
  bool HideQueued() const;
};

}  // namespace bag_use_test

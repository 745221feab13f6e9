#pragma once
// The zone store's materials window: the player sets an amount of each of
// the four materials (stone, charcoal, steel, wood) in steps of 10000,
// sees the total price and the money carried, and buys the four amounts
// with one request [93 0F] (tag byte and 32-bit amount of each material
// that is not 0, in the order stone 02, charcoal 04, steel 03, wood 01).
// One global instance (Zil_ZoneStoreResForm), nil while closed; the NPC
// service of the zone store opens it (OpenZoneStoreMaterials) and its
// effect keeps running until the window closes: buying and the close box
// both end it (that effect only, when it still runs).
//
// Layout: 260 x 350 at (290, 85), border 8 of the second border set,
// picture "add010"; close box "cls002" (223, 5); buy button "Buy002"
// (95, 280); the plus "scr007" and minus "scr008" of material i at
// (120, 33 + 20 i) and (200, 33 + 20 i).
//
// Every unit price is 1. The total is reckoned in 64 bits and each amount
// stays below 2^31 (a plus press that would pass it does nothing), so the
// request's 32-bit amounts never wrap and the money test always sees the
// true total; with too little money "金钱不足" shows and nothing is sent.
#include <array>
#include <cstdint>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;

class TZil_ZoneStoreResForm : public Tqo_Form {
 public:
  enum TMaterial : int32_t { kStone, kCharcoal, kSteel, kWood, kMaterials };
  static constexpr int32_t kLeft = 290, kTop = 85, kWidth = 260, kHeight = 350;
  static constexpr int32_t kStep = 10000;
  // The highest amount a plus press reaches: the last step below 2^31.
  static constexpr int32_t kMostAmount = 2147480000;
  // The unit prices, material by material (stone, charcoal, steel, wood).
  static constexpr std::array<uint8_t, kMaterials> kUnitPrices = {1, 1, 1, 1};
  // The materials' tags on the wire.
  static constexpr std::array<uint8_t, kMaterials> kTags = {0x02, 0x04, 0x03, 0x01};

  TZil_ZoneStoreResForm();

  // Focuses the window and makes it modal.
  void ShowModal();
  // One step of a material (kStone..kWood): plus adds 10000 (nothing when
  // that would pass kMostAmount), minus takes 10000 off (never below 0);
  // then the total is reckoned again. Another material does nothing.
  void ChangeAmount(int32_t material, bool plus);
  // The step buttons' tag: material * 2, + 1 for minus.
  void StepPressed(int32_t tag);
  // The sum of unit price x amount over the four materials.
  int64_t TotalPrice() const;
  // With money below the total: "金钱不足" and the window stays. Otherwise
  // the request is sent, the NPC's effect ends and the window closes.
  void Buy();
  // The close box: the NPC's effect ends and the window closes (modal
  // state released, out of the window manager, freed after the running
  // handler, the global cleared at once).
  void CloseWindow();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  std::array<int32_t, kMaterials> Amounts{};
  int64_t Total = 0;
  // The NPC effect that opened the window (0: none); only that one ends.
  uint32_t EffectTicket = 0;
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* BuyButton = nullptr;
  std::array<Tqo_Button*, 2 * kMaterials> StepButtons{};

 private:
  int32_t picture_ = -1;
};

extern TZil_ZoneStoreResForm* Zil_ZoneStoreResForm;

// The zone store's opener: makes the window when there is none (keeping the
// running NPC effect's ticket), shows it, makes it modal and registers it.
void OpenZoneStoreMaterials();

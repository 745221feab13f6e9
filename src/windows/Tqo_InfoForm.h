#pragma once
// The character sheet: the stage controller creates it with the game windows,
// shown or hidden as they are. It draws the resistance page (the five
// resistance points with their plus buttons, the remaining attribute
// points) and, for an attribute weapon in hand (15901-15906), its
// proficiency and attribute points with the plus button that opens the
// weapon's attributes.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;

// Least version: only the resistance page and the weapon rows are drawn, the weapon rows always at offset 0 (the map-character value that moves them down is not kept yet); the plus buttons have no pictures; no other page, scroll bar or further button
class Tqo_InfoForm : public Tqo_Form {
 public:
  Tqo_InfoForm();
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  // The resistance page: the plus buttons shown on page 0, the names, the
  // points and the remaining attribute points out of 210 (250 after the
  // third rebirth).
  void DrawResistancePage(const TPaintContext& ctx);
  // The weapon rows: proficiency and attribute points of the first
  // weapon-attribute record of the weapon in hand's serial; its plus button
  // (tag: the serial) while points are left.
  void DrawWeaponProficiency(const TPaintContext& ctx);

  uint8_t Page = 0;  // the page shown, 0 the first
  // The running poison resistances: of item poison ("抗3等级物品毒") and of
  // common poison ("抗一般毒"); empty when none runs.
  std::string ItemPoisonText;
  std::string CommonPoisonText;
  // Children: the five resistance plus buttons (tags 1-5) and the weapon's.
  std::array<Tqo_Button*, 5> ResistanceButtons{};
  Tqo_Button* WeaponButton = nullptr;
};

extern Tqo_InfoForm* InfoForm;

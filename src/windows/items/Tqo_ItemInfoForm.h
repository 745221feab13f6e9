#pragma once
// The item card: the one pop-up that describes an item wherever an item is
// shown (bag, equipment, pocket and shortcut slots, the list dialogs, chat
// links). The stage controller creates it with the game windows, hidden.
// ShowItemInfo builds a card of fixed size, 316 x 288 on "add014", from the
// item's record, the own role and the attribute-weapon records the server
// reported: the large picture, the name (or a named weapon's name), the
// price, up to three attribute lines, the lines of the item's category or
// number, weight and condition, the description with its additions and the
// usage conditions with their warnings. It opens the card as the window
// manager's pop-up centred on the given point and kept on the screen; the
// caller closes it (SetPopup(nullptr)) when the pointer leaves the item.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_PopForm.h"

class Tqo_FixedLabel;
struct TItemRecord;

class Tqo_ItemInfoForm : public Tqo_PopForm {
 public:
  static constexpr int32_t kLeft = 242, kTop = 112, kWidth = 316, kHeight = 288;
  // The card stays this far inside the 800 x 600 screen.
  static constexpr int32_t kScreenMargin = 20;

  // The labels, in the order of the card's child table.
  enum TLine : size_t {
    kTitle,
    kPrice,
    kLine1,
    kLine2,
    kLine3,
    kStatBonus,
    kCondition1,
    kCondition2,
    kPoison1,
    kPoison2,
    kPoison3,
    kWeight,
    kState,
    kWarning1,
    kWarning2,
    kTier1,
    kTier2,
    kTier3,
    kExtra0,
    kExtra1,
    kExtra2,
    kExtra3,
    kExtra4,
    kExtra5,
    kExtra6,
    kExtra7,
    kPractice,
    kLineCount
  };

  Tqo_ItemInfoForm();

  // Fills the card for the item instance (item number, its value word and
  // condition byte as the caller holds them) and opens it centred on (x, y),
  // kept 20 pixels inside the screen. `price` is shown as the price; -1
  // takes it from the record (goods: the sell price by the condition).
  void ShowItemInfo(uint16_t itemNumber, uint16_t valueWord, int32_t price, int32_t y, int32_t x,
                    uint8_t conditionByte);

  // The name of an attribute or state code and one blank; empty for a code
  // without a name.
  static std::string AttributeName(int32_t code);
  // A house deed's address; empty for a value that names no house.
  static std::string HouseAddressText(uint16_t value);
  // The lottery numbers of a ticket's value word: bits 10-15, 5-9 and 0-4.
  static std::array<int32_t, 3> UnpackLotteryNumbers(uint16_t value);
  // Lays out the usage conditions and their warnings below the content
  // (which ends at Height - 20) and sets the height back to 288.
  void RefreshUseConditions();

  void Draw(const TPaintContext& ctx) override;
  // Only while visible: the card, then its labels. The card lies under the
  // pointer that opened it and does not take the hover: the caller's widget
  // keeps it, whose leaving closes the card.
  void Paint(const TPaintContext& ctx) override;

  Tqo_FixedLabel* Line(TLine line) const { return Labels[line]; }

  uint16_t ItemNumber = 0;
  uint16_t ValueWord = 0;
  uint8_t ConditionByte = 0;
  std::string Description;
  // The description's origin in the card.
  int32_t TextOriginX = 155, TextOriginY = 30;
  std::array<Tqo_FixedLabel*, kLineCount> Labels{};

 private:
  // The running tops of the left (full-width) and right columns.
  struct TColumns {
    int32_t L = 166;
    int32_t R = 140;
  };
  void ResetLabels();
  void SetLine(TLine line, const std::string& text, uint16_t colour);
  void SetLineAt(TLine line, const std::string& text, uint16_t colour, int32_t left, int32_t top);
  void PutRight(TColumns& c, TLine line, const std::string& text, uint16_t colour);
  void ShowNormalCard(const TItemRecord& record, int32_t price, TColumns& c);
  void ShowNamedWeaponCard(const TItemRecord& record);
  void ShowAncientWeaponCard(const TItemRecord& record);
  // The durability, strength and weight lines of both unique-weapon cards.
  void ShowWeaponLines(const TItemRecord& record, int32_t strength, int32_t armour, int32_t durability,
                       int32_t maxDurability);
  void ShowClassLines(const TItemRecord& record, int32_t& value, int32_t& condition, TColumns& c);
  void ShowStateLine(const TItemRecord& record, int32_t price, int32_t value, int32_t condition, TColumns& c);
  std::string DescriptionOf(const TItemRecord& record, int32_t value) const;
};

extern Tqo_ItemInfoForm* ItemInfoForm;

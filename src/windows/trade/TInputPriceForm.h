#pragma once
// The unit-price input of the portable stall, one class for both stall
// editions: a price is a count of one other item, an amount of money, or
// both; all three editors empty mean no price ("没有价格=取消贩卖"). OK
// checks the editors in order (a named item must exist and be tradable and
// needs a count; a count needs a name; counts and money are digits) and
// hands (row, price item id, count, money) to the answer, then closes;
// cancel only closes. Modal over the price list.
//
// Each edition has its one global instance (InputPriceForm,
// F_InputPriceForm). Layout: "ash001", 250 x 350 at 350,150; OK "pad020"
// at 30,250, cancel "pad021" at 150,250; the name editor "cwugon26" at
// 40,85 (20 bytes), the count editor "yes003" at 78,140 (4 bytes), the
// money editor "yes003" at 78,200 (7 bytes).
#include <cstdint>
#include <functional>
#include <string>

#include "ui/Tqo_Form.h"

enum class TStallEdition : uint8_t;
class Tqo_Button;
class Tqo_Editor;

// The answer of the unit-price input: the row it was asked for, the price
// item id (0 none), the price item count and the money.
using TStallPriceAnswer = std::function<void(int32_t row, uint16_t priceItemId, uint16_t count, uint32_t money)>;

class TInputPriceForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 350, kTop = 150, kWidth = 250, kHeight = 350;
  static constexpr int32_t kNameBytes = 20, kCountBytes = 4, kMoneyBytes = 7;

  explicit TInputPriceForm(TStallEdition edition);

  static TInputPriceForm* Instance(TStallEdition edition);
  static TInputPriceForm* OpenInstance(TStallEdition edition);
  static void CloseInstance(TStallEdition edition);

  // Focus and modal; the title (centred) replaces "《请输入单价》"; the
  // editors get the price item name (converted to GB in a simplified
  // client), the count and the money; the name editor is focused.
  void Ask(int32_t row, const std::string& title, uint32_t money, uint16_t count, const std::string& priceItemName,
           TStallPriceAnswer answer, Tqo_GrBasic* owner);
  // The checks of the editors; when they pass the answer and the close.
  void OkClick();
  void CancelClick();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  TStallEdition Edition;
  std::string Title = "《请输入单价》";
  Tqo_Editor* NameEditor = nullptr;
  Tqo_Editor* CountEditor = nullptr;
  Tqo_Editor* MoneyEditor = nullptr;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  TStallPriceAnswer Answer;
  Tqo_GrBasic* Owner = nullptr;
  int32_t Row = -1;

 private:
  bool closing_ = false;
};

class TN_InputPriceForm : public TInputPriceForm {
 public:
  TN_InputPriceForm();
  static void CloseInstance();
};

class TF_InputPriceForm : public TInputPriceForm {
 public:
  TF_InputPriceForm();
};

extern TN_InputPriceForm* InputPriceForm;
extern TF_InputPriceForm* F_InputPriceForm;

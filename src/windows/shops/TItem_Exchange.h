#pragma once
// The item exchange ("兑换介面"): offers of "\dat\Exchange.dat" (world/
// ExchangeRecords.h) that trade items and exchange points for a product,
// in seven tabs ("丹药", "道具", "原料", "秘笈", "活动", "其他", "装备"), three
// rows a page. Command 8029 makes it (registered) and shows it, focused and
// modal; Close frees it.
//
// (86, 60), 500 x 399, border 8, background "cser_3"; the close box
// "cls002" at (534, 0); the scroll bar at (534, 60), 25 x 325. Row r: the
// required items' images at (22 + 60 j, 107 + 100 r), the product's at
// (55 (2 + items shown), 107 + 100 r), the exchange button "yes001" 48 x 20
// at (400, 120 + 100 r), shown only while the offer's conditions are met.
// Tab i covers (Left + 65 i, Top + 45)..(+52, +30); the label "自动筛选"
// (Left + 20, Top + 12)..(Left + 95, Top + 27) switches the automatic
// filter, which keeps only the offers met and stays on across tabs.
//
// An exchange asks for a quantity 1..99; CheckExchange then gives 0 (the
// request [96 0F] + exchange id goes out once per unit, "兑换成功"), 1
// (items or points short, "条件不符，无法兑换") or 2 (load or the 300 items
// exceeded, "空间或负重不足，无法兑换"). Sums are 64-bit on unsigned values.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"
#include "world/trade/ExchangeRecords.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_OrderImage;
class TDru_ScrollBar;

class TItem_Exchange : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 86, kTop = 60, kWidth = 500, kHeight = 399;
  static constexpr int32_t kRows = 3, kRowHeight = 100;
  static constexpr int32_t kMinQuantity = 1, kMaxQuantity = 99;
  static constexpr int64_t kMaxItems = 300;
  static constexpr uint16_t kPointsIcon = 33090;
  enum TCheck : int32_t { kExchangeOk = 0, kConditionsShort = 1, kNoRoom = 2 };

  TItem_Exchange();

  // The table from the program folder's "dat\Exchange.dat".
  void LoadRecords();
  // Focus and modal on; the row widgets hidden until the next layout.
  void Show();
  // Modal off, out of the window manager, freed after the running handler.
  void Close();
  void HideRowWidgets();
  // The selected tab's records (with the filter on only those met), the
  // bar's count, then LayoutRows.
  void Filter();
  // While visible: the row widgets of the rows TopIndex .. TopIndex + 2.
  void LayoutRows();
  void SelectTab(int32_t tab);
  void ToggleFilter();

  // Typed conditions, required items (flag 0) and points all met.
  static bool MeetsConditions(const ExchangeRecord& record);
  // See the top; n units.
  static int32_t CheckExchange(const ExchangeRecord& record, int32_t n);

  // The row's button: the quantity prompt with the row as tag.
  void ExchangeClicked(int32_t row);
  // The prompt's answer (OK only): the check, the requests and the notice.
  void QuantityEntered(bool ok, int32_t quantity, int32_t row);

  // The record of shown row r, nullptr when none.
  const ExchangeRecord* RowRecord(int32_t row) const;
  // The hint text over a window point (screen coordinates); empty for none.
  std::string HintAt(int32_t x, int32_t y) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::vector<ExchangeRecord> Records;
  std::vector<const ExchangeRecord*> Listed;  // the filtered list, in file order
  int32_t SelectedTab = 1;
  bool AutoFilter = false;
  int32_t TopIndex = -1;

  std::array<std::array<Tqo_OrderImage*, ExchangeRecord::kNeeds>, kRows> NeedImages{};
  std::array<Tqo_OrderImage*, kRows> ProductImages{};
  std::array<Tqo_Button*, kRows> ExchangeButtons{};
  TDru_ScrollBar* ScrollBar = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
};

extern TItem_Exchange* Item_Exchange;

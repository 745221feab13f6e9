#pragma once
// The lotto exchange ("乐透兑换选单"): one reward in each of the four lotto
// classes "头奖", "二奖", "三奖" and "四奖,普奖" (limit 1 each). The rows,
// choosing and scrolling are the prize-choice base's
// (windows/rewards/TPrizeChoiceForm.h); a second entry in a class gives the class
// name + ":选项上限已满". Show lists the names with their amounts: 58513
// "X2", 37151 and 28205 "X10", and 31081 and 37158 "X" + the class's
// amount from the control bar's LottoExchangeAmounts, read at Show (amounts
// that arrive later show at the next Show).
//
// OK (Submit) with other than one entry per class gives "尚未完成,各组选项";
// otherwise it sends [A2 1C] + the lotto prize window's draw number
// (16-bit) + its stored row + the chosen entry's position (1-based) in each
// class, and the window closes. Closing sends nothing.
//
// One global instance (Rov_Lotto2), nil while closed; OpenLottoExchange
// makes it (registered) when there is none and calls Show.
#include <cstdint>
#include <string>

#include "windows/rewards/TPrizeChoiceForm.h"

class TRov_Lotto2 : public TPrizeChoiceForm {
 public:
  static constexpr int32_t kClasses = 4;

  TRov_Lotto2();

  void Show();
  void Submit() override;
  void Close() override;
  void Draw(const TPaintContext& ctx) override;
  std::string NameOf(int32_t group, uint16_t id) const override;
};

extern TRov_Lotto2* Rov_Lotto2;

// Makes the window when there is none (registered) and shows it.
void OpenLottoExchange();

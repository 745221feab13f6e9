#include "windows/trade/LBW_TradeMoneyButton.h"

LBW_TradeMoneyButton::LBW_TradeMoneyButton(Tqo_GrBasic* parent, const std::string& hint) : Tqo_Button(parent) {
  SetHint(hint);
  SetHasHint(!hint.empty());
}

#pragma once
// The second character sheet, the merchant's: the bottom bar's character
// button opens it instead of the first sheet (windows/character/Tqo_InfoForm.h) when
// the own player's identity byte is a merchant's, focusing it and then
// calling Refresh. Four pages: 0 identity and vitals (as the first sheet),
// 1 attributes and organisation, 2 training points, 3 the three trade
// skills and one status line, which ends with the last entry's text of the
// status list. It draws the window, portrait and body figure of the first
// sheet (windows/character/SheetCommon.h), without page painters, title or knowledge
// points, and sends nothing.
#include <array>
#include <cstdint>
#include <vector>

#include "windows/character/SheetCommon.h"

class Tqo_InfoForm2 : public TSheetForm {
 public:
  static constexpr int32_t kPages = 4;

  Tqo_InfoForm2();
  void Draw(const TPaintContext& ctx) override;
  // Fills all labels, rebuilds the status list, sets the last page to 3,
  // fixes the page buttons and shows the current page.
  void Refresh();
  void ShowPage() override;
  void PrevPage() override;
  void NextPage() override;

  // Page 1: 饱食度, 饮水度, 金钱, 臂力, 胆识, 悟性, 福缘, 定力, 机敏, 根骨, 名声,
  // 组织, 组织位阶, 组织头衔, 江湖历练, 娱乐币.
  std::array<Tqo_FixedLabel*, 16> AttributeValues{};
  Tqo_FixedLabel* TrainingValue = nullptr;
  // Page 3: 交易之道, 经商之道, 炼金术.
  std::array<Tqo_FixedLabel*, 3> TradeLevels{}, TradeValues{};
  Tqo_FixedLabel* StatusLine = nullptr;
  std::array<std::vector<Tqo_GrBasic*>, kPages> PageGroups;
};

extern Tqo_InfoForm2* InfoForm2;

#include "windows/storage/LBW_BankCloseButton.h"

#include <string>

#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"
#include "windows/storage/LBW_BankHandle.h"

void LBW_BankCloseButton::Draw(const TPaintContext& ctx) {
  Tqo_CloseButton::Draw(ctx);
  if (!Parent) return;
  const TPoint at = Parent->ScreenPos();
  const size_t stored = BankHandle ? BankHandle->Items.size() : 0;
  DrawWidgetText(ctx.Target, 0, at.X + kHintLeft, at.Y + kHintTop, "按右键可输入数量", kHintColour, 0, true);
  DrawWidgetText(ctx.Target, 0, at.X + kCountLeft, at.Y + kCountTop, "目前已存放" + std::to_string(stored) + "种物品",
                 kCountColour, 0, true);
}

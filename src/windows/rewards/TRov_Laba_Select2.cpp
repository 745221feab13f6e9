#include "windows/rewards/TRov_Laba_Select2.h"

#include "core/Lifetime.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/items/ItemTable.h"
#include "world/rewards/ShuffledNumberText.h"
#include "world/role/Tqo_Role.h"

TRov_Laba_Select2* Laba_Select2 = nullptr;

namespace laba_select2 {

using F = TRov_Laba_Select2;

// The cells each chosen prize of a group fills.
constexpr int32_t kCellsPerPrize[3] = {1, 2, 3};

std::vector<uint16_t> GroupC() {
  std::vector<uint16_t> ids{58181, 28170, 28205, 28168, 58383, 31081, 28202, 28291, 28172, 44015};
  for (uint16_t id = 45421; id <= 45440; ++id) ids.push_back(id);
  ids.push_back(28285);
  ids.push_back(28173);
  return ids;
}

std::vector<F::TGroupLayout> Layouts() {
  const int32_t down = F::kHeight - 32, thumbMax = F::kHeight - 50;
  return {
      {.Ids = {34130, 34150, 34190, 34110, 34210, 34170, 34361, 34381, 34401, 34421, 34441, 34461,
               34362, 34382, 34402, 34422, 34442, 34462, 34363, 34383, 34403, 34423, 34443, 34463},
       .Limit = 1, .Page = 14, .RowLeft = 18, .RowRight = 150, .ArrowX = 164, .UpY = 60, .DownY = down,
       .ThumbMin = 78, .ThumbMax = thumbMax, .Refusal = "A:组选项上限已满"},
      {.Ids = {34350, 34310, 34330, 34230, 34270, 34290, 34250, 28292, 28286, 28296, 28303, 28308, 28307, 28301},
       .Limit = 3, .Page = 14, .RowLeft = 218, .RowRight = 350, .ArrowX = 364, .UpY = 60, .DownY = down,
       .ThumbMin = 78, .ThumbMax = thumbMax, .Refusal = "B:组选项上限已满"},
      {.Ids = GroupC(), .Limit = 5, .Page = 14, .RowLeft = 418, .RowRight = 550, .ArrowX = 564, .UpY = 60,
       .DownY = down, .ThumbMin = 78, .ThumbMax = thumbMax, .Refusal = "C:组选项上限已满"},
  };
}

}  // namespace laba_select2

TRov_Laba_Select2::TRov_Laba_Select2() : TPrizeChoiceForm(laba_select2::Layouts()) {}

std::string TRov_Laba_Select2::NameOf(int32_t group, uint16_t id) const {
  std::string name = ItemNameOf(id);
  if (group == 2 && id >= 45421 && id <= 45440) name += "X5";
  return name;
}

void TRov_Laba_Select2::Show() { ShowGroups(); }

std::vector<uint16_t> TRov_Laba_Select2::ChosenIds() const {
  std::vector<uint16_t> ids;
  for (const TGroup& group : Groups)
    for (size_t i = 0; i < group.Chosen.size() && i < group.Layout.Ids.size(); ++i)
      if (group.Chosen[i] == 1) ids.push_back(group.Layout.Ids[i]);
  return ids;
}

void TRov_Laba_Select2::Submit() {
  if (ChosenTotal() != kChoices) return Notice("尚未完成,各组选项");
  std::vector<uint16_t> cells;
  for (size_t g = 0; g < Groups.size() && g < 3; ++g) {
    const TGroup& group = Groups[g];
    for (size_t i = 0; i < group.Chosen.size() && i < group.Layout.Ids.size(); ++i)
      if (group.Chosen[i] == 1) cells.insert(cells.end(), laba_select2::kCellsPerPrize[g], group.Layout.Ids[i]);
  }
  if (Role) {
    const std::vector<int32_t> order = ShuffledNumbers(ShuffledNumberText(kCells, 1));
    Role->SlotMachinePrizes.fill(0);
    for (size_t m = 0; m < order.size() && m < static_cast<size_t>(kCells); ++m) {
      const int32_t entry = order[m];
      if (entry >= 1 && entry <= static_cast<int32_t>(cells.size()))
        Role->SlotMachinePrizes[m + 1] = static_cast<int16_t>(cells[static_cast<size_t>(entry) - 1]);
    }
  }
  const std::vector<uint16_t> ids = ChosenIds();
  if (MsgSender) MsgSender->SendSlotPrizes(ids);
  Close();
}

void TRov_Laba_Select2::Close() {
  WithdrawGroups();
  if (Laba_Select2 == this) FreeGlobalLater(Laba_Select2);
}

void TRov_Laba_Select2::Draw(const TPaintContext& ctx) {
  DrawBackground(ctx);
  for (int32_t x : {172, 372, 572}) DrawTrack(ctx, Left + x, Top + 85, 0);
  DrawTitles(ctx, "请挑选各组物品",
             {{166, 114, GroupTitle("A:组奖品 (", 24, 1)},
              {366, 114, GroupTitle("B:组奖品 (", 14, 3)},
              {566, 114, GroupTitle("C:组奖品 (", 32, 5)}});
}

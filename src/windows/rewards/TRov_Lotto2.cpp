#include "windows/rewards/TRov_Lotto2.h"

#include <array>

#include "core/Lifetime.h"
#include "games/windows/TableGameWindows.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/items/ItemTable.h"

TRov_Lotto2* Rov_Lotto2 = nullptr;

namespace lotto_exchange {

using F = TRov_Lotto2;

constexpr const char* kClassNames[F::kClasses] = {"头奖", "二奖", "三奖", "四奖,普奖"};

std::vector<F::TGroupLayout> Layouts() {
  const int32_t h = F::kHeight;
  auto refusal = [](int32_t c) { return std::string(kClassNames[c]) + ":选项上限已满"; };
  return {
      {.Ids = {58513, 31081, 37158}, .Limit = 1, .Page = 14, .RowLeft = 18, .RowRight = 150, .FirstRowTop = 80,
       .ArrowX = 164, .UpY = 60, .DownY = h - 32, .ThumbMin = 78, .ThumbMax = h - 50, .Refusal = refusal(0)},
      {.Ids = {37151, 31081, 37158}, .Limit = 1, .Page = 14, .RowLeft = 218, .RowRight = 350, .FirstRowTop = 80,
       .ArrowX = 364, .UpY = 60, .DownY = h - 32, .ThumbMin = 78, .ThumbMax = h - 50, .Refusal = refusal(1)},
      {.Ids = {28205, 31081, 37158}, .Limit = 1, .Page = 6, .RowLeft = 418, .RowRight = 550, .FirstRowTop = 80,
       .ArrowX = 564, .UpY = 60, .DownY = h - 202, .ThumbMin = 78, .ThumbMax = h - 220, .Refusal = refusal(2)},
      {.Ids = {31081, 37158}, .Limit = 1, .Page = 6, .RowLeft = 418, .RowRight = 550, .FirstRowTop = 250,
       .ArrowX = 564, .UpY = 230, .DownY = h - 32, .ThumbMin = 248, .ThumbMax = h - 50, .Refusal = refusal(3)},
  };
}

}  // namespace lotto_exchange

void OpenLottoExchange() {
  if (!Rov_Lotto2) CreateGlobalWindow(Rov_Lotto2, "Rov_Lotto2", true);
  Rov_Lotto2->Show();
}

TRov_Lotto2::TRov_Lotto2() : TPrizeChoiceForm(lotto_exchange::Layouts()) {}

std::string TRov_Lotto2::NameOf(int32_t group, uint16_t id) const {
  std::string name = ItemNameOf(id);
  if (group == 0 && id == 58513) return name + "X2";
  if ((group == 1 && id == 37151) || (group == 2 && id == 28205)) return name + "X10";
  if (id == 31081 || id == 37158) {
    const int32_t amount = ControlForm ? ControlForm->LottoExchangeAmounts[static_cast<size_t>(group) + 1] : 0;
    return name + "X" + std::to_string(amount);
  }
  return name;
}

void TRov_Lotto2::Show() { ShowGroups(); }

void TRov_Lotto2::Submit() {
  for (int32_t c = 0; c < kClasses; ++c)
    if (ChosenCount(c) != 1) return Notice("尚未完成,各组选项");
  std::vector<uint8_t> positions;
  for (const TGroup& group : Groups)
    for (size_t i = 0; i < group.Chosen.size(); ++i)
      if (group.Chosen[i] == 1) positions.push_back(static_cast<uint8_t>(i + 1));
  const uint16_t drawNumber = Num_Gift_Form ? Num_Gift_Form->DrawNumber() : 0;
  const uint8_t row = Num_Gift_Form ? Num_Gift_Form->StoredRow : 0;
  if (MsgSender) MsgSender->SendLottoExchange(drawNumber, row, positions);
  Close();
}

void TRov_Lotto2::Close() {
  WithdrawGroups();
  if (Rov_Lotto2 == this) FreeGlobalLater(Rov_Lotto2);
}

void TRov_Lotto2::Draw(const TPaintContext& ctx) {
  DrawBackground(ctx);
  DrawTrack(ctx, Left + 172, Top + 85, 0);
  DrawTrack(ctx, Left + 372, Top + 85, 0);
  DrawTrack(ctx, Left + 572, Top + 85, 120);
  DrawTrack(ctx, Left + 572, Top + 255, 120);
  std::vector<TTitle> titles;
  const int32_t points[kClasses][2] = {{166, 114}, {366, 114}, {566, 114}, {566, 284}};
  for (int32_t c = 0; c < kClasses; ++c) {
    const std::string head = c == 3 ? std::string("四奖 (") : std::string(lotto_exchange::kClassNames[c]) + " (";
    titles.push_back({points[c][0], points[c][1], GroupTitle(head, Groups[static_cast<size_t>(c)].Count, 1)});
  }
  DrawTitles(ctx, "乐透兑换选单", titles);
}

#include "windows/housing/Tmek_OkCancelForm.h"

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "text/HomeTables.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/WidgetRoutines.h"
#include "windows/housing/Tmek_RegraterForm.h"
#include "world/items/ItemTable.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/role/Tqo_Role.h"

Tmek_OkCancelForm* mek_OkCancelForm = nullptr;

namespace housing_confirmation {

using W = Tmek_OkCancelForm;

constexpr uint8_t kBuyPlot = 0, kPayLoan = 2, kSellToStall = 3, kWithdrawWanted = 4, kTakeBackGoods = 5;
constexpr int32_t kLoanInstalments = 6;

// Purpose 0: the land-purchase parchment and its buttons.
const TChildDecl kPlotChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"flw002s", "flw002"}, .Bounds = {36, 96, 48, 20},
     .Slot = ChildSlot<&W::OkButton>, .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"flw003s", "flw003"}, .Bounds = {142, 96, 48, 20},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Close>},
};
// Every other purpose.
const TChildDecl kOtherChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"flw002s", "flw002"}, .Bounds = {30, 89, 48, 20},
     .Slot = ChildSlot<&W::OkButton>, .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"flw003s", "flw003"}, .Bounds = {112, 89, 48, 20},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Close>},
};

uint8_t Purpose() { return mek_homeHandle ? mek_homeHandle->ConfirmPurpose : kBuyPlot; }
int64_t CarriedMoney() { return Role ? static_cast<int64_t>(Role->Money) : 0; }

// The selected plot's table entry; nil without a selection.
const Rmek_EmptySpace* SelectedPlotEntry() {
  if (!mek_homeHandle) return nullptr;
  const int32_t n = mek_homeHandle->SelectedTable;
  if (n < 1 || n > kBuiltInPlotCount) return nullptr;
  return &EmptySpaceTable()[static_cast<size_t>(n - 1)];
}

// A price the carried money pays: a negative one, or one not above it.
bool Affordable(int64_t price) { return price < 0 || price <= CarriedMoney(); }

void BuyPlot() {
  const Tmek_homeHandle& home = *mek_homeHandle;
  if (home.OwnPlotsFull()) return Notice("你所拥有的空地数量已满(最多3栋) 无法再购买任何空地");
  const Rmek_EmptySpace* plot = SelectedPlotEntry();
  if (!plot) {
    WriteErrorLog("housing confirmation: no plot is selected (table number " + std::to_string(home.SelectedTable) +
                  "), nothing bought");
    return;
  }
  if (!Affordable(plot->landPrice)) return Notice("你的金钱不足, 购买失败");
  if (MsgSender) MsgSender->SendBuyPlot(home.SelectedStreet, home.SelectedPlot);
}

// The goods chosen on the vending stall fit the carried load and count.
bool GoodsFit() {
  const Tmek_homeHandle& home = *mek_homeHandle;
  const uint16_t id = static_cast<uint16_t>(home.ChosenItemId);
  int64_t weight = 0;
  if (const TItemRecord* record = FindItemRecord(id)) {
    weight = record->Weight();
  } else {
    WriteErrorLog("housing confirmation: item " + std::to_string(id) + " is not in the item table, weight 0");
  }
  if (!Role) return false;
  return weight + static_cast<int64_t>(Role->CurrentLoad()) < static_cast<int64_t>(Role->MaxLoad()) &&
         Role->ItemCount(true) < W::kMaxCarriedItems;
}

}  // namespace housing_confirmation

Tmek_OkCancelForm::Tmek_OkCancelForm() {
  using namespace housing_confirmation;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorder);
  CreatedPurpose = Purpose();
  if (CreatedPurpose == kBuyPlot) {
    BackPicture = UiPicture("add006");
    BuildChildren(this, kPlotChildren);
  } else {
    BackPicture = UiPicture("add004");
    BuildChildren(this, kOtherChildren);
  }
}

void Tmek_OkCancelForm::Show() { ShowModalWindow(this); }

void Tmek_OkCancelForm::Close() {
  WithdrawWindow(this);
  if (mek_OkCancelForm == this) FreeGlobalLater(mek_OkCancelForm);
}

void Tmek_OkCancelForm::Confirm() {
  using namespace housing_confirmation;
  if (!mek_homeHandle) return Close();
  Tmek_homeHandle& home = *mek_homeHandle;
  switch (home.ConfirmPurpose) {
    case kBuyPlot:
      BuyPlot();
      return Close();
    case kPayLoan:
      if (!Affordable(home.CurrentLoanInstalment)) return Notice("你的金钱不足, 缴贷失败");
      if (MsgSender) MsgSender->SendLoanPayment();
      return Close();
    case kSellToStall:
      if (MsgSender) MsgSender->SendSellToStall(home.WantedSlot);
      Close();
      return CloseRegraterForm();
    case kWithdrawWanted:
      if (MsgSender) MsgSender->SendWantItemWithdraw(home.WantedSlot);
      return Close();
    case kTakeBackGoods:
      if (!GoodsFit()) return Notice("空间或负重不足");
      if (MsgSender) MsgSender->SendStallItemTakeBack(home.ChosenPosition);
      return Close();
    default:
      WriteErrorLog("housing confirmation: purpose " + std::to_string(home.ConfirmPurpose) +
                    " confirms nothing, the window closes");
      return Close();
  }
}

std::vector<Tmek_OkCancelForm::TLine> Tmek_OkCancelForm::Lines() const {
  using namespace housing_confirmation;
  if (!mek_homeHandle) return {};
  const Tmek_homeHandle& home = *mek_homeHandle;
  switch (home.ConfirmPurpose) {
    case kBuyPlot: {
      const Rmek_EmptySpace* plot = SelectedPlotEntry();
      const std::string name = plot ? plot->plotName : std::string();
      const std::string price = plot ? std::to_string(plot->landPrice) : std::string("0");
      return {{12, 15, name}, {55, 45, "此地价" + price + " 两"}, {53, 76, "欲购买请点选确定"}};
    }
    case kPayLoan:
      return {{40, 15, "贷款期数" + std::to_string(kLoanInstalments) + "期"},
              {35, 40,
               "第" + std::to_string(home.InstalmentsLeft) + "期" + std::to_string(home.CurrentLoanInstalment) + " 两"},
              {31, 65, "欲缴纳请点选确定"}};
    case kSellToStall:
      return {{20, 15, "收购品名: " + home.WantedName},
              {20, 40, "收购数量: " + std::to_string(home.WantedQuantity)},
              {20, 65, "收购总额: " + std::to_string(home.WantedAmount)}};
    case kWithdrawWanted:
      return {{28, 32, "你确定要取消收购"}, {40, 65, home.WantedName}};
    case kTakeBackGoods:
      return {{28, 32, "你确定要取消贩卖"}, {40, 65, home.ChosenRowName}};
    default:
      return {};
  }
}

void Tmek_OkCancelForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(BackPicture, ctx.Target, Left, Top, 1);
  if (!ChineseText) return;
  for (const TLine& line : Lines()) {
    const int32_t wrap = 12 * static_cast<int32_t>(line.Text.size());
    ChineseText->DrawText(Left + line.X, Top + line.Y, 1, ctx.Target, line.Text, kLineHeight, wrap, 0, kTextColour, 0);
  }
}

void Tmek_OkCancelForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  PaintWindow(ctx);
}

void ShowHousingConfirmation() {
  if (!mek_OkCancelForm) CreateGlobalWindow(mek_OkCancelForm, "mek_OkCancelForm", false);
  mek_OkCancelForm->Show();
}

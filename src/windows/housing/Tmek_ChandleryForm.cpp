#include "windows/housing/Tmek_ChandleryForm.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_ScrollBar.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/housing/Tmek_ItemImage.h"
#include "world/housing/HousingWindowHooks.h"
#include "world/housing/Tmek_homeHandle.h"

Tmek_ChandleryForm* mek_ChandleryForm = nullptr;

namespace vending_owner {

using W = Tmek_ChandleryForm;

constexpr uint16_t kBlue = 0x001F, kYellow = 0xFFE0, kWhite = 0xFFFF, kRed = 0xF800;
constexpr int32_t kRowY = 87, kRowStep = 27, kNameLeft = 395, kNameRight = 500, kNameHeight = 16;
constexpr int32_t kLineHeight = 16, kLargeLineHeight = 24;
constexpr uint8_t kStallPrice = 5;    // the input purpose under which the goods rows show
constexpr uint8_t kTakeBackGoods = 5;  // the confirmation's purpose: take a good back
constexpr size_t kNameBytes = 10;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {573, 43, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::Close>},
    {.Kind = TChildKind::Button, .Picture = {"pad002"}, .Bounds = {569, 85, 16, 20}, .Slot = ChildSlot<&W::UpButton>,
     .Event = Call<&W::RowUp>},
    {.Kind = TChildKind::Button, .Picture = {"pad003"}, .Bounds = {569, 333, 16, 20}, .Slot = ChildSlot<&W::DownButton>,
     .Event = Call<&W::RowDown>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"scr003"}, .Bounds = {564, 109, 10, 10}, .Slot = ChildSlot<&W::Thumb>,
     .Event = Call<&W::ThumbMoved>, .Release = Call<&W::PlaceThumb>, .ThumbMin = W::kThumbMin,
     .ThumbMax = W::kThumbMax, .Vertical = true},
};

int32_t TextWidth(const std::string& text) { return 12 * static_cast<int32_t>(text.size()); }

}  // namespace vending_owner

Tmek_ChandleryForm::Tmek_ChandleryForm() {
  using namespace vending_owner;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("home11");
  Picture20 = UiPicture("home20");
  BuildChildren(this, kChildren);
  if (CloseBox) CloseBox->HidesOwner = false;
  Bag.Build(this, {.TabLeft = 81, .TabTop = 85, .CellLeft = 84, .CellTop = 111, .Bar = {285, 101, 26, 166}},
            [](Tqo_GrBasic* owner, int32_t column, int32_t row) -> Tqo_Image* {
              return new Tmek_ItemImage(owner, column, row);
            });
  for (Tqo_TabButton* tab : Bag.Tabs)
    if (tab) tab->OnClick = [this](Tqo_GrBasic*) { SelectTab(); };
  if (Bag.Bar) Bag.Bar->OnChange = [this](int32_t) { StoreTabPosition(); };
}

Tmek_ChandleryForm::~Tmek_ChandleryForm() {
  // Without its window nobody is the master of an open stall.
  if (mek_homeHandle) mek_homeHandle->VendingOwner = 0;
}

void Tmek_ChandleryForm::Show() {
  UpdateTabRanges();
  GoodsChanged();
  ShowModalWindow(this);
  if (mek_homeHandle) mek_homeHandle->VendingOwner = 1;
}

bool Tmek_ChandleryForm::AddEntry(const std::string& name, uint16_t itemId, int32_t price, int32_t basePrice,
                                  uint8_t flag, uint16_t secondWord) {
  for (TVendingGood& g : Goods) {
    if (g.InUse == 1) continue;
    g = {};
    g.Name = CutTextAt(name, vending_owner::kNameBytes);
    g.ItemId = itemId;
    g.SecondWord = secondWord;
    g.Flag = flag;
    g.BasePrice = basePrice;
    g.Price = price;
    g.InUse = 1;
    uint8_t count = 0;
    if (mek_homeHandle) count = ++mek_homeHandle->GoodsCount;
    g.Position = count;
    return true;
  }
  return false;
}

bool Tmek_ChandleryForm::TakeBack(int32_t position) {
  const int32_t count = mek_homeHandle ? mek_homeHandle->GoodsCount : 0;
  if (position < 1 || position > count || position > static_cast<int32_t>(kGoods)) return false;
  for (auto n = static_cast<size_t>(position); n < kGoods; ++n) {
    Goods[n - 1] = Goods[n];
    Goods[n - 1].Position = static_cast<uint8_t>(n);
  }
  Goods[kGoods - 1] = {};
  Goods[kGoods - 1].Position = static_cast<uint8_t>(kGoods);
  --mek_homeHandle->GoodsCount;
  if (TopRow > 0) --TopRow;
  return true;
}

void Tmek_ChandleryForm::GoodsChanged() {
  Count = mek_homeHandle ? mek_homeHandle->GoodsCount : 0;
  ThumbStep = Count > kRows ? kThumbTrack / (Count - kRows) : kThumbTrack;
  // A shorter list keeps the top row on its last page.
  TopRow = std::clamp(TopRow, 0, std::max(0, Count - kRows));
  RowsShown = Count < TopRow + kRows ? Count - TopRow : kRows;
  PlaceThumb();
}

void Tmek_ChandleryForm::Close() {
  WithdrawWindow(this);
  if (mek_ChandleryForm == this) FreeGlobalLater(mek_ChandleryForm);
  if (mek_homeHandle) mek_homeHandle->VendingOwner = 0;
  if (MsgSender) MsgSender->SendVendingStallClose();
}

void Tmek_ChandleryForm::SelectTab() { Bag.TabChanged(); }

void Tmek_ChandleryForm::UpdateTabRanges() { Bag.UpdateScrollRange(); }

void Tmek_ChandleryForm::StoreTabPosition() { Bag.ScrollChanged(); }

void Tmek_ChandleryForm::RowUp() {
  if (TopRow >= 1) --TopRow;
  PlaceThumb();
}

void Tmek_ChandleryForm::RowDown() {
  if (TopRow < Count - kRows) ++TopRow;
  PlaceThumb();
}

void Tmek_ChandleryForm::ThumbMoved() {
  if (Count <= kRows || !Thumb) return;
  TopRow = (Count - kRows) * (Thumb->Position() - kThumbMin) / (kThumbMax - kThumbMin);
}

void Tmek_ChandleryForm::PlaceThumb() {
  if (!Thumb) return;
  if (Count <= kRows) return Thumb->SetPosition(kThumbMin);
  Thumb->SetPosition(kThumbMin + (kThumbMax - kThumbMin) * TopRow / (Count - kRows));
}

void Tmek_ChandleryForm::Draw(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  CachePicDB->DrawPicture(Picture20, ctx.Target, Left + 500, Top + 82, 1);
}

void Tmek_ChandleryForm::Paint(const TPaintContext& ctx) {
  using namespace vending_owner;
  if (!Visible) return;
  Draw(ctx);
  const bool rows = mek_homeHandle && mek_homeHandle->InputPurpose == kStallPrice;
  if (ChineseText) {
    const auto text = [&](int32_t x, int32_t y, const std::string& s, uint8_t style, uint16_t colour, uint16_t second) {
      ChineseText->DrawText(Left + x, Top + y, 1, ctx.Target, s, kLineHeight, TextWidth(s), style, colour, second);
    };
    const std::string title = "贩卖摊";
    ChineseText->DrawTextLarge(Left + 256, Top + 20, 1, ctx.Target, title, kLargeLineHeight, 2 * TextWidth(title), 0,
                               kBlue, 0);
    text(350, 62, "项目", 0, kYellow, 0);
    text(410, 62, "品    名", 0, kYellow, 0);
    text(498, 62, "金额", 0, kYellow, 0);
    for (int32_t i = 0; rows && i < RowsShown; ++i) {
      const int32_t g = TopRow + i;
      if (g < 0 || g >= static_cast<int32_t>(kGoods)) break;
      const TVendingGood& good = Goods[static_cast<size_t>(g)];
      const int32_t y = kRowY + kRowStep * i;
      text(350, y, std::to_string(g + 1), 0, kWhite, 0);
      const bool hot = ctx.MouseIn(Left + kNameLeft, Top + y, kNameRight - kNameLeft, kNameHeight);
      text(kNameLeft, y, good.Name, hot ? 1 : 0, hot ? kYellow : kWhite, hot ? kRed : 0);
      text(498, y, std::to_string(good.Price), hot ? 1 : 0, hot ? kYellow : kWhite, hot ? kRed : 0);
    }
  }
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  Bag.Paint(ctx);
  for (Tqo_GrBasic* child : {static_cast<Tqo_GrBasic*>(CloseBox), static_cast<Tqo_GrBasic*>(UpButton),
                             static_cast<Tqo_GrBasic*>(DownButton), static_cast<Tqo_GrBasic*>(Thumb)})
    if (child) child->Paint(ctx);
}

void Tmek_ChandleryForm::MouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  using namespace vending_owner;
  if (!mek_homeHandle) return;
  Tmek_homeHandle& home = *mek_homeHandle;
  home.ConfirmPurpose = kTakeBackGoods;
  // The rows count whether or not they are drawn now.
  for (int32_t i = 0; i < RowsShown; ++i) {
    const int32_t rowTop = Top + kRowY + kRowStep * i;
    if (x < Left + kNameLeft || x >= Left + kNameRight || y < rowTop || y >= rowTop + kNameHeight) continue;
    const int32_t g = TopRow + i;
    if (g < 0 || g >= static_cast<int32_t>(kGoods)) break;
    ChosenRow = g;
    const TVendingGood& good = Goods[static_cast<size_t>(g)];
    home.ChosenRowName = good.Name;
    home.ChosenItemId = static_cast<int16_t>(good.ItemId);
    home.ChosenPosition = static_cast<uint8_t>(g + 1);
    HousingWindowHooks.ShowConfirmation();
    break;
  }
}

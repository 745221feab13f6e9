#include "windows/trade/LBW_PlayerTradeItemForm.h"

#include <algorithm>

#include "media/CharacterSet.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/arts/TDru_StudyWugon.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "windows/items/ItemUseWindows.h"
#include "windows/pets/TN_DevilForm.h"
#include "windows/shops/TZil_Store_Form.h"
#include "windows/trade/LBW_PlayerTradeHandle.h"
#include "windows/trade/LBW_PlayerTradeItemImage.h"
#include "windows/trade/LBW_TradeMoneyButton.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/items/ItemTransferRules.h"
#include "world/role/Tqo_Role.h"

LBW_PlayerTradeItemForm* PlayerTradeItemForm = nullptr;

namespace player_trade_form {

using W = LBW_PlayerTradeItemForm;

constexpr uint16_t kNameColour = 0xFFFF, kNameBack = 0xF800, kNumberColour = 0xF800, kStatusColour = 0xFFE0;
constexpr int32_t kStatusWidth = 300;
constexpr int32_t kPlaceItem = 1, kTakeBackItem = 2;
constexpr int32_t kCancelTrade = 0, kConfirmTrade = 1, kWithdrawConfirmation = 2;
// The little devil leaves a trade of a player without its keeping charm.
constexpr uint16_t kDevilCharm = 45030;
constexpr int32_t kDevilLeaves = 41;
// Bag 1: the trade tokens pass without the transfer rule's question; the
// bound sets below are exempt from it too.
constexpr uint16_t kFirstToken = 15901, kLastToken = 15906;
constexpr std::array<std::pair<uint16_t, uint16_t>, 6> kExemptRanges = {{
    {18120, 18124}, {11180, 11184}, {14095, 14099}, {12181, 12185}, {15119, 15123}, {13105, 13109}}};
constexpr int32_t kTradableSpecialClass = 2;
// Bag 3.
constexpr uint16_t kBeltBag = 40943, kPouch = 58276, kStallToken = 37148;
constexpr std::array<uint16_t, 6> kExemptSundries = {40840, 58276, 37122, 37123, 37124, 37148};

const char* const kMoneyHead = "     请输入金额     ";
const char* const kPointsHead = "     请输入点数     ";

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {510, 17, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::CloseClick>},
    {.Kind = TChildKind::Button, .Picture = {"saf001"}, .Bounds = {325, 361, 56, 30},
     .Slot = ChildSlot<&W::ConfirmButton>, .Event = Call<&W::ConfirmClick>},
    {.Kind = TChildKind::Button, .Picture = {"saf002"}, .Bounds = {398, 361, 56, 30},
     .Slot = ChildSlot<&W::WithdrawButton>, .Event = Call<&W::WithdrawClick>},
};

struct TAmountButton {
  TPictureNames Picture;
  TBounds Bounds;
  const char* Hint;
  LBW_TradeMoneyButton* W::*Slot;
  void (W::*Click)();
};

const TAmountButton kAmountButtons[] = {
    {{"sil001s", "sil001"}, {370, 330, 38, 23}, "请按钮输入交易金额", &W::MoneyButton, &W::MoneyClick},
    {{"TrainP_s", "TrainP"}, {120, 370, 76, 23}, "请按钮输入交易点数", &W::PointsButton, &W::PointsClick},
    {{"Fal_Coins", "Fal_Coin"}, {120, 305, 76, 23}, "请按钮输入交易金额", &W::CoinsButton, &W::CoinsClick},
};

constexpr std::array<TPoint, 4> kNumberBoxes = {{{49, 371}, {199, 371}, {49, 306}, {199, 306}}};

bool Exempt(uint16_t item) {
  return std::any_of(kExemptRanges.begin(), kExemptRanges.end(),
                     [item](const auto& r) { return item >= r.first && item <= r.second; });
}

bool Transferable(uint16_t item) {
  if (IsItemTransferable(item, 0)) return true;
  Notice("此物品不可交易");
  return false;
}

}  // namespace player_trade_form

LBW_PlayerTradeItemForm::LBW_PlayerTradeItemForm() {
  using namespace player_trade_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = LayoutPicture({"frm005s", "frm005"});
  NumberBoxPicture = UiPicture("NumBx");
  BuildChildren(this, kChildren);
  for (const TAmountButton& b : kAmountButtons) {
    auto* button = new LBW_TradeMoneyButton(this, b.Hint);
    button->SetBounds(b.Bounds.Left, b.Bounds.Top, b.Bounds.Width, b.Bounds.Height);
    button->PictureId = LayoutPicture(b.Picture);
    button->SetVisible(true);
    const auto click = b.Click;
    button->OnClick = [this, click](Tqo_GrBasic*) { (this->*click)(); };
    this->*b.Slot = button;
  }
  const auto dropped = [this](Tqo_Image* image, Tqo_GrBasic*) {
    if (auto* cell = dynamic_cast<LBW_PlayerTradeItemImage*>(image)) ItemDropped(*cell);
  };
  for (int32_t column = 0; column < kOfferColumns; ++column)
    for (int32_t row = 0; row < kOfferRows; ++row) {
      const auto index = static_cast<size_t>(column * kOfferRows + row);
      auto* own = new LBW_PlayerTradeItemImage(this, LBW_PlayerTradeItemImage::kOwnOffer, column, row);
      own->SetBounds(295 + 40 * column, 79 + 40 * row, TBagGridPanel::kCellSize, TBagGridPanel::kCellSize);
      auto* partner = new LBW_PlayerTradeItemImage(this, LBW_PlayerTradeItemImage::kPartnerOffer, column, row);
      partner->SetBounds(404 + 40 * column, 79 + 40 * row, TBagGridPanel::kCellSize, TBagGridPanel::kCellSize);
      for (LBW_PlayerTradeItemImage* cell : {own, partner}) {
        cell->SetVisible(true);
        cell->OnDrop = dropped;
      }
      OwnCells[index] = own;
      PartnerCells[index] = partner;
    }
  Bag.Build(this, {.TabLeft = 54, .TabTop = 111, .CellLeft = 56, .CellTop = 134, .Bar = {257, 130, 26, 166}},
            [dropped](Tqo_GrBasic* owner, int32_t column, int32_t row) -> Tqo_Image* {
              auto* cell = new LBW_PlayerTradeItemImage(owner, LBW_PlayerTradeItemImage::kBagCell, column, row);
              cell->OnDrop = dropped;
              return cell;
            });
  for (Tqo_TabButton* tab : Bag.Tabs)
    if (tab) tab->OnClick = [this](Tqo_GrBasic*) { TabClick(); };
}

bool LBW_PlayerTradeItemForm::OwnIsGm() { return Session && LBW_PlayerTradeHandle::IsGmId(Session->OwnId); }

void LBW_PlayerTradeItemForm::ModalAgain() {
  if (MenuHandler && PlayerTradeItemForm) MenuHandler->SetModal(true, PlayerTradeItemForm);
}

void LBW_PlayerTradeItemForm::ItemDropped(LBW_PlayerTradeItemImage& cell) {
  if (OwnIsGm()) return;
  if (cell.Kind == LBW_PlayerTradeItemImage::kPartnerOffer) return;
  if (cell.Kind == LBW_PlayerTradeItemImage::kOwnOffer) return RequestTakeBackItem(cell.Column, cell.Row);
  const int32_t slotIndex = Bag.SlotAt(cell.Column, cell.Row);
  if (!Role || slotIndex < 0) return;
  const int32_t bag = Bag.CurrentBag();
  const TBagSlot& slot = Role->Bags[static_cast<size_t>(bag)].Slots[static_cast<size_t>(slotIndex)];
  // A cell that shows nothing has nothing to place (the slot emptied or
  // became unusable since the drag started).
  if (!Bag.ShownSlot(cell.Column, cell.Row)) return;
  if (!MayPlace(bag, slot)) return;
  if (PlayerTradeHandle && PlayerTradeHandle->OwnCount >= kMaxOwnItems) return;
  RequestPlaceItem(slot.ItemId, static_cast<uint16_t>(slot.Extra), slot.Key);
}

bool LBW_PlayerTradeItemForm::MayPlace(int32_t bag, const TBagSlot& slot) const {
  using namespace player_trade_form;
  const uint16_t item = slot.ItemId;
  switch (bag) {
    case 1:
      if (item >= kFirstToken && item <= kLastToken) return true;
      if (Exempt(item) || IsItemTransferable(item, 0) || SpecialItemClass(item) == kTradableSpecialClass) return true;
      Notice("此物品不可交易");
      return false;
    case 3:
      if (item == kBeltBag && Role && Role->HasBoxItem()) {
        Notice("请先卸下霹雳腰包上的东西");
        return false;
      }
      if (item == kPouch && Role && Role->StorageBagFlag != 0) {
        Notice("请先取出百纳袋所有物品");
        return false;
      }
      if (std::find(kExemptSundries.begin(), kExemptSundries.end(), item) == kExemptSundries.end() &&
          !Transferable(item))
        return false;
      if (item == kStallToken && ControlForm && ControlForm->StallTimeFrozen != 0) {
        Notice("摆摊时间冻结中，无法交易");
        return false;
      }
      return true;
    default:
      return Transferable(item);
  }
}

void LBW_PlayerTradeItemForm::RequestTakeBackItem(int32_t column, int32_t row) {
  const TTradeSlot* entry = PlayerTradeHandle ? PlayerTradeHandle->Entry(true, column, row) : nullptr;
  if (!entry || entry->ItemId == 0 || !MsgSender) return;
  MsgSender->SendTradeItem(player_trade_form::kTakeBackItem, entry->ItemId, static_cast<uint16_t>(entry->Extra),
                           entry->Key);
}

void LBW_PlayerTradeItemForm::RequestPlaceItem(uint16_t itemId, uint16_t extra, uint8_t key) {
  if (IsItemActivated(itemId, extra, key)) return;
  if (MsgSender) MsgSender->SendTradeItem(player_trade_form::kPlaceItem, itemId, extra, key);
}

void LBW_PlayerTradeItemForm::TabClick() { Bag.TabChanged(); }

void LBW_PlayerTradeItemForm::UpdateScrollRange() { Bag.UpdateScrollRange(); }

void LBW_PlayerTradeItemForm::CloseClick() {
  if (MsgSender) MsgSender->SendTradeButton(player_trade_form::kCancelTrade);
}

void LBW_PlayerTradeItemForm::ConfirmClick() {
  if (MsgSender) MsgSender->SendTradeButton(player_trade_form::kConfirmTrade);
  const bool charmHeld = Role && !Role->CheckItemCount(player_trade_form::kDevilCharm, 1, 1);
  if (charmHeld || !DevilForm || DevilForm->Name.empty()) return;
  Notice("小鬼离开了");
  if (MsgSender) MsgSender->SendDevilPetCommand(player_trade_form::kDevilLeaves);
}

void LBW_PlayerTradeItemForm::WithdrawClick() {
  if (MsgSender) MsgSender->SendTradeButton(player_trade_form::kWithdrawConfirmation);
}

std::string LBW_PlayerTradeItemForm::AmountPrompt(const std::string& head, uint64_t amount, const std::string& unit) {
  constexpr size_t kField = 20;
  std::string text = "0~" + std::to_string(amount) + unit;
  if (text.size() < kField) text.insert(0, 10 - text.size() / 2, ' ');
  return head + text;
}

std::string LBW_PlayerTradeItemForm::FilterName(const std::string& name) {
  std::string out = name;
  for (size_t i = 0; i < out.size(); ++i) {
    if (static_cast<uint8_t>(out[i]) < 0x80) continue;
    if (i + 1 < out.size() && static_cast<uint8_t>(out[i]) == 0xA1 && static_cast<uint8_t>(out[i + 1]) == 0x40)
      out[i + 1] = static_cast<char>(0xB7);
    ++i;  // the second byte of the character
  }
  return out;
}

void LBW_PlayerTradeItemForm::MoneyClick() {
  if (OwnIsGm() || !PlayerTradeHandle) return;
  PlayerTradeHandle->ReturnOwnMoney();
  if (!TextInputForm) return;
  const uint32_t money = Role ? Role->Money : 0;
  TextInputForm->AskNumber(AmountPrompt(player_trade_form::kMoneyHead, money, "两"), 0,
                           [](bool ok, int32_t value) {
                             if (PlayerTradeItemForm) PlayerTradeItemForm->MoneyEntered(ok, value);
                           },
                           this);
}

void LBW_PlayerTradeItemForm::MoneyEntered(bool ok, int32_t value) {
  LBW_PlayerTradeHandle* trade = PlayerTradeHandle;
  if (trade && MsgSender) {
    if (!ok) {
      trade->OwnOfferMoney = 0;
      MsgSender->SendTradeMoney(0);
    } else {
      const int64_t amount = std::max<int64_t>(value, 0);
      // The offered money itself is taken off when the server reports it.
      if (Role && amount <= Role->Money) MsgSender->SendTradeMoney(static_cast<int32_t>(amount));
    }
  }
  ModalAgain();
}

void LBW_PlayerTradeItemForm::PointsClick() {
  if (!TextInputForm) return;
  const uint16_t points = Role ? Role->LearningPoints : 0;
  TextInputForm->AskNumber(AmountPrompt(player_trade_form::kPointsHead, points, "点"), 0,
                           [](bool ok, int32_t value) {
                             if (PlayerTradeItemForm) PlayerTradeItemForm->PointsEntered(ok, value);
                           },
                           this);
}

void LBW_PlayerTradeItemForm::PointsEntered(bool ok, int32_t value) {
  if (ok) {
    const int64_t amount = std::max<int64_t>(value, 0);
    if (amount > (Role ? Role->LearningPoints : 0)) Notice("你没这么多点数喔!");
    else if (MsgSender) MsgSender->SendTradePoints(static_cast<uint32_t>(amount));
  }
  ModalAgain();
}

void LBW_PlayerTradeItemForm::CoinsClick() {
  if (OwnIsGm() || !TextInputForm) return;
  const auto coins = static_cast<uint32_t>(Role ? Role->EntertainmentCoins : 0);
  TextInputForm->AskNumber(AmountPrompt(player_trade_form::kMoneyHead, coins, "两"), 0,
                           [](bool ok, int32_t value) {
                             if (PlayerTradeItemForm) PlayerTradeItemForm->CoinsEntered(ok, value);
                           },
                           this);
}

void LBW_PlayerTradeItemForm::CoinsEntered(bool ok, int32_t value) {
  if (ok) {
    const int64_t amount = std::max<int64_t>(value, 0);
    const auto coins = static_cast<uint32_t>(Role ? Role->EntertainmentCoins : 0);
    if (coins < amount) Notice("你没这么多娱乐币喔!");
    else if (MsgSender) MsgSender->SendTradeCoins(static_cast<uint32_t>(amount));
  }
  ModalAgain();
}

void LBW_PlayerTradeItemForm::Draw(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  for (const TPoint& box : player_trade_form::kNumberBoxes)
    CachePicDB->DrawPicture(NumberBoxPicture, ctx.Target, Left + box.X, Top + box.Y, 1);
  if (PlayerTradeHandle && !PlayerTradeHandle->Status.empty())
    DrawWidgetText(ctx.Target, 0, Left + 58, Top + 366, PlayerTradeHandle->Status, player_trade_form::kStatusColour, 0,
                   true, player_trade_form::kStatusWidth);
}

void LBW_PlayerTradeItemForm::Paint(const TPaintContext& ctx) {
  using namespace player_trade_form;
  if (!Visible) return;
  Draw(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  Bag.Paint(ctx);
  for (LBW_PlayerTradeItemImage* cell : OwnCells)
    if (cell) cell->Paint(ctx);
  for (LBW_PlayerTradeItemImage* cell : PartnerCells)
    if (cell) cell->Paint(ctx);
  for (Tqo_GrBasic* button : std::initializer_list<Tqo_GrBasic*>{CloseBox, ConfirmButton, WithdrawButton, MoneyButton,
                                                                 PointsButton, CoinsButton})
    if (button) button->Paint(ctx);
  const auto text = [&](int32_t x, int32_t y, const std::string& s, uint16_t colour, uint16_t back, bool keyed) {
    DrawWidgetText(ctx.Target, 0, Left + x, Top + y, s, colour, back, keyed);
  };
  const auto number = [&](int32_t x, int32_t y, uint64_t value) {
    text(x, y, std::to_string(value), kNumberColour, 0, true);
  };
  const LBW_PlayerTradeHandle* trade = PlayerTradeHandle;
  if (trade) {
    text(295, 58, FilterName(trade->OwnName), kNameColour, kNameBack, false);
    text(404, 58, FilterName(trade->PartnerName), kNameColour, kNameBack, false);
    number(295, 334, trade->OwnOfferMoney);
    number(420, 334, trade->PartnerOfferMoney);
  }
  number(58, 88, Role ? Role->Money : 0);
  number(kNumberBoxes[0].X + 6, kNumberBoxes[0].Y + 5, OwnPoints);
  number(kNumberBoxes[1].X + 6, kNumberBoxes[1].Y + 5, PartnerPoints);
  number(kNumberBoxes[2].X + 6, kNumberBoxes[2].Y + 5, OwnCoins);
  number(kNumberBoxes[3].X + 6, kNumberBoxes[3].Y + 5, PartnerCoins);
}

bool PlayerTradeTakesServerNumbers() {
  if (!GameSet || GameSet->Option(Tqo_GameSet::kSafeTradeSwitch) == 0) return false;
  return !Dru_StudyWugon && !Dru_DrillWugon && !Zil_Store_Form && !Zil_ComChooseForm2;
}

#include "windows/housing/Tmek_InPutForm.h"

#include <vector>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "media/CharacterSet.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "text/GbBig5Order.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/WidgetRoutines.h"
#include "windows/commands/CompanionWindows.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/social/Tqo_PlayerManager.h"

Tmek_InPutForm* mek_InPutForm = nullptr;

namespace housing_input {

using W = Tmek_InPutForm;

constexpr uint8_t kRenter = 0, kAuthorize = 2, kRent = 3, kSignboard = 4, kStallPrice = 5, kUsePrice = 6,
                  kBuyer = 7, kSalePrice = 8;
constexpr uint8_t kMenuAuthorize = 0, kMenuUnauthorize = 1, kMenuFurniture = 3;
constexpr uint8_t kListAuthorize = 1, kListWithdraw = 2;
constexpr uint8_t kNoSignboard = 6;
constexpr int32_t kBedKinds[] = {7, 8};
constexpr int32_t kGameBoardKind = 22;

const TTextStyle kEntryStyle{.MaxBytes = static_cast<int32_t>(W::kMaxEntryBytes), .TextColour = W::kEntryColour,
                             .BackColour = 0};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Editor, .Picture = {"yes003"}, .Bounds = {18, 45, 140, 32}, .Slot = ChildSlot<&W::Editor>,
     .Event = Call<&W::Confirm>, .Style = &kEntryStyle},
    {.Kind = TChildKind::Button, .Picture = {"flw002s", "flw002"}, .Bounds = {30, 89, 48, 20},
     .Slot = ChildSlot<&W::OkButton>, .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"flw003s", "flw003"}, .Bounds = {112, 89, 48, 20},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Close>},
};

// The entry as it goes out: BIG5 in the simplified setting.
std::string Outgoing(const std::string& text) { return GbToBig5Text(text, IsSimplifiedChinese(false)); }

// The id of the player named `name` (ASCII letters in any case); false when
// the directory holds nobody of that name.
bool PlayerIdOfName(const std::string& name, int32_t& id) {
  if (!PlayerManager) return false;
  const Tqo_Player* player = PlayerManager->PlayerAt(PlayerManager->IndexOfName(name));
  if (!player) return false;
  id = player->Id;
  return true;
}

// Splits at every comma; empty pieces stay, nothing is trimmed.
std::vector<std::string> SplitNames(const std::string& text) {
  std::vector<std::string> names;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    names.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return names;
    start = comma + 1;
  }
}

bool IsBed(int32_t kind) {
  for (int32_t bed : kBedKinds)
    if (kind == bed) return true;
  return false;
}

}  // namespace housing_input

Tmek_InPutForm::Tmek_InPutForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorder);
  BackPicture = UiPicture("add004");
  BuildChildren(this, housing_input::kChildren);
}

void Tmek_InPutForm::Show() { ShowModalWindow(this, Editor); }

void Tmek_InPutForm::CloseWindow() {
  WithdrawWindow(this);
  if (mek_InPutForm == this) FreeGlobalLater(mek_InPutForm);
}

void Tmek_InPutForm::Close() {
  using namespace housing_input;
  if (mek_homeHandle && mek_homeHandle->InputPurpose == kSignboard && Editor->Text.empty()) {
    const uint8_t kind = ChosenSignboardKind();
    if (kind < kNoSignboard && MsgSender) MsgSender->SendSignboard(kind + 1, std::string());
  }
  CloseWindow();
}

// A price entry that is not a non-empty digit string within 32 bits: the
// editor is emptied and the window stays.
bool Tmek_InPutForm::ReadPrice(int32_t& price) {
  if (DigitsToInt32(Editor->Text, price)) return true;
  Editor->Clear();
  Notice("请输入正确数字");
  return false;
}

void Tmek_InPutForm::ReopenAs(uint8_t purpose) {
  CloseWindow();
  mek_homeHandle->InputPurpose = purpose;
  ShowHousingInput();
}

void Tmek_InPutForm::Confirm() {
  using namespace housing_input;
  if (!mek_homeHandle) return CloseWindow();
  Tmek_homeHandle& home = *mek_homeHandle;
  const std::string text = Editor->Text;
  int32_t value = 0;
  switch (home.InputPurpose) {
    case kRenter:
      if (!PlayerIdOfName(text, value)) {
        CloseWindow();
        return Notice("查无此人或此人不在线上");
      }
      home.RenterId = value;
      return ReopenAs(kRent);
    case kAuthorize:
      return ConfirmAuthorization();
    case kRent:
      if (!ReadPrice(value)) return;
      home.RentPrice = value;
      if (MsgSender) MsgSender->SendRentOffer(home.RenterId, home.RentPrice);
      return CloseWindow();
    case kSignboard: {
      if (text.size() > kMaxSignboardBytes) return Notice("输入错误 最多8个中文字");
      const uint8_t kind = ChosenSignboardKind();
      CloseWindow();
      if (!MsgSender) return;
      if (kind < kNoSignboard) return MsgSender->SendSignboard(kind + 1, Outgoing(text));
      if (kind == kNoSignboard) return MsgSender->SendSignboard(0, std::string());
      return WriteErrorLog("housing input: signboard kind " + std::to_string(kind) + " is none of 0..6, nothing sent");
    }
    case kStallPrice:
      if (!ReadPrice(value)) return;
      if (home.GoodsCount >= kMaxStallGoods) return Notice("贩卖摊已经超重 无法再放置东西");
      if (value > kMaxStallPrice) {
        Notice("贩卖摊单一物品最多卖6百万");
        return CloseWindow();
      }
      if (MsgSender)
        MsgSender->SendStallItemPut(home.GoodsCount + 1, static_cast<uint16_t>(home.ChosenItemId),
                                    static_cast<uint16_t>(home.ChosenSecondWord), home.ChosenFlag, value);
      return CloseWindow();
    case kUsePrice:
      if (!ReadPrice(value)) return;
      if (MsgSender && IsBed(home.BuildingKind)) MsgSender->SendBedUsePrice(value);
      else if (MsgSender && home.BuildingKind == kGameBoardKind) MsgSender->SendBoardUsePrice(value);
      home.ChosenFurnishing = 0;
      return CloseWindow();
    case kBuyer:
      if (!PlayerIdOfName(text, value)) {
        CloseWindow();
        return Notice("查无此人或此人不在线上");
      }
      home.BuyerId = value;
      if (Tmek_homeHandle::IsOwnId(value)) {
        CloseWindow();
        return Notice("输入错误 不能卖地给自己");
      }
      return ReopenAs(kSalePrice);
    case kSalePrice:
      if (!ReadPrice(value)) return;
      home.SalePrice = value;
      if (MsgSender) MsgSender->SendPlotSaleOffer(home.SelectedStreet, home.SelectedPlot, home.BuyerId, home.SalePrice);
      return CloseWindow();
    default:
      WriteErrorLog("housing input: purpose " + std::to_string(home.InputPurpose) + " has no entry, the window closes");
      return CloseWindow();
  }
}

void Tmek_InPutForm::ConfirmAuthorization() {
  using namespace housing_input;
  Tmek_homeHandle& home = *mek_homeHandle;
  switch (home.MenuKind) {
    case kMenuAuthorize:
    case kMenuUnauthorize: {
      const std::string name = Outgoing(Editor->Text);
      CloseWindow();
      if (!MsgSender) return;
      if (home.MenuKind == kMenuAuthorize) MsgSender->SendAuthorizeName(name);
      else MsgSender->SendUnauthorizeName(name);
      return;
    }
    case kMenuFurniture: {
      if (home.NameListAction != kListAuthorize && home.NameListAction != kListWithdraw) return;
      Editor->SetText(Outgoing(Editor->Text));
      if (Editor->Text.empty()) return;
      const std::vector<std::string> names = SplitNames(Editor->Text);
      const bool withdraw = home.NameListAction == kListWithdraw;
      const uint8_t slot = home.ChosenFurnishing;
      CloseWindow();
      if (MsgSender) MsgSender->SendFurnitureAuthorize(withdraw, slot, names);
      return;
    }
    default:
      return;
  }
}

Tmek_InPutForm::TPrompt Tmek_InPutForm::Prompt() const {
  using namespace housing_input;
  if (!mek_homeHandle) return {};
  const Tmek_homeHandle& home = *mek_homeHandle;
  switch (home.InputPurpose) {
    case kRenter: return {"请输入租贷人姓名", 33, 192};
    case kAuthorize: {
      const bool furniture = home.MenuKind == kMenuFurniture;
      const bool authorize = home.MenuKind == kMenuAuthorize || (furniture && home.NameListAction == kListAuthorize);
      const bool withdraw = home.MenuKind == kMenuUnauthorize || (furniture && home.NameListAction == kListWithdraw);
      if (authorize) return {"请输入被授权人姓名", 27, 216};
      if (withdraw) return {"请输入取消被授权人姓名", 11, 264};
      return {};
    }
    case kRent: return {"请输入欲租贷价钱", 40, 192};
    case kSignboard: return {"请输入招牌名称", 40, 168};
    case kStallPrice: return {"请输入欲卖出价钱", 40, 192};
    case kUsePrice: return {"请设定使用价钱", 40, 168};
    case kBuyer: return {"请输入买家姓名", 33, 168};
    case kSalePrice: return {"请输入欲售出价钱", 33, 192};
    default: return {};
  }
}

void Tmek_InPutForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(BackPicture, ctx.Target, Left, Top, 1);
  const TPrompt prompt = Prompt();
  if (!ChineseText || prompt.Text.empty()) return;
  ChineseText->DrawText(Left + prompt.X, Top + kPromptY, 1, ctx.Target, prompt.Text, kLineHeight, prompt.Wrap, 0,
                        kPromptColour, 0);
}

void Tmek_InPutForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  PaintWindow(ctx);
}

void ShowHousingInput() {
  if (!mek_InPutForm) CreateGlobalWindow(mek_InPutForm, "mek_InPutForm", false);
  mek_InPutForm->Show();
}

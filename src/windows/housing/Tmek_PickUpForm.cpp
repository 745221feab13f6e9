#include "windows/housing/Tmek_PickUpForm.h"

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "text/HomeTables.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/WidgetRoutines.h"
#include "windows/commands/CompanionWindows.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/housing/HousingWindowHooks.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/role/Tqo_Role.h"

Tmek_PickUpForm* mek_PickUpForm = nullptr;

namespace housing_menu {

using W = Tmek_PickUpForm;

constexpr uint8_t kAuthorise = 0, kWithdraw = 1, kSignboard = 2, kFurnishing = 3, kHouseTax = 4, kEmptyPlot = 5;
constexpr uint16_t kTaxItem = 63063;   // pays a year's house tax at once
constexpr uint16_t kHouseItem = 40840;  // the deed of a house (second word: its map)
constexpr int32_t kYearMonths = 12;
constexpr int32_t kTitleLineHeight = 12, kLineHeight = 16, kByteWidth = 12;
constexpr int32_t kHitLeft = 18;
constexpr int32_t kUsableBag = 3;

// Kinds 2 and 3 have the long parchment.
const TChildDecl kLongChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"flw003s", "flw003"}, .Bounds = {90, 198, 48, 20},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Close>},
};
const TChildDecl kShortChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"flw003s", "flw003"}, .Bounds = {80, 156, 48, 20},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Close>},
};

const std::vector<std::string>& FixedLines(uint8_t kind) {
  static const std::vector<std::string> kLines[] = {
      {"1. 授权给组织所有人", "2. 输入被授权人姓名", "3. 查看授权名单"},
      {"1. 取消授权给组织所有人", "2. 输入取消被授权人姓名", "3. 取消全部授权人(不含组织)", "4. 查看授权名单"},
      {"1. 门派招牌", "2. 武器店招牌", "3. 杂货店招牌", "4. 防具店招牌", "5. 木工所招牌", "6. 食堂招牌",
       "7. 不放置招牌"},
      {"1. 输入被授权人姓名", "2. 输入取消被授权人姓名", "3. 授权给组织所有人", "4. 取消授权给组织所有人",
       "5. 取消全部授权人使用", "6. 查看授权名单"},
      {},
      {"1. 我要卖掉此空地给系统", "2. 我要在此空地建造房子", "3. 我要缴纳此空地税", "4. 我要卖掉此空地给他人"},
  };
  static const std::vector<std::string> kNone;
  return kind < std::size(kLines) ? kLines[kind] : kNone;
}

uint8_t Kind() { return mek_homeHandle ? mek_homeHandle->MenuKind : kAuthorise; }
int64_t CarriedMoney() { return Role ? static_cast<int64_t>(Role->Money) : 0; }
bool LongLook(uint8_t kind) { return kind == kSignboard || kind == kFurnishing; }

// The house class the tax request names, by style.
int32_t HouseClass(uint8_t style) {
  switch (style) {
    case 3: case 4: case 5: case 6: case 9: case 10: case 11: return 2;
    case 1: case 2: case 7: case 8: return 3;
    case 14: case 15: case 16: case 19: case 20: return 4;
    case 12: case 13: case 17: case 18: return 5;
    default: return 1;
  }
}

int32_t HouseTax(uint8_t style) {
  return style >= 1 && style <= kHomeStyleCount ? HomeStyleTable[style - 1u].houseTax : 0;
}

// The street and door of a house map of the two house ranges; false for
// any other number.
bool HouseOfMap(uint16_t map, int32_t& street, int32_t& door) {
  const bool village = map >= 23001 && map <= 23999, town = map >= 24001 && map <= 24999;
  if (!village && !town) return false;
  street = (village ? 21000 : 22000) + (map % 1000) / 100;
  door = (map % 100 + 1) / 2;
  return true;
}

// A house deed of the bag names the house of this record.
bool CarriesHouseItem(const Rmek_EmptySpace& record) {
  if (!Role) return false;
  const Tqo_Role::TBag& bag = Role->Bags[kUsableBag];
  for (int32_t i = 0; i < bag.Length && i < static_cast<int32_t>(bag.Slots.size()); ++i) {
    const TBagSlot& slot = bag.Slots[static_cast<size_t>(i)];
    int32_t street = 0, door = 0;
    if (slot.ItemId != kHouseItem || !HouseOfMap(static_cast<uint16_t>(slot.Extra), street, door)) continue;
    if (street == record.street && door == record.plotNumber) return true;
  }
  return false;
}

void OpenInput(uint8_t purpose) {
  if (mek_homeHandle) mek_homeHandle->InputPurpose = purpose;
  HousingWindowHooks.ShowInputDialog();
}

}  // namespace housing_menu

Tmek_PickUpForm::Tmek_PickUpForm() {
  using namespace housing_menu;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorder);
  CreatedKind = Kind();
  if (LongLook(CreatedKind)) {
    BackPicture = UiPicture("add002");
    BuildChildren(this, kLongChildren);
  } else {
    BackPicture = UiPicture("add003");
    BuildChildren(this, kShortChildren);
  }
}

void Tmek_PickUpForm::ShowModal() { ShowModalWindow(this); }

void Tmek_PickUpForm::Close() {
  if (CommandForm) CommandForm->HomeFlag = 0;
  WithdrawWindow(this);
  if (mek_PickUpForm == this) FreeGlobalLater(mek_PickUpForm);
}

std::string Tmek_PickUpForm::Title() const {
  static constexpr const char* kTitles[] = {"请选择授权方式",         "请选择取消授权方式", "请选择想放置的招牌",
                                            "请选择家俱授权使用方式", "请点选欲缴纳房税之房子", "请点选要如何处理此空地"};
  const uint8_t kind = housing_menu::Kind();
  return kind < std::size(kTitles) ? kTitles[kind] : std::string();
}

std::vector<Tmek_PickUpForm::TLine> Tmek_PickUpForm::Lines() const {
  using namespace housing_menu;
  const uint8_t kind = Kind();
  const bool wide = kind == kAuthorise || kind == kHouseTax || kind == kEmptyPlot;
  const int32_t x = wide ? 18 : 10;
  const int32_t top = kind == kWithdraw ? 42 : 45;
  const int32_t step = LongLook(kind) ? 23 : 25;
  auto place = [&](int32_t i, std::string text) {
    const int32_t bytes = static_cast<int32_t>(text.size());
    return TLine{i, x, top + step * i, kByteWidth * bytes, 61 + step * i, std::move(text)};
  };
  std::vector<TLine> lines;
  if (kind != kHouseTax) {
    const std::vector<std::string>& texts = FixedLines(kind);
    for (size_t i = 0; i < texts.size(); ++i) lines.push_back(place(static_cast<int32_t>(i), texts[i]));
    return lines;
  }
  if (!mek_homeHandle) return lines;
  const int32_t count = std::min<int32_t>(OwnPlotCount, Tmek_homeHandle::kOwnPlotCount);
  for (int32_t i = 0; i < count; ++i) {
    const Rmek_EmptySpace& record = mek_homeHandle->OwnPlots[static_cast<size_t>(i)];
    if (record.houseStyle == 0) continue;
    if (const Rmek_EmptySpace* plot = FindBuiltInPlot(record.street, record.plotNumber))
      lines.push_back(place(i, plot->plotName));
  }
  return lines;
}

int32_t Tmek_PickUpForm::LineAt(int32_t x, int32_t y) const {
  for (const TLine& line : Lines())
    if (x >= housing_menu::kHitLeft && x <= line.HitRight && y >= line.Y && y <= line.HitBottom) return line.Index;
  return -1;
}

void Tmek_PickUpForm::Choose(int32_t index) {
  using namespace housing_menu;
  if (!mek_homeHandle) return Close();
  Tmek_homeHandle& home = *mek_homeHandle;
  const uint8_t kind = home.MenuKind;
  // Only the furnishing menu closes on a press beside its lines.
  if (index < 0) {
    if (kind == kFurnishing) Close();
    return;
  }
  switch (kind) {
    case kAuthorise:
      if (index == 0) {
        Close();
        const uint16_t map = SceneCtrl ? SceneCtrl->MapNumber : 0;
        if (map % 2 == 0) return Notice("2楼无法授权给组织");
        if (!Role || Role->OrgId() == 0) return Notice("你并无任何组织 无法使用此指令");
        if (MsgSender) MsgSender->SendAuthorizeOrganization();
      } else if (index == 1) {
        OpenInput(2);
        Close();
      } else if (index == 2) {
        if (MsgSender) MsgSender->SendAuthorizeListRequest();
        Close();
      }
      return;
    case kWithdraw:
      if (index == 0) {
        Close();
        if (MsgSender) MsgSender->SendUnauthorizeOrganization();
      } else if (index == 1) {
        OpenInput(2);
        Close();
      } else if (index == 2) {
        Close();
        if (MsgSender) MsgSender->SendUnauthorizeAll();
      } else if (index == 3) {
        if (MsgSender) MsgSender->SendAuthorizeListRequest();
        Close();
      }
      return;
    case kSignboard: {
      if (index > 6) return;
      SetChosenSignboardKind(static_cast<uint8_t>(index));
      home.InputPurpose = 4;
      Close();
      if (index < 6) return OpenInput(4);
      if (MsgSender) MsgSender->SendSignboard(0, std::string());
      return;
    }
    case kFurnishing: {
      const int32_t slot = home.ChosenFurnishing;
      if (index == 0 || index == 1) {
        home.NameListAction = static_cast<uint8_t>(index + 1);
        OpenInput(2);
      } else if (MsgSender) {
        if (index == 2) MsgSender->SendFurnitureAuthorize(0x09, slot, 1);
        else if (index == 3) MsgSender->SendFurnitureAuthorize(0x09, slot, 2);
        else if (index == 4) MsgSender->SendFurnitureAuthorize(0x0D, slot, -1);
        else if (index == 5) MsgSender->SendFurnitureAuthorize(0x0A, slot, -1);
      }
      return Close();
    }
    case kHouseTax: {
      if (index >= static_cast<int32_t>(Tmek_homeHandle::kOwnPlotCount)) return;
      const Rmek_EmptySpace& record = home.OwnPlots[static_cast<size_t>(index)];
      const int64_t tax = HouseTax(record.houseStyle);
      const bool byItem = CommandForm && CommandForm->HomeFlag != 0;
      HouseItemFound = byItem && CarriesHouseItem(record) ? 1 : 0;
      const int32_t houseClass = HouseClass(record.houseStyle);
      const uint16_t groundFloor = static_cast<uint16_t>(record.groundFloorMap);
      const int32_t taxItemSlot = Role ? Role->FindBagItemIndex(kTaxItem) : -1;
      if (byItem && taxItemSlot >= 0) {
        if (kYearMonths * tax > CarriedMoney()) Notice("你的金钱不足, 缴税失败");
        else if (!HouseItemFound) Notice("房贷尚未缴完前 不用缴税");
        else {
          Role->UseBagItem(kUsableBag, taxItemSlot, 0);
          if (MsgSender) MsgSender->SendHouseTax(kHouseItem, groundFloor, houseClass);
        }
      } else if (CarriedMoney() > tax) {
        if (MsgSender) MsgSender->SendHouseTax(kHouseItem, groundFloor, houseClass);
      } else {
        Notice("你的金钱不足, 缴税失败");
      }
      return Close();
    }
    case kEmptyPlot:
      if (index == 0) {
        if (OKCancelForm)
          OKCancelForm->AskYesNo(0, "你确定要卖掉此空地吗?", [](bool yes, int32_t) {
            if (yes && mek_homeHandle && MsgSender)
              MsgSender->SendSellPlotToSystem(mek_homeHandle->SelectedStreet, mek_homeHandle->SelectedPlot);
          }, nullptr);
        Close();
      } else if (index == 1) {
        home.OpenHouseBuilding();
        Close();
      } else if (index == 2) {
        const int32_t n = home.SelectedTable;
        if (n < 1 || n > kBuiltInPlotCount) {
          WriteErrorLog("housing menu: no plot is selected (table number " + std::to_string(n) + "), no land tax");
        } else {
          const int64_t landTax = EmptySpaceTable()[static_cast<size_t>(n - 1)].landTax;
          if (landTax < 0 || landTax <= CarriedMoney()) {
            if (MsgSender) MsgSender->SendLandTax(home.SelectedStreet, home.SelectedPlot);
          } else {
            Notice("你的金钱不足, 缴税失败");
          }
        }
        Close();
      } else if (index == 3) {
        OpenInput(7);
        Close();
      }
      return;
    default:
      WriteErrorLog("housing menu: kind " + std::to_string(kind) + " has no choices, the menu closes");
      return Close();
  }
}

void Tmek_PickUpForm::MouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  Choose(LineAt(x - Left, y - Top));
}

void Tmek_PickUpForm::Draw(const TPaintContext& ctx) {
  using namespace housing_menu;
  if (CachePicDB) CachePicDB->DrawPicture(BackPicture, ctx.Target, Left, Top, 1);
  if (!ChineseText) return;
  const uint8_t kind = Kind();
  const int32_t titleX = kind == kWithdraw ? 27 : LongLook(kind) ? 21 : 33;
  const int32_t titleWrap = kind == kAuthorise ? 168 : (kind == kWithdraw || kind == kSignboard) ? 216 : 264;
  ChineseText->DrawText(Left + titleX, Top + 20, 1, ctx.Target, Title(), kTitleLineHeight, titleWrap, 0, kTextColour,
                        0);
  const int32_t mx = ctx.MouseX - Left, my = ctx.MouseY - Top;
  for (const TLine& line : Lines()) {
    const bool hot = mx >= kHitLeft && mx <= line.HitRight && my >= line.Y && my <= line.HitBottom;
    ChineseText->DrawText(Left + line.X, Top + line.Y, 1, ctx.Target, line.Text, kLineHeight,
                          kByteWidth * static_cast<int32_t>(line.Text.size()), 0, hot ? kHoverColour : kTextColour, 0);
  }
}

void Tmek_PickUpForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  PaintWindow(ctx);
}

void ShowHousingChoiceMenu() {
  if (!mek_PickUpForm) CreateGlobalWindow(mek_PickUpForm, "mek_PickUpForm", false);
  if (mek_homeHandle && mek_homeHandle->MenuKind == housing_menu::kHouseTax) {
    uint8_t plots = 0, houses = 0;
    for (const Rmek_EmptySpace& r : mek_homeHandle->OwnPlots) {
      if (r.plotNumber != 0) ++plots;
      if (r.houseStyle != 0) ++houses;
    }
    mek_PickUpForm->OwnPlotCount = plots;
    mek_PickUpForm->OwnHouseCount = houses;
  }
  mek_PickUpForm->ShowModal();
}

void FreeHousingChoiceMenu() {
  if (mek_PickUpForm) FreeGlobal(&mek_PickUpForm);
}

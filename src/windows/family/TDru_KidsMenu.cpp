#include "windows/family/TDru_KidsMenu.h"

#include <cmath>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/family/TDru_ChildMenu.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/lists/FillListWindow.h"
#include "world/children/KidsMenuHooks.h"
#include "world/children/TDru_ChildMan.h"
#include "world/children/TDru_ChildManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

TDru_KidsMenu* Dru_KidsMenu = nullptr;

namespace kids_menu {

using W = TDru_KidsMenu;

constexpr const char* kLabels[W::kEntries] = {"小孩状况", "装备物品", "贩卖物品", "练习技能", "放置物品", "更改名字",
                                              "技能列表", "购买物品", "战斗辅助", "保留资源", "取出物品", "更换保姆"};

constexpr const char* kStateRefused = "目前状态，无法使用此指令";
constexpr const char* kWorkHalted = "请先停止小孩做技能状态";
constexpr int32_t kRenameSub = 12, kSkillListSub = 13, kNannySub = 22;
constexpr uint8_t kWorkHaltedState = 7;
constexpr int32_t kTitleX = 112, kTitleY = 37, kTextLineHeight = 20, kTextWidth = 300;

// The child window's page kinds the entries open.
constexpr int32_t kStatusPage = 1, kEquipmentPage = 3, kSellPage = 4, kPutPage = 5, kTakePage = 6, kKeepPage = 7;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {289, 12, 16, 16},
     .Slot = ChildSlot<&W::CloseBox>, .Event = Call<&W::Close>},
};

// The child that walks along, nil when none does.
const TDru_ChildMan* WalkingChild() { return Dru_ChildManager ? Dru_ChildManager->OwnChild : nullptr; }

// The entries a child aboard a ship or coach, or one in the jail, still has.
bool PassesWhileBlocked(int32_t entry) { return entry == 1 || entry == 2 || entry == 6 || entry == 7; }

// The entries whose work needs an idle child.
bool NeedsIdleChild(int32_t entry) {
  return entry == 2 || entry == 3 || entry == 5 || entry == 8 || entry == 11 || entry == 12;
}

bool ChildBlocked(const TDru_ChildMan* child) { return child && (child->ShipId != 0 || child->BoatOwnerId != 0); }

// A page of the child window, while none is open; the equipment, selling
// and taking pages show the bags packed.
void OpenPage(int32_t kind) {
  if (Dru_ChildMenu) return;
  if ((kind == kEquipmentPage || kind == kSellPage || kind == kTakePage) && Dru_ChildManager)
    Dru_ChildManager->PackBags();
  OpenChildMenu(kind);
}

// The button's top-left corner of entry 1-12, in window coordinates.
void ButtonCorner(int32_t entry, int32_t& x, int32_t& y) {
  const int32_t i = (entry - 1) % 6;
  x = entry <= 6 ? W::kFirstColumnX : W::kSecondColumnX;
  y = W::kButtonTop + W::kButtonStep * i;
}

void AskName(TDru_KidsMenu* menu) {
  if (!TextInputForm) return menu->Close();
  TextInputForm->AskText(
      "请输入小孩的名字",
      [menu](bool ok, const std::string& text) {
        if (Dru_KidsMenu == menu) menu->OnNameEntered(ok, text);
      },
      menu);
}

void ArmNannyClick() {
  if (!Cursor) return;
  Cursor->SetKind(W::kNannyCursor);
  Cursor->SetClickHandler([](TPoint) { TDru_KidsMenu::OnNannyClicked(); }, nullptr);
}

}  // namespace kids_menu

std::string TDru_KidsMenu::EntryLabel(int32_t entry) {
  return entry >= 1 && entry <= kEntries ? kids_menu::kLabels[entry - 1] : std::string();
}

TDru_KidsMenu::TDru_KidsMenu() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  FramePicture = UiPicture("lote04");
  HeaderPicture = UiPicture("Life01");
  ButtonPicture = UiPicture("Child01");
  BuildChildren(this, kids_menu::kChildren);
}

void OpenKidsMenu() {
  if (Dru_KidsMenu) return;
  CreateGlobalWindow(Dru_KidsMenu, "Dru_KidsMenu", false);
  Dru_KidsMenu->Open();
}

void TDru_KidsMenu::Open() {
  Labels.clear();
  for (int32_t n = 1; n <= kEntries; ++n) Labels.push_back(EntryLabel(n));
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

int32_t TDru_KidsMenu::EntryAt(int32_t x, int32_t y) const {
  const int32_t wx = x - Left, wy = y - Top;
  for (int32_t entry = 1; entry <= kEntries; ++entry) {
    int32_t bx = 0, by = 0;
    kids_menu::ButtonCorner(entry, bx, by);
    if (wx >= bx && wx <= bx + kButtonWidth && wy >= by && wy <= by + kButtonHeight) return entry;
  }
  return 0;
}

void TDru_KidsMenu::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  if (button != platform::mbLeft) return;
  if (const int32_t entry = EntryAt(x, y); entry != 0) Choose(entry);
}

void TDru_KidsMenu::Choose(int32_t entry) {
  using namespace kids_menu;
  if (entry < 1 || entry > kEntries) return;
  const TDru_ChildMan* child = WalkingChild();
  const bool jailed = SceneCtrl && SceneCtrl->MapNumber == kJailMap;
  if ((ChildBlocked(child) || jailed) && !PassesWhileBlocked(entry)) {
    Notice(kStateRefused);
    return Close();
  }
  const uint8_t activity = child ? child->Activity : 0;
  if (NeedsIdleChild(entry) && activity >= 1 && activity <= kWorkHaltedState) {
    Notice(activity == kWorkHaltedState ? kWorkHalted : kStateRefused);
    return Close();
  }
  if (entry == 6) {
    // The menu waits, hidden, for the name.
    if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
    SetVisible(false);
    return AskName(this);
  }
  Close();
  switch (entry) {
    case 1: OpenPage(kStatusPage); break;
    case 2: OpenPage(kEquipmentPage); break;
    case 3: OpenPage(kSellPage); break;
    case 4: FillListWindow(255, 112, std::string()); break;
    case 5: OpenPage(kPutPage); break;
    case 7:
      if (MsgSender) MsgSender->SendFamilyA4(kSkillListSub, std::string());
      break;
    case 8: FillListWindow(255, 111, std::string()); break;
    case 9: FillListWindow(255, 113, std::string()); break;
    case 10: OpenPage(kKeepPage); break;
    case 11: OpenPage(kTakePage); break;
    case 12: ArmNannyClick(); break;
    default: break;
  }
}

void TDru_KidsMenu::OnNameEntered(bool ok, const std::string& text) {
  if (ok && !text.empty()) {
    if (!StageHooks.CheckChatText(text)) Notice("请输入适当的文字");
    else if (MsgSender) MsgSender->SendFamilyA4(kids_menu::kRenameSub, text);
  }
  Close();
}

void TDru_KidsMenu::OnNannyClicked() {
  const auto* man = MenuHandler ? dynamic_cast<const Tqo_Man*>(MenuHandler->HoverObject) : nullptr;
  const Tqo_Man* own = OwnMan();
  if (!man || !own) return;
  const double dx = static_cast<double>(own->X()) - man->X();
  const double dy = static_cast<double>(own->Y()) - man->Y();
  const auto distance = static_cast<int64_t>(std::trunc(std::sqrt(dx * dx + dy * dy)));
  if (!Role || man->Id != Role->SpouseId || man->Id == 0) return Notice("对方不是你的配偶");
  if (distance > kNannyReach) return Notice("距离太远");
  if (MsgSender) MsgSender->SendFamilyA4(kids_menu::kNannySub, Int32ToBytes(man->Id));
  if (CommandForm) CommandForm->NannyId = man->Id;
}

void TDru_KidsMenu::Close() {
  WithdrawWindow(this);
  if (Dru_KidsMenu == this) FreeGlobalLater(Dru_KidsMenu);
}

std::vector<TDrawnText> TDru_KidsMenu::FrameTexts(int32_t hoverEntry) const {
  using namespace kids_menu;
  std::vector<TDrawnText> texts;
  texts.push_back({Left + kTitleX, Top + kTitleY, kTitle, kTitleColour, 0, kTextLineHeight, kTextWidth});
  for (size_t i = 0; i < Labels.size() && i < static_cast<size_t>(kEntries); ++i) {
    const auto entry = static_cast<int32_t>(i) + 1;
    int32_t bx = 0, by = 0;
    ButtonCorner(entry, bx, by);
    texts.push_back({Left + bx + kLabelDx, Top + by + kLabelDy, Labels[i],
                     entry == hoverEntry ? kHoverColour : kLabelColour, 0, kTextLineHeight, kTextWidth});
  }
  return texts;
}

void TDru_KidsMenu::Draw(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  CachePicDB->DrawPictureRect(FramePicture, ctx.Target, Left, Top, TRect{0, 0, kWidth, 350}, 1);
  CachePicDB->DrawPictureRect(FramePicture, ctx.Target, Left, Top + 350, TRect{0, 399, kWidth, kHeight}, 1);
  CachePicDB->DrawPictureRect(HeaderPicture, ctx.Target, Left + 69, Top + 27, TRect{0, 0, 150, 34}, 1);
  CachePicDB->DrawPictureRect(HeaderPicture, ctx.Target, Left + 219, Top + 27, TRect{300, 0, 323, 34}, 1);
  for (int32_t entry = 1; entry <= kEntries; ++entry) {
    int32_t bx = 0, by = 0;
    kids_menu::ButtonCorner(entry, bx, by);
    CachePicDB->DrawPicture(ButtonPicture, ctx.Target, Left + bx, Top + by, 1);
  }
}

void TDru_KidsMenu::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  if (!kids_menu::WalkingChild()) {
    // The child stopped walking along while the menu was open: nothing
    // here reaches it any more.
    WriteLog("kids menu: no walking child, the menu closes");
    return Close();
  }
  Draw(ctx);
  DrawTexts(ctx.Target, FrameTexts(EntryAt(ctx.MouseX, ctx.MouseY)));
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

void InstallKidsMenuHooks() {
  KidsMenuHooks.Shown.Set([] { return Dru_KidsMenu != nullptr; });
  KidsMenuHooks.Open.Set([] { OpenKidsMenu(); });
  StageLifetime().Record("kids menu hooks", nullptr, [](void*) {
    KidsMenuHooks.Shown.Clear();
    KidsMenuHooks.Open.Clear();
  });
}

#include "windows/social/Tmek_WishWindows.h"

#include "core/Lifetime.h"
#include "media/CharacterSet.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/MapDecorations.h"
#include "scene/WishWindowHooks.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Memo.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

Tmek_ReadWishMsg* mek_ReadWishMsg = nullptr;
Tmek_EditWishMsg* mek_EditWishMsg = nullptr;

namespace wish_windows {

using E = Tmek_EditWishMsg;

constexpr int32_t kWishTextX = 55, kWishTextY = 40, kWishTextWidth = 270, kWishLineHeight = 20;
constexpr uint16_t kWishTextColour = 0xFFF2;
constexpr uint8_t kWishKeyed = 1;
constexpr int kWishPlain = 0;
constexpr int32_t kTitleX = 98, kTitleY = 17, kFirstTitleX = 18, kFirstTitleY = 18;
const char kNoWishNotice[] = "你还没许愿啊";

const TChildDecl kEditWishChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"org007s", "org007"}, .Bounds = {154, 169, 48, 20},
     .Slot = ChildSlot<&E::OkButton>, .Event = Call<&E::Send>},
    {.Bounds = {49, 57, 265, 102}, .Slot = ChildSlot<&E::Memo>, .Create = NewChild<TDru_Memo>},
};

// Takes a shown wish window out of the window manager and frees it once
// its own handler has returned.
template <typename W>
void CloseWishWindow(W*& global, W* window) {
  if (MenuHandler) {
    if (MenuHandler->ModalWindow == window) MenuHandler->SetModal(false, nullptr);
    MenuHandler->RemoveWindow(window);
  }
  if (global == window) FreeGlobalLater(global);
}

void ShowFocusedModal(Tqo_GrBasic* window, Tqo_GrBasic* focus) {
  if (!MenuHandler) return window->SetVisible(true);
  MenuHandler->SetWindowVisible(window, true);
  MenuHandler->SetFocus(focus);
  MenuHandler->SetModal(true, window);
}

}  // namespace wish_windows

// --- Reading window ---------------------------------------------------------

Tmek_ReadWishMsg::Tmek_ReadWishMsg() {
  using namespace wish_windows;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("Beatify");
}

void Tmek_ReadWishMsg::Show(int32_t number) {
  Lantern = number;
  wish_windows::ShowFocusedModal(this, this);
}

void Tmek_ReadWishMsg::Close() { wish_windows::CloseWishWindow(mek_ReadWishMsg, this); }

void Tmek_ReadWishMsg::Draw(const TPaintContext& ctx) {
  using namespace wish_windows;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  const Tmek_WishLight* light = mek_WhishLightHandler ? mek_WhishLightHandler->Lantern(Lantern) : nullptr;
  if (light && ChineseText && !light->WishText.empty())
    ChineseText->DrawText(Left + kWishTextX, Top + kWishTextY, kWishKeyed, ctx.Target, light->WishText, kWishLineHeight,
                          kWishTextWidth, 0, kWishTextColour, kWishPlain);
}

void Tmek_ReadWishMsg::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }

void Tmek_ReadWishMsg::MouseDown(uint8_t, uint8_t, int32_t, int32_t) { Close(); }

// --- Editing window ---------------------------------------------------------

Tmek_EditWishMsg::Tmek_EditWishMsg() {
  using namespace wish_windows;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  const bool simplified = IsSimplifiedChinese(false);
  PictureId = UiPicture(simplified ? "org016s" : "org016");
  titlePicture_ = UiPicture(simplified ? "wish3" : "wish2");
  if (!simplified) secondTitlePicture_ = UiPicture("wish1");
  BuildChildren(this, kEditWishChildren);
  if (Memo) Memo->SetMaxLength(kMaxBytes);
}

void Tmek_EditWishMsg::Show() { wish_windows::ShowFocusedModal(this, Memo ? static_cast<Tqo_GrBasic*>(Memo) : this); }

std::string Tmek_EditWishMsg::WishText() const {
  std::string text;
  if (Memo)
    for (const std::string& line : Memo->Lines) text += line;
  return text;
}

void Tmek_EditWishMsg::Send() {
  using namespace wish_windows;
  const std::string text = WishText();
  if (text.empty()) return Notice(kNoWishNotice);
  const uint8_t lantern = mek_WhishLightHandler ? mek_WhishLightHandler->ChosenLantern : 0;
  if (MsgSender) MsgSender->SendWishText(std::string(1, static_cast<char>(lantern)) + text);
  Close();
}

void Tmek_EditWishMsg::Close() { wish_windows::CloseWishWindow(mek_EditWishMsg, this); }

void Tmek_EditWishMsg::Draw(const TPaintContext& ctx) {
  using namespace wish_windows;
  if (!CachePicDB) return;
  CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  CachePicDB->DrawPicture(secondTitlePicture_, ctx.Target, Left + kFirstTitleX, Top + kFirstTitleY, 1);
  CachePicDB->DrawPicture(titlePicture_, ctx.Target, Left + kTitleX, Top + kTitleY, 1);
}

void Tmek_EditWishMsg::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }

// --- Hooks -------------------------------------------------------------------

void InstallWishWindowHooks() {
  WishWindowHooks.ShowWish.Set([](int32_t number) {
    if (!mek_ReadWishMsg) CreateGlobalWindow(mek_ReadWishMsg, "mek_ReadWishMsg", false);
    mek_ReadWishMsg->Show(number);
  });
  WishWindowHooks.EditWish.Set([](int32_t) {
    if (!mek_EditWishMsg) CreateGlobalWindow(mek_EditWishMsg, "mek_EditWishMsg", false);
    mek_EditWishMsg->Show();
  });
  StageLifetime().Record("wish window hooks", nullptr, [](void*) {
    WishWindowHooks.ShowWish.Clear();
    WishWindowHooks.EditWish.Clear();
  });
}

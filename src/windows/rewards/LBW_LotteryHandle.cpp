#include "windows/rewards/LBW_LotteryHandle.h"

#include <charconv>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/role/Tqo_Role.h"

LBW_LotteryHandle* LotteryEntryWindow = nullptr;

namespace lottery_handle {

using W = LBW_LotteryHandle;

constexpr const char* kNoMoney = "钱不够";
constexpr const char* kOutOfRange = "请于每个栏位输入 0 - 31 的数字";
constexpr const char* kPrompt = "请输入介于0-31数字";

constexpr TTextStyle kFieldStyle{.Caret = "crt007", .MaxBytes = 2, .TextColour = 0xFFE0};
constexpr TTextStyle kPromptStyle{.TextColour = 0xFFE0, .BackColour = 0};

// Rows 0..2 are the fields; Enter in each moves on to the next, the third
// to the first.
const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Editor, .Bounds = {33, 32, 30, 20}, .Slot = ChildSlotAt<&W::Fields, 0>, .Next = 1,
     .Style = &kFieldStyle},
    {.Kind = TChildKind::Editor, .Bounds = {78, 32, 30, 20}, .Slot = ChildSlotAt<&W::Fields, 1>, .Next = 2,
     .Style = &kFieldStyle},
    {.Kind = TChildKind::Editor, .Bounds = {122, 32, 30, 20}, .Slot = ChildSlotAt<&W::Fields, 2>, .Next = 0,
     .Style = &kFieldStyle},
    {.Kind = TChildKind::Button, .Picture = {"flw002s", "flw002"}, .Bounds = {39, 70, 48, 20},
     .Slot = ChildSlot<&W::SendButton>, .Event = Call<&W::SendClick>},
    {.Kind = TChildKind::Button, .Picture = {"flw003s", "flw003"}, .Bounds = {95, 70, 48, 20},
     .Slot = ChildSlot<&W::CloseButton>, .Event = Call<&W::CloseClick>},
    {.Kind = TChildKind::FixedLabel, .Bounds = {20, 55, 200, 15}, .Caption = kPrompt, .Slot = ChildSlot<&W::Prompt>,
     .Style = &kPromptStyle},
};

}  // namespace lottery_handle

LBW_LotteryHandle::LBW_LotteryHandle() {
  using namespace lottery_handle;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  picture_ = UiPicture("flw001");
  BuildChildren(this, kChildren);
}

bool LBW_LotteryHandle::ParseNumber(const std::string& text, int32_t& number) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  if (first == last) return false;
  const std::from_chars_result r = std::from_chars(first, last, number);
  return r.ec == std::errc() && r.ptr == last;
}

void LBW_LotteryHandle::SendClick() {
  using namespace lottery_handle;
  if (!Role || Role->Money < kTicketMoney) {
    Notice(kNoMoney);
    return;
  }
  bool inRange = true;
  for (size_t i = 0; i < Fields.size(); ++i) {
    int32_t n = -1;
    if (!Fields[i] || !ParseNumber(Fields[i]->Text, n)) n = -1;
    Numbers[i] = n;
    inRange = inRange && n >= kLowest && n <= kHighest;
  }
  if (!inRange) {
    Notice(kOutOfRange);
    return;
  }
  if (MsgSender) MsgSender->SendLotteryNumbers(Numbers[0], Numbers[1], Numbers[2]);
  CloseClick();
}

// Runs inside a button's handler: the window leaves the manager at once
// and is freed after the handler.
void LBW_LotteryHandle::CloseClick() {
  WithdrawWindow(this);
  SetVisible(false);
  if (LotteryEntryWindow == this) FreeGlobalLater(LotteryEntryWindow);
}

void LBW_LotteryHandle::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(picture_, ctx.Target, Left, Top, 1);
}

void LBW_LotteryHandle::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  if (MenuHandler) MenuHandler->SetModal(true, this);
  PaintWindow(ctx);
}

void OpenLotteryEntry() {
  CreateGlobalWindow(LotteryEntryWindow, "LotteryEntryWindow", false);
  if (MenuHandler) MenuHandler->SetWindowVisible(LotteryEntryWindow, true);
  else LotteryEntryWindow->SetVisible(true);
  if (MenuHandler && LotteryEntryWindow->Fields[0]) MenuHandler->SetFocus(LotteryEntryWindow->Fields[0]);
}

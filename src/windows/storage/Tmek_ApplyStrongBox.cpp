#include "windows/storage/Tmek_ApplyStrongBox.h"

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "core/SecureText.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"
#include "session/StageStorage.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/storage/StorageLists.h"

Tmek_ApplyStrongBox* ApplyStrongBox = nullptr;

namespace apply_strong_box {

using W = Tmek_ApplyStrongBox;

constexpr uint16_t kPromptColour = 31;
constexpr int32_t kPromptLineHeight = 20;
constexpr int32_t kLargestCount = 255;

const TTextStyle kCodeStyle{.Caret = "crt007", .MaxBytes = W::kCodeBytes, .FontSize = 0, .TextColour = 0xFFE0,
                            .BackColour = 0};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::PasswdEditor, .Picture = {"yes003"}, .Bounds = {43, 71, 152, 24},
     .Slot = ChildSlot<&W::Editor>, .Event = Call<&W::Confirm>, .Style = &kCodeStyle},
    {.Kind = TChildKind::Button, .Picture = {"flw002s", "flw002"}, .Bounds = {40, 110, 56, 24},
     .Slot = ChildSlot<&W::OkButton>, .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"flw003s", "flw003"}, .Bounds = {142, 110, 56, 24},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Close>},
};

struct TPromptPlace {
  int32_t X, Y, Width;
};

TPromptPlace PlaceOf(int32_t mode) {
  switch (mode) {
    case W::kRent: return {12, 14, 210};
    case W::kWithdrawOne:
    case W::kWithdrawNumber: return {22, 36, 210};
    case W::kStopRenting: return {42, 18, 160};
    default: return {0, 0, 0};
  }
}

// The bank record the list's choice names; nullptr for none.
const TBankRecord* ChosenRecord() {
  const int32_t entry = StageStorage.ChosenEntry;
  if (entry < 1 || static_cast<size_t>(entry) > StageStorage.BankRecords.size()) return nullptr;
  return &StageStorage.BankRecords[static_cast<size_t>(entry) - 1];
}

}  // namespace apply_strong_box

Tmek_ApplyStrongBox::Tmek_ApplyStrongBox() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  PictureId = UiPicture("add006");
  BuildChildren(this, apply_strong_box::kChildren);
}

Tmek_ApplyStrongBox::~Tmek_ApplyStrongBox() {
  if (Editor) Editor->Wipe();
}

std::string Tmek_ApplyStrongBox::PromptOf(int32_t mode) {
  switch (mode) {
    case kRent: return "申请保险箱需要300万 月租费1万 每次使用还要收手续费 若要申请请输入暗码";
    case kWithdrawOne:
    case kWithdrawNumber: return "提领物品请输入暗码";
    case kStopRenting: return "不续租保险箱,请输入保险箱暗码";
    default: return "";
  }
}

void Tmek_ApplyStrongBox::Show(int32_t mode) {
  Record("Show", {mode});
  Mode = mode;
  if (Editor) Editor->Wipe();
  if (MenuHandler && Editor) {
    MenuHandler->SetFocus(Editor);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

void Tmek_ApplyStrongBox::SendWithdrawal(const std::string& code) {
  using namespace apply_strong_box;
  const TBankRecord* record = ChosenRecord();
  if (!record) {
    WriteErrorLog("strong box: the chosen withdrawal names no record");
    return;
  }
  int32_t count = 1;
  if (Mode == kWithdrawNumber) {
    count = StageStorage.ChosenCount;
    // One byte carries the number: a larger one would ask for its
    // remainder, so nothing goes out.
    if (count < 1 || count > kLargestCount) {
      WriteErrorLog("strong box: a withdrawal number outside 1..255 is not sent");
      return;
    }
  }
  TRequestWriter w;
  w.Str8(code).UInt16(record->ItemId).UInt16(record->Value).UInt8(record->Flags).UInt8(count);
  std::string payload = w.Bytes();
  if (MsgSender) MsgSender->SendStrongBoxWithdraw(payload);
  WipeText(payload);
  if (Mode == kWithdrawOne) Notice("已成功提领出:" + record->Name);
}

void Tmek_ApplyStrongBox::Confirm() {
  std::string code = Editor ? Editor->Text : std::string();
  switch (Mode) {
    case kRent:
      if (MsgSender) MsgSender->SendStrongBoxRent(code);
      break;
    case kWithdrawOne:
    case kWithdrawNumber:
      SendWithdrawal(code);
      break;
    case kStopRenting:
      if (MsgSender) MsgSender->SendStrongBoxCancel(code);
      break;
    default:
      break;
  }
  WipeText(code);
  Close();
}

// Runs inside the window's own handlers (its buttons and editor): the window
// leaves the manager at once and is freed after the handler.
void Tmek_ApplyStrongBox::Close() {
  if (Editor) Editor->Wipe();
  const bool backToList = Mode == kWithdrawOne;
  WithdrawWindow(this);
  if (ApplyStrongBox == this) FreeGlobalLater(ApplyStrongBox);
  if (backToList) ReturnToStorageList();
}

// The background, then the prompt of the mode.
void Tmek_ApplyStrongBox::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  const apply_strong_box::TPromptPlace at = apply_strong_box::PlaceOf(Mode);
  if (ChineseText && at.Width > 0)
    ChineseText->DrawText(Left + at.X, Top + at.Y, 1, ctx.Target, PromptOf(Mode), apply_strong_box::kPromptLineHeight,
                          at.Width, 0, apply_strong_box::kPromptColour, 0);
}

void Tmek_ApplyStrongBox::Paint(const TPaintContext& ctx) {
  if (Visible) PaintWindow(ctx);
}

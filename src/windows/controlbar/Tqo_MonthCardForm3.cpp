#include "windows/controlbar/Tqo_MonthCardForm3.h"

#include "core/IdNumberCheck.h"
#include "core/NetCommon.h"
#include "core/SecureText.h"
#include "core/SmallHelpers.h"
#include "core/TextUtils.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "net/Tqo_Commute.h"
#include "session/TGameSession.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/Tqo_MessageForm.h"

Tqo_MonthCardForm3* MonthCardForm3 = nullptr;

namespace {

using MonthCardForm3W = Tqo_MonthCardForm3;

constexpr int32_t kMonthCardForm3Left = 242, kMonthCardForm3Top = 188, kMonthCardForm3Width = 254, kMonthCardForm3Height = 240;
constexpr size_t kMinNameBytes = 4;
constexpr size_t kNumberBytes = 18;
constexpr int32_t kAdult = 0, kMinor = 8;
constexpr uint16_t kMonthCardForm3TextColour = 0x0841;

const TTextStyle kEntryStyle{.Caret = "crt007", .MaxBytes = 18, .FontSize = 0, .TextColour = 0xFFE0, .BackColour = 0};

const TChildDecl kMonthCardForm3Children[] = {
    {.Kind = TChildKind::Editor, .Picture = {"cwugon26"}, .Bounds = {28, 80, 152, 32},
     .Slot = ChildSlot<&MonthCardForm3W::NameEditor>, .Event = Call<&MonthCardForm3W::FocusNumber>, .Next = 1, .Style = &kEntryStyle},
    {.Kind = TChildKind::PasswdEditor, .Picture = {"cwugon26"}, .Bounds = {28, 134, 152, 32},
     .Slot = ChildSlot<&MonthCardForm3W::NumberEditor>, .Event = Call<&MonthCardForm3W::FocusNumber>, .Next = 0, .Style = &kEntryStyle},
    {.Kind = TChildKind::ModalButton, .Picture = {"m9_002"}, .Bounds = {148, 186, 48, 20},
     .Slot = ChildSlot<&MonthCardForm3W::OkButton>, .Event = Call<&MonthCardForm3W::Submit>},
    {.Kind = TChildKind::Button, .Picture = {"m9_001"}, .Bounds = {35, 186, 48, 20},
     .Slot = ChildSlot<&MonthCardForm3W::ResetButton>, .Event = Call<&MonthCardForm3W::Reset>},
};

void ShowThen(const std::string& text, std::function<void()> then) {
  if (MessageForm) MessageForm->ShowMessageThen(text, std::move(then));
}

}  // namespace

Tqo_MonthCardForm3::Tqo_MonthCardForm3() {
  SetBounds(kMonthCardForm3Left, kMonthCardForm3Top, kMonthCardForm3Width, kMonthCardForm3Height);
  SetBorderWidth(8);
  UseBorderSet3();
  PictureId = UiPicture("add002");
  BuildChildren(this, kMonthCardForm3Children);
}

Tqo_MonthCardForm3::~Tqo_MonthCardForm3() { ClearEntries(); }

void Tqo_MonthCardForm3::ClearEntries() {
  if (NameEditor) {
    WipeText(NameEditor->Text);
    NameEditor->Text.clear();
  }
  if (NumberEditor) NumberEditor->Wipe();
}

void Tqo_MonthCardForm3::FocusNumber() {
  if (MenuHandler && NumberEditor) MenuHandler->SetFocus(NumberEditor);
}

void Tqo_MonthCardForm3::FocusName() {
  if (MenuHandler && NameEditor) MenuHandler->SetFocus(NameEditor);
}

void Tqo_MonthCardForm3::Reset() {
  ClearEntries();
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  FocusName();
  MenuHandler->SetModal(true, this);
}

void Tqo_MonthCardForm3::Close() {
  ClearEntries();
  if (MonthCardForm3 == this) FreeGlobal(&MonthCardForm3);
}

void Tqo_MonthCardForm3::Submit() {
  std::string name = UpperCaseAscii(NameEditor ? NameEditor->Text : std::string());
  std::string number = UpperCaseAscii(NumberEditor ? NumberEditor->Text : std::string());
  const auto refuse = [] {
    ShowThen("您所提供的认证资讯不规范", [] {
      if (MonthCardForm3) MonthCardForm3->Reset();
    });
  };
  int32_t result = 1;
  if (name.size() >= kMinNameBytes && number.size() == kNumberBytes) result = IdNumberCheck(number);
  if (result == kMinor) {
    ShowThen("很抱歉，您属于未成年人，无法继续游戏，游戏即将结束。请您好好学习，天天向上。", [] {
      StageHooks.QuitGame();
    });
  } else if (result != kAdult) {
    refuse();
  } else if (Commute) {
    TNetCommon_Write w;
    w.WriteOpcode(1);
    w.WriteByte(1);
    w.WriteString(RemoveBlanksLower(name));
    w.WriteString(RemoveBlanksLower(number));
    Commute->Send(w.GetData());
  }
  if (result != kAdult) ClearEntries();
  WipeText(name);
  WipeText(number);
}

void Tqo_MonthCardForm3::Draw(const TPaintContext& ctx) {
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    CachePicDB->DrawPictureRect(PictureId, ctx.Target, 480, Top, TRect{180, 0, 260, 240}, 1);
  }
  if (!ChineseText) return;
  ChineseText->DrawTextLarge(Left + 20, Top + 18, 1, ctx.Target, "网络游戏防沉迷登记系统", 18, 280, 0, kMonthCardForm3TextColour, 0);
  ChineseText->DrawText(Left + 60, Top + 46, 1, ctx.Target, "请认真填写以下资料", 18, 180, 0, kMonthCardForm3TextColour, 0);
  ChineseText->DrawText(Left + 14, Top + 70, 1, ctx.Target, "真实姓名:", 18, 192, 0, kMonthCardForm3TextColour, 0);
  ChineseText->DrawText(Left + 14, Top + 124, 1, ctx.Target, "身份证号:", 18, 192, 0, kMonthCardForm3TextColour, 0);
}

void Tqo_MonthCardForm3::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  PaintWindow(ctx);
}

void ShowRealNameRegistration() {
  if (!MonthCardForm3) CreateGlobalWindow(MonthCardForm3, "MonthCardForm3", false);
  MonthCardForm3->SetVisible(true);
  MonthCardForm3->Reset();
}

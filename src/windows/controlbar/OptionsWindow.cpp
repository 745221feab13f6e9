#include "windows/controlbar/OptionsWindow.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "core/SecureText.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "net/RequestChecks.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "session/Tqo_GameSet.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/services/ServiceWindows.h"
#include "windows/family/TDru_ChildMenu.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/lists/FillListWindow.h"

Tqo_SpecialForm* SpecialForm = nullptr;
std::string DisplayModeText;

namespace {

constexpr const char kFullScreenText[] = "全萤幕模式";
constexpr const char kWindowText[] = "视窗模式";
constexpr const char kModeChangedText[] = "您的显示模式将会在下次执行时变更";
constexpr int32_t kNoByte = -1;
constexpr int32_t kOptionsWindowCellWidth = 96, kOptionsWindowCellHeight = 16;
constexpr int32_t kOptionsWindowLineHeight = 18, kOptionsWindowWrap = 128;
constexpr uint16_t kOptionsWindowHoverBack = 0x07E0, kHoverText = 0x001F;
constexpr uint16_t kOptionsWindowOnText = 0x0841, kOptionsWindowOffText = 0xF800;
constexpr int32_t kReversedCell = 30;

struct TCell {
  int32_t OptionByte;  // kNoByte: the display mode
  const char* Off;
  const char* On;
};

// By cell - 1.
constexpr TCell kCellTable[Tqo_SpecialForm::kCells] = {
    {60, "切磋叫战 关", "切磋叫战 开"}, {61, "接受参战 关", "接受参战 开"}, {62, "加入组织 关", "加入组织 开"},
    {63, "加入队伍 关", "加入队伍 开"}, {64, "显示人名 关", "显示人名 开"}, {65, "尸体漂浮 关", "尸体漂浮 开"},
    {66, "情感指令 关", "情感指令 开"}, {67, "安全交易 关", "安全交易 开"}, {68, "技能称号 关", "技能称号 开"},
    {69, "战斗快捷 关", "战斗快捷 开"}, {70, "建立默契 关", "建立默契 开"}, {71, "武功光影 关", "武功光影 开"},
    {72, "显示天灯 关", "显示天灯 开"}, {73, "组织合并 关", "组织合并 开"}, {74, "Q 宝交易 关", "Q 宝交易 开"},
    {75, "战斗门技 关", "战斗门技 开"}, {76, "Q 宝邮件 关", "Q 宝邮件 开"}, {77, "点人密频 关", "点人密频 开"},
    {78, "Q 宝观摩 关", "Q 宝观摩 开"}, {79, "师徒关系 关", "师徒关系 开"}, {80, "自动连线 关", "自动连线 开"},
    {81, "NPC 特技 关", "NPC 特技 开"}, {kNoByte, kWindowText, kFullScreenText}, {84, "自动天书 关", "自动天书 开"},
    {85, "脚夫合成 关", "脚夫合成 开"}, {86, "原料筛选 关", "原料筛选 开"}, {83, "讯息开关 关", "讯息开关 开"},
    {87, "门派并派 关", "门派并派 开"}, {88, "损血显示 关", "损血显示 开"}, {89, "人物置中 开", "人物置中 关"},
    {90, "损益效果 字", "损益效果 图"}, {91, "总坛光影 关", "总坛光影 开"},
};

// The state message: (code, cell, sent reversed), in the order sent.
struct TState {
  uint8_t Code;
  int32_t Cell;
  bool Reversed;
};
constexpr TState kStates[] = {{7, 1, false},   {6, 2, false},   {3, 3, false},   {4, 4, false},
                              {8, 9, false},   {10, 16, false}, {11, 17, false}, {12, 19, false},
                              {13, 20, false}, {14, 22, true},  {15, 25, false}, {16, 8, false}};

// Option byte 60 is the options' switch 1.
uint8_t& OptionByte(int32_t number) { return GameSet->OptionSwitches[static_cast<size_t>(number - 60)]; }

const TChildDecl kOptionsWindowChildren[] = {
    {.Kind = TChildKind::ModalButton, .Picture = {"yes001"}, .Bounds = {60, 350, 48, 20},
     .Slot = ChildSlot<&Tqo_SpecialForm::OkButton>, .Event = Call<&Tqo_SpecialForm::Apply>},
    {.Kind = TChildKind::ModalButton, .Picture = {"yes002"}, .Bounds = {170, 350, 48, 20},
     .Slot = ChildSlot<&Tqo_SpecialForm::CancelButton>},
};

}  // namespace

std::string ScramblePassword(std::string text) {
  for (char& c : text) c = static_cast<char>(static_cast<uint8_t>(c) ^ kReloginPasswordKey);
  return text;
}

Tqo_SpecialForm::Tqo_SpecialForm() {
  SetBounds(280, 50, 300, 400);
  SetBorderWidth(8);
  UseBorderSet3();
  PictureId = UiPicture("ash004");
  BuildChildren(this, kOptionsWindowChildren);
}

void Tqo_SpecialForm::Show() {
  LoadValues();
  if (MenuHandler) {
    MenuHandler->SetFocus(OkButton);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

void Tqo_SpecialForm::LoadValues() {
  for (int32_t cell = 1; cell <= kCells; ++cell) {
    const int32_t number = kCellTable[cell - 1].OptionByte;
    if (number != kNoByte && GameSet) Values[static_cast<size_t>(cell - 1)] = OptionByte(number) ? 1 : 0;
  }
  DisplayModeText = FullScreen ? kFullScreenText : kWindowText;
  Values[kDisplayCell - 1] = FullScreen ? 1 : 0;
}

void Tqo_SpecialForm::SaveValues() {
  if (GameSet)
    for (int32_t cell = 1; cell <= kCells; ++cell)
      if (const int32_t number = kCellTable[cell - 1].OptionByte; number != kNoByte)
        OptionByte(number) = Values[static_cast<size_t>(cell - 1)];
  if (Session) Session->ReloginRecord.AutoRelogin = Values[kReloginCell - 1];
}

void Tqo_SpecialForm::Apply() {
  // The server's values: 1 on, 2 off.
  std::vector<TByteSetting> states;
  for (const TState& s : kStates) {
    const bool on = Values[static_cast<size_t>(s.Cell - 1)] != 0;
    states.push_back({s.Code, on != s.Reversed ? 1 : 2});
  }
  SaveValues();
  if (MsgSender) MsgSender->SendStates(states);
  const bool wantFull = DisplayModeText == kFullScreenText;
  if (wantFull != (FullScreen != 0)) {
    Notice(kModeChangedText);
    FullScreen = wantFull ? 1 : 0;
  }
}

int32_t Tqo_SpecialForm::CellAt(int32_t x, int32_t y) const {
  const int64_t rx = int64_t{x} - Left, ry = int64_t{y} - Top;
  for (int32_t cell = 1; cell <= kCells; ++cell) {
    const int32_t row = (cell - 1) / 2, column = (cell - 1) % 2;
    const int64_t left = 20 + 110 * column, top = 25 + 20 * row;
    if (rx >= left && rx < left + kOptionsWindowCellWidth && ry >= top && ry < top + kOptionsWindowCellHeight) return cell;
  }
  return 0;
}

void Tqo_SpecialForm::ToggleCell(int32_t cell) {
  if (cell < 1 || cell > kCells) return;
  uint8_t& value = Values[static_cast<size_t>(cell - 1)];
  value = value ? 0 : 1;
  if (cell == kReloginCell && value && TextInputForm) {
    TextInputForm->AskText(
        "请输入密码",
        [](bool ok, const std::string& text) {
          if (SpecialForm) SpecialForm->OnPasswordEntered(ok, text);
        },
        this);
    // Focusing shows the dialog with all its children: the text editor is
    // hidden after.
    if (MenuHandler) MenuHandler->SetFocus(TextInputForm->MaskedEditor);
    TextInputForm->MaskedEditor->SetVisible(true);
    TextInputForm->Editor->SetVisible(false);
  }
  // Switching the raw-material filter on opens the child window on its
  // filter page, unless the window is already there.
  if (cell == kMaterialFilterCell && value && !Dru_ChildMenu) OpenChildMenu(TDru_ChildMenu::kMaterialFilterPage);
  if (cell == kDisplayCell) DisplayModeText = DisplayModeText == kFullScreenText ? kWindowText : kFullScreenText;
}

void Tqo_SpecialForm::OnPasswordEntered(bool ok, const std::string& text) {
  if (ok) {
    std::string upper = text;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper.size() > kReloginPasswordChars) upper.resize(kReloginPasswordChars);
    // Scrambled in its own buffer, which is zeroed after the copy: no clear
    // or scrambled copy of the password stays in freed memory.
    upper = ScramblePassword(std::move(upper));
    if (Session) {
      TReloginRecord& record = Session->ReloginRecord;
      std::fill(record.Password.begin(), record.Password.end(), '\0');
      std::copy(upper.begin(), upper.end(), record.Password.begin());
      record.PasswordLength = static_cast<uint8_t>(upper.size());
    }
    WipeText(upper);
    FillListWindow(255, 108, "");
  } else {
    Values[kReloginCell - 1] = 0;
  }
  if (TextInputForm) {
    TextInputForm->Editor->SetVisible(true);
    TextInputForm->MaskedEditor->SetVisible(false);
    TextInputForm->MaskedEditor->Wipe();
  }
}

void Tqo_SpecialForm::Draw(const TPaintContext& ctx) {
  Tqo_Form::Draw(ctx);
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (!ChineseText) return;
  const int32_t hovered = CellAt(ctx.MouseX, ctx.MouseY);
  for (int32_t cell = 1; cell <= kCells; ++cell) {
    const bool on = Values[static_cast<size_t>(cell - 1)] != 0;
    const TCell& c = kCellTable[cell - 1];
    const char* label = cell == kDisplayCell ? DisplayModeText.c_str() : on ? c.On : c.Off;
    // Cell 30 shows "开" for the value 0: its colour follows the label.
    const bool showsOn = cell == kReversedCell ? !on : on;
    const uint16_t text = cell == hovered ? kHoverText : showsOn ? kOptionsWindowOnText : kOptionsWindowOffText;
    const uint16_t back = cell == hovered ? kOptionsWindowHoverBack : 0;
    const int32_t row = (cell - 1) / 2, column = (cell - 1) % 2;
    ChineseText->DrawText(Left + 40 + 120 * column, Top + 25 + 20 * row, 1, ctx.Target, label, kOptionsWindowLineHeight, kOptionsWindowWrap,
                          back, text, 0);
  }
}

void Tqo_SpecialForm::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }

void Tqo_SpecialForm::MouseDown(uint8_t, uint8_t, int32_t x, int32_t y) { ToggleCell(CellAt(x, y)); }

#include "windows/events/TDru_Bonus.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/role/Tqo_Role.h"

TDru_Bonus* Dru_Bonus = nullptr;

namespace bonus_dialog {

using W = TDru_Bonus;

constexpr int32_t kLineStep = 18;
constexpr uint16_t kBonusTextColour = 31, kBonusHotColour = 2016, kBonusHotSecond = 0xF800, kBonusTitleColour = 2113,
                   kBonusValueColour = 0xF800;
constexpr size_t kCodeBytes = 10, kPhraseBytes = 20, kAccountBytes = 10, kPrefixBytes = 2;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {170, 10, 16, 16},
     .Slot = ChildSlot<&W::CloseBox>, .Event = Call<&W::Close>},
};

// A row's hit rectangle by mode (relative to the window) and its text's
// wrap width.
struct TRowGeometry {
  int32_t X1, Y1, X2, Y2, Step, Wrap;
};

TRowGeometry GeometryOf(uint8_t mode) {
  switch (mode) {
    case 1: return {50, 50, 146, 66, 30, 96};
    case 2: return {14, 20, 142, 36, 60, 200};
    case 4: return {25, 25, 250, 41, 25, 208};
    case 5: case 6: case 7: return {30, 80, 250, 96, 40, 232};
    default: return {0, 0, 0, 0, 0, 0};
  }
}

const std::vector<std::string>& PrizeRows(uint8_t mode) {
  static const std::vector<std::string> k5{"无敌落跑鞋1 + 克晕丸1", "铁甲丸10 + 狂暴丹10 + 蛇胆1", "霹雳弹1 + 迷宫记录仪1",
                                           "霹雳腰包1"};
  static const std::vector<std::string> k6{"避晕药一瓶", "勇闯侠客岛-求救信号弹一枚+飞影马一匹", "葵花宝典-霹雳腰包"};
  static const std::vector<std::string> k7{"腊八粥", "雪□玉蟾丸", "头极明符"};
  return mode == 5 ? k5 : mode == 6 ? k6 : k7;
}

void Text(const TPaintContext& ctx, const W& w, int32_t x, int32_t y, const std::string& text, int32_t wrap,
          uint16_t colour, uint16_t second = 0) {
  if (!ChineseText) return;
  ChineseText->DrawText(w.Left + x, w.Top + y, 1, ctx.Target, text, kLineStep, wrap, second, colour, 0);
}

}  // namespace bonus_dialog

TDru_Bonus::TDru_Bonus() {
  Layout(300, 200, 196, 144, "add004", 170, 10);
  BuildChildren(this, bonus_dialog::kChildren);
}

void TDru_Bonus::Layout(int32_t left, int32_t top, int32_t width, int32_t height, const char* background,
                        int32_t closeX, int32_t closeY) {
  SetBounds(left, top, width, height);
  Background = UiPicture(background);
  if (CloseBox) CloseBox->SetBounds(closeX, closeY, 16, 16);
}

void TDru_Bonus::Open(int32_t mode, const std::string& payload) {
  Mode = static_cast<uint8_t>(mode);
  Rows.clear();
  switch (Mode) {
    case 1:
      Layout(300, 200, 196, 144, "add004", 170, 10);
      Rows = {"填介绍人资料", "兑换回馈红利"};
      break;
    case 2:
      Layout(300, 100, 254, 240, "ash002", 230, 10);
      Rows = {"A.回馈红利 3 点", "B.回馈红利 5 点", "C.回馈红利 10 点"};
      break;
    case 3:
      Layout(300, 10, 196, 144, "add004", 170, 10);
      Code = payload.substr(0, std::min(payload.size(), bonus_dialog::kCodeBytes));
      Phrase = payload.size() > bonus_dialog::kCodeBytes
                   ? payload.substr(bonus_dialog::kCodeBytes, bonus_dialog::kPhraseBytes)
                   : std::string();
      break;
    case 4:
      Layout(300, 200, 196, 144, "add004", 170, 10);
      OpenItemMenu(payload);
      break;
    case 5: case 6: case 7:
      Layout(300, 110, 295, 326, "cwugon2", 258, 21);
      Rows = bonus_dialog::PrizeRows(Mode);
      break;
    default: break;
  }
  ShowModalWindow(this);
}

void TDru_Bonus::Close() {
  Rows.clear();
  WithdrawWindow(this);
  if (Dru_Bonus == this) FreeGlobalLater(Dru_Bonus);
}

void TDru_Bonus::Hide() {
  if (MenuHandler) {
    MenuHandler->SetModal(false, this);
    if (MenuHandler->HasWindow(this)) return MenuHandler->SetWindowVisible(this, false);
  }
  SetVisible(false);
}

void TDru_Bonus::ModalAgain() { ShowModalWindow(this); }

void TDru_Bonus::RunRow() {
  switch (Mode) {
    case 1:
      if (Row == 1) {
        Notice("活动已结束");
        Close();
      } else if (Row == 2) {
        // This dialog goes first, so the new one is the global that stays.
        Close();
        OpenBonusDialog(2);
      }
      return;
    case 2: {
      if (Row < 1 || Row > 3) return;
      static const char* const kLetters[] = {" A ", " B ", " C "};
      Hide();
      // The two characters after the letter are BIG5 bytes, sent as they are.
      const std::string question = std::string("你已确定选择兑换") + kLetters[Row - 1] + "\xBF\xEF\xB6\xB5";
      if (OKCancelForm)
        OKCancelForm->AskYesNo(0, question, [this](bool ok, int32_t) { ExchangeAnswered(ok); }, this);
      return;
    }
    case 4: return RunItemRow();
    case 5: case 6: case 7: {
      if (Row < 1 || Row > static_cast<int32_t>(Rows.size())) return;
      const std::string question =
          "确定要换『" + Rows[static_cast<size_t>(Row - 1)] + "_" + "(一经按下「确认」后,恕无法退换宝物)";
      if (OKCancelForm)
        OKCancelForm->AskYesNo(0, question, [this](bool ok, int32_t) { PrizeChoiceAnswered(ok); }, this);
      return;
    }
    default: return;
  }
}

void TDru_Bonus::ExchangeAnswered(bool ok) {
  if (ok && MsgSender) MsgSender->SendMarriage(std::string("\x11", 1) + static_cast<char>(Row));
  Close();
}

void TDru_Bonus::PrizeChoiceAnswered(bool ok) {
  if (!ok) return ModalAgain();
  const int32_t sub = Mode == 5 ? 100 : Mode == 6 ? 101 : 102;
  const int32_t choice = Mode == 6 ? Row + 2 : Row;
  if (MsgSender) MsgSender->SendFamily98(sub, std::string(1, static_cast<char>(choice)));
  Close();
}

bool TDru_Bonus::IsAllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void TDru_Bonus::AskIntroducerAccount() {
  if (!TextInputForm) return;
  TextInputForm->AskText("请输入介绍人游戏帐号(※请填完整十码)",
                         [this](bool ok, const std::string& text) { IntroducerAccountEntered(ok, text); }, this);
  if (TextInputForm->Editor) TextInputForm->Editor->SetText(IntroducerPrefix());
}

void TDru_Bonus::AskIntroducerName() {
  if (!TextInputForm) return;
  TextInputForm->AskText("请输入介绍人游戏中「名称」",
                         [this](bool ok, const std::string& text) { IntroducerNameEntered(ok, text); }, this);
}

void TDru_Bonus::IntroducerAccountEntered(bool ok, const std::string& text) {
  using namespace bonus_dialog;
  if (ok) {
    if (text.size() != kAccountBytes) {
      Notice("请填完整十码");
    } else {
      std::string prefix = text.substr(0, kPrefixBytes);
      for (char& c : prefix)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      const std::string digits = text.substr(kPrefixBytes);
      const bool known = prefix == "HK" || prefix == "TD" || prefix == "SH" || prefix == "SC" || prefix == "JF";
      if (!IsAllDigits(digits) || !known) {
        Notice("请正确输入帐号");
      } else {
        const uint32_t number = static_cast<uint32_t>(std::stoul(digits));
        if (static_cast<int64_t>(number) == OwnRoleId()) Notice("介绍人不能是自己");
        else if (MsgSender) MsgSender->SendIntroducerAccount(number);
      }
    }
  }
  Close();
}

void TDru_Bonus::IntroducerNameEntered(bool ok, const std::string& text) {
  if (!OKCancelForm) return Close();
  if (ok) {
    OKCancelForm->AskYesNoText(text, "确定推荐「" + text + "」？",
                               [this](bool yes, const std::string& name) { RecommendAnswered(yes, name); }, this);
  } else {
    OKCancelForm->AskYesNo(0, "确定放弃推荐「介绍人」？", [this](bool yes, int32_t) { GiveUpAnswered(yes); }, this);
  }
}

void TDru_Bonus::RecommendAnswered(bool ok, const std::string& name) {
  if (!ok) return AskIntroducerName();
  if (MsgSender) MsgSender->SendIntroducerName(name);
  Close();
}

void TDru_Bonus::GiveUpAnswered(bool ok) {
  if (!ok) return AskIntroducerName();
  Close();
}

int32_t TDru_Bonus::RowAt(int32_t x, int32_t y) const {
  const bonus_dialog::TRowGeometry g = bonus_dialog::GeometryOf(Mode);
  if (g.Step == 0) return 0;
  const int32_t wx = x - Left, wy = y - Top;
  for (size_t i = 0; i < Rows.size(); ++i) {
    const int32_t d = g.Step * static_cast<int32_t>(i);
    if (wx >= g.X1 && wx <= g.X2 && wy >= g.Y1 + d && wy <= g.Y2 + d) return static_cast<int32_t>(i) + 1;
  }
  return 0;
}

void TDru_Bonus::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  const int32_t row = RowAt(x, y);
  if (row == 0) return;
  Row = row;
  RunRow();
}

void TDru_Bonus::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(Background, ctx.Target, Left, Top, 1);
}

void TDru_Bonus::Paint(const TPaintContext& ctx) {
  using namespace bonus_dialog;
  if (!Visible) return;
  Draw(ctx);
  if (Mode == 2) {
    Text(ctx, *this, 30, 40, "《3支替身娃娃+100点数》", 200, kBonusTextColour);
    Text(ctx, *this, 30, 100, "《8支替身娃娃+200点数》", 200, kBonusTextColour);
    Text(ctx, *this, 30, 160, "《16支替身娃娃+450点数+马车回数卷20回乙张+脱胎换骨丹抽奖卷乙张》", 200, kBonusTextColour);
  } else if (Mode == 3) {
    Text(ctx, *this, 15, 50, "报到代码：", 150, kBonusTextColour);
    Text(ctx, *this, 15, 80, "通关密语：", 200, kBonusTextColour);
    Text(ctx, *this, 95, 50, Code, 150, kBonusValueColour);
    Text(ctx, *this, 95, 80, Phrase, 200, kBonusValueColour);
  } else if (Mode >= 5) {
    Text(ctx, *this, 74, 40, "请选择要兑换的宝物", 232, kBonusTitleColour);
  }
  const TRowGeometry g = GeometryOf(Mode);
  const int32_t hot = RowAt(ctx.MouseX, ctx.MouseY);
  for (size_t i = 0; i < Rows.size() && g.Step != 0; ++i) {
    const int32_t y = g.Y1 + g.Step * static_cast<int32_t>(i);
    const bool over = hot == static_cast<int32_t>(i) + 1;
    const uint16_t colour = over ? kBonusHotColour : kBonusTextColour, second = over ? kBonusHotSecond : 0;
    if (Mode >= 5) {
      Text(ctx, *this, 30, y, std::to_string(i + 1) + ".", 16, colour, second);
      Text(ctx, *this, 46, y, Rows[i], g.Wrap, colour, second);
    } else {
      Text(ctx, *this, g.X1, y, Rows[i], g.Wrap, colour, second);
    }
  }
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  Tqo_Form::Paint(ctx);
}

void OpenBonusDialog(int32_t mode, const std::string& payload) {
  if (Dru_Bonus) return;
  CreateGlobalWindow(Dru_Bonus, "Dru_Bonus", false)->Open(mode, payload);
}

void AskIntroducer(bool byName) {
  if (Dru_Bonus) return;
  TDru_Bonus* dialog = CreateGlobalWindow(Dru_Bonus, "Dru_Bonus", false);
  dialog->Mode = 1;
  dialog->SetVisible(false);
  if (byName) dialog->AskIntroducerName();
  else dialog->AskIntroducerAccount();
}

std::string IntroducerPrefix() {
  if (!ProgramSettings) return "GN";
  if (ProgramSettings->EditionFlag) return "TD";
  if (ProgramSettings->EditionFlag2) return "JF";
  if (ProgramSettings->EditionFlag3) return "SC";
  if (ProgramSettings->EditionFlag4) return "HK";
  return "GN";
}

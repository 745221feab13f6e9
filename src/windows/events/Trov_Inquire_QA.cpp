#include "windows/events/Trov_Inquire_QA.h"

#include <cstring>

#include "core/Lifetime.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "net/Tqo_Commute.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/events/Trov_QA_Exchange.h"

Trov_Inquire_QA* Inquire_QA = nullptr;

namespace inquire_qa {

using W = Trov_Inquire_QA;

constexpr const char* kTitle = "积分查询及奖品兑换";
constexpr const char* kLines[2] = {"1.「 查询答对题数与积分 」", "2.「 积分兑换奖品 」"};
constexpr uint16_t kLitText = 0x001F, kLitBack = 0x07E0, kPlainText = 0x0841;
constexpr int32_t kLineX = 18, kLineY = 45, kLinePitch = 25, kLineBottom = 61, kClickAbove = 3, kBytePixels = 12;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {223, 5, 16, 16},
     .Slot = ChildSlot<&W::CloseBox>, .Event = Call<&W::Close>},
};

int32_t Bytes(std::string_view text) { return static_cast<int32_t>(text.size()); }

}  // namespace inquire_qa

Trov_Inquire_QA::Trov_Inquire_QA() {
  BuildChildren(this, inquire_qa::kChildren);
  if (CloseBox) CloseBox->HidesOwner = false;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorder);
  FramePicture = UiPicture("ash002");
  BuildScoreLines();
  if (Commute) Commute->Send(std::string{'\x31', '\x0A'});
}

void Trov_Inquire_QA::BuildScoreLines() {
  ScoreLines[0] = "目前累计答对题数：" + std::to_string(RightAnswers) + "题";
  ScoreLines[1] = "目前累计积分：" + std::to_string(Points) + "分";
}

int32_t Trov_Inquire_QA::MenuLineAt(int32_t x, int32_t y, bool hover) const {
  using namespace inquire_qa;
  for (int32_t i = 0; i < 2; ++i) {
    // The right edge is Left + 12 x bytes, as the line's lit area.
    const int32_t top = Top + kLineY + kLinePitch * i - (hover ? 0 : kClickAbove);
    const int32_t bottom = Top + kLineBottom + kLinePitch * i;
    const int32_t right = Left + kBytePixels * Bytes(kLines[i]);
    if (x >= Left + kLineX && x < right && y >= top && y < bottom) return i;
  }
  return -1;
}

void Trov_Inquire_QA::Draw(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  // The frame shortened to its top 100 rows and bottom 10.
  CachePicDB->DrawPictureRect(FramePicture, ctx.Target, Left, Top, TRect{0, 0, Width, 100}, 1);
  CachePicDB->DrawPictureRect(FramePicture, ctx.Target, Left, Top + 100, TRect{0, 230, Width, 240}, 1);
}

void Trov_Inquire_QA::Paint(const TPaintContext& ctx) {
  using namespace inquire_qa;
  if (!Visible) return;
  Draw(ctx);
  KeepModal();
  if (ChineseText) {
    if (ScoreMode) {
      BuildScoreLines();
      for (int32_t i = 0; i < 2; ++i)
        ChineseText->DrawText(Left + kLineX, Top + kLineY + kLinePitch * i, 0, ctx.Target, ScoreLines[i], 16,
                              kBytePixels * Bytes(ScoreLines[i]), kLitBack, kLitText, 0);
    } else {
      ChineseText->DrawTextLarge(Left + 55, Top + 20, 1, ctx.Target, kTitle, 12, 216, 0, kLitText, 0);
      const int32_t lit = MenuLineAt(ctx.MouseX, ctx.MouseY, true);
      for (int32_t i = 0; i < 2; ++i) {
        const int32_t y = Top + kLineY + kLinePitch * i, width = kBytePixels * Bytes(kLines[i]);
        if (i == lit) ChineseText->DrawText(Left + kLineX, y, 0, ctx.Target, kLines[i], 16, width, kLitBack, kLitText, 0);
        else ChineseText->DrawText(Left + kLineX, y, 1, ctx.Target, kLines[i], 16, width, 0, kPlainText, 0);
      }
    }
  }
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  Tqo_Form::Paint(ctx);
}

void Trov_Inquire_QA::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  if (ScoreMode) return;
  const int32_t line = MenuLineAt(x, y, false);
  if (line == 0) {
    ScoreMode = 1;
    return;
  }
  if (line != 1 || QA_Exchange) return;
  CreateGlobalWindow(QA_Exchange, "QA_Exchange", true);
  QA_Exchange->SetScore(RightAnswers, Points);
  Close();
}

void Trov_Inquire_QA::KeepModal() {
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void Trov_Inquire_QA::Close() {
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, this);
  WithdrawWindow(this);
  if (Inquire_QA == this) FreeGlobalLater(Inquire_QA);
}

void OpenInquireQA() {
  if (Inquire_QA) return;
  CreateGlobalWindow(Inquire_QA, "Inquire_QA", true);
  Inquire_QA->KeepModal();
}

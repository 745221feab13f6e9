#include "windows/events/TRov_ReadBeatifyCard.h"

#include <array>

#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

TRov_ReadBeatifyCard* ReadBeatifyCard = nullptr;

namespace read_beatify_card {

using C = TRov_ReadBeatifyCard;

const std::array<std::array<const char*, C::kLines>, C::kCards> kCardTexts = {{
    {"很高兴能与您在Veskar中结下缘分", "愿您在新的一年中", "", "学业进步 身体健康", "", "", ""},
    {"新的一年又将到来", "是否许下了对自己未来的期许", "要好好期勉自己要努力过日子", "精彩过生活喔！", "",
     "愿您永远平安快乐", ""},
    {"又是一年的最后", "这也意谓著新的一年又要到来了", "很高兴能在Veskar中", "与您共同迎接崭新的一年", "",
     "祝福您心想事成 事事顺利！", ""},
    {"虽然常常与您在Veskar中相见", "但还是想要对您说", "玩游戏之外", "也要多关心一下身边的家人和朋友喔!", "",
     "愿您在未来的每一天", "事事都如意 样样都顺心"},
    {"时光飞逝 岁月如梭", "新的一年又将到来了", "别忘了打个电话或发个mail", "给你关心的人，告诉他们你很好",
     "也要他们保重自己喔！", "", "祝福您 平安幸福快乐顺心"},
    {"时光匆匆 又到了一年的开始", "快快为自己许下心愿 订下目标吧!", "", "在此先祝福您", "新年行大运 发大财", "",
     ""},
}};

constexpr const char* kSignature = "Ombrevale敬贺";

}  // namespace read_beatify_card

TRov_ReadBeatifyCard::TRov_ReadBeatifyCard() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  Card = ProgramRandom(kCards) + 1;
  BackgroundPicture = UiPicture("Beatify");
}

void TRov_ReadBeatifyCard::Show() {
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

// Runs inside the window's own press: it leaves the manager at once and is
// freed after the handler.
void TRov_ReadBeatifyCard::Close() {
  WithdrawWindow(this);
  if (ReadBeatifyCard == this) FreeGlobalLater(ReadBeatifyCard);
}

std::string TRov_ReadBeatifyCard::CardLine(int32_t card, int32_t line) {
  if (card < 1 || card > kCards || line < 1 || line > kLines) return {};
  return read_beatify_card::kCardTexts[static_cast<size_t>(card - 1)][static_cast<size_t>(line - 1)];
}

std::vector<TRov_ReadBeatifyCard::TCardLine> TRov_ReadBeatifyCard::ShownLines() const {
  std::vector<TCardLine> lines;
  for (int32_t i = 1; i <= kLines; ++i) {
    std::string text = CardLine(Card, i);
    if (!text.empty()) lines.push_back({kFirstLineY + kLineStep * i, std::move(text)});
  }
  return lines;
}

void TRov_ReadBeatifyCard::MouseDown(uint8_t, uint8_t, int32_t, int32_t) { Close(); }

void TRov_ReadBeatifyCard::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(BackgroundPicture, ctx.Target, Left, Top, 1);
  if (!ChineseText) return;
  for (const TCardLine& line : ShownLines())
    ChineseText->DrawText(Left + kLineX, Top + line.Y, 1, ctx.Target, line.Text, kLineHeight, kLineWrap, 0,
                          kTextColour, 0);
  ChineseText->DrawText(Left + kSignatureX, Top + kSignatureY, 1, ctx.Target, read_beatify_card::kSignature,
                        kLineHeight, kSignatureWrap, 0, kTextColour, 0);
}

void TRov_ReadBeatifyCard::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }

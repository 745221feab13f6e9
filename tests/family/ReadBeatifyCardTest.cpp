// The greeting card window: the card drawn at random, its lines and their
// places, the signature, modal while shown, and a click that closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "platform/Input.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/events/TRov_ReadBeatifyCard.h"

namespace read_card_test {

using C = TRov_ReadBeatifyCard;

class ReadCard : public command_test::CommandWorld {
 protected:
  ~ReadCard() override { SetProgramRandomHook(nullptr); }
  // The card window made with the random source answering `draw`.
  static C& Make(int32_t draw) {
    SetProgramRandomHook([draw](int32_t range) {
      EXPECT_EQ(range, C::kCards);
      return draw;
    });
    CreateGlobalWindow(ReadBeatifyCard, "ReadBeatifyCard", false);
    ReadBeatifyCard->Show();
    return *ReadBeatifyCard;
  }
};

TEST_F(ReadCard, TheCardIsDrawnAtRandomAndShownModal) {
  for (int32_t draw = 0; draw < C::kCards; ++draw) {
    C& card = Make(draw);
    EXPECT_EQ(card.Card, draw + 1);
    EXPECT_TRUE(card.Visible);
    EXPECT_EQ(MenuHandler->ModalWindow, &card);
    EXPECT_EQ(card.Left, 250);
    EXPECT_EQ(card.Top, 140);
    EXPECT_EQ(card.Width, 376);
    EXPECT_EQ(card.Height, 251);
    EXPECT_FALSE(card.ShownLines().empty());
    FreeGlobal(&ReadBeatifyCard);
  }
}

TEST_F(ReadCard, CardOneShowsThreeLinesWithTheEmptyLineLeftOut) {
  C& card = Make(0);
  const std::vector<C::TCardLine> lines = card.ShownLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].Y, 40);
  EXPECT_EQ(lines[0].Text, "很高兴能与您在Veskar中结下缘分");
  EXPECT_EQ(lines[1].Y, 62);
  EXPECT_EQ(lines[1].Text, "愿您在新的一年中");
  EXPECT_EQ(lines[2].Y, 106);
  EXPECT_EQ(lines[2].Text, "学业进步 身体健康");
  // Drawn: text on the first line's place, nothing on the third's, the
  // signature at (230, 200).
  Frame();
  EXPECT_GT(LitPixels(C::kLeft + C::kLineX, C::kTop + 40, 200, 14), 0);
  EXPECT_EQ(LitPixels(C::kLeft + C::kLineX, C::kTop + 86, 300, 14), 0);
  EXPECT_GT(LitPixels(C::kLeft + C::kSignatureX, C::kTop + C::kSignatureY, 120, 14), 0);
}

TEST_F(ReadCard, EveryCardHasSevenLinesOfWhichTheEmptyDrawNothing) {
  const size_t shown[] = {3, 5, 5, 6, 6, 4};
  for (int32_t card = 1; card <= C::kCards; ++card) {
    size_t filled = 0;
    for (int32_t line = 1; line <= C::kLines; ++line) filled += C::CardLine(card, line).empty() ? 0 : 1;
    EXPECT_EQ(filled, shown[card - 1]) << card;
  }
  EXPECT_EQ(C::CardLine(4, 7), "事事都如意 样样都顺心");
  EXPECT_EQ(C::CardLine(0, 1), "");
  EXPECT_EQ(C::CardLine(7, 1), "");
  EXPECT_EQ(C::CardLine(1, 8), "");
}

TEST_F(ReadCard, AClickAnywhereOnTheCardClosesIt) {
  C& card = Make(2);
  MoveTo(C::kLeft + 300, C::kTop + 240);
  Frame();
  MenuHandler->MouseDown(platform::mbLeft, 0, C::kLeft + 300, C::kTop + 240);
  EXPECT_EQ(ReadBeatifyCard, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_FALSE(MenuHandler->HasWindow(&card));
  Frame();  // freed with the deferred work
}

}  // namespace read_card_test

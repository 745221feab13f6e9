// The news board (its queue, steps, standing text, where its line stands
// and the server's news message) and the wish lanterns' editing and
// reading windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowWorlds.h"
#include "core/Lifetime.h"
#include "core/TextTicker.h"
#include "scene/MapDecorations.h"
#include "scene/WishWindowHooks.h"
#include "session/TNoteLog.h"
#include "testkit/LittleEndian.h"
#include "support/ScreenInput.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Memo.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/chat/Tmek_ImportantMes.h"
#include "windows/social/Tmek_WishWindows.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/chat/Tqo_NoteForm2.h"

namespace news_and_wishes {

using testkit::Byte;

class NewsBoardTest : public window_test::NpcWindowWorld {
 protected:
  NewsBoardTest() {
    CreateGlobalWindow(mek_ImportantMes, "mek_ImportantMes", true, 0);
    CreateGlobalWindow(NoteForm2, "NoteForm2", true);
  }
  Tmek_ImportantMes& Board() { return *mek_ImportantMes; }
};

TEST_F(NewsBoardTest, ANewsTextQueuesBehindTheRunningOneAndNeverEntersInsideTheBoard) {
  Board().AddNews("0123456789", 0);
  ASSERT_EQ(Board().Lines.size(), 1u);
  EXPECT_EQ(Board().Lines[0].Lead, 29) << "into an empty queue: at the right end";
  EXPECT_EQ(Board().LastStep, Now());
  Board().Position = 29 + 10 - 5;  // five bytes from its end
  Board().AddNews("next", 2);
  EXPECT_EQ(Board().Lines[1].Lead, 24);
  EXPECT_EQ(Board().Lines[1].Colour, 2);
  Board().Position = 0;
  Board().AddNews("far", 0);
  EXPECT_EQ(Board().Lines[2].Lead, 6);
}

TEST_F(NewsBoardTest, DoubleByteAndSingleByteLinesBothMoveSixteenPixelsInHalfASecond) {
  struct Case {
    const char* text;
    int32_t cellsPerSecond;
  } cases[] = {{"\xD0\xC2\xCE\xC5\xCA\xC2\xBC\xFE", 2}, {"news", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Board().Lines.clear();
    Board().AddNews(c.text, 0);
    Board().Position = Board().Lines[0].Lead;  // the blanks have run out
    Board().LastStep = Now();
    int32_t stepsSeen = 0;
    // 26 frames of 20 ms: the first frame past 500 ms (steps wait for more
    // than their time).
    for (int frame = 0; frame < 26; ++frame) {
      Advance(20);
      const int32_t before = Board().Position;
      Board().Scroll(nullptr);
      stepsSeen += Board().Position != before;
    }
    EXPECT_EQ(Board().Position - Board().Lines[0].Lead, c.cellsPerSecond) << "two cells, 16 pixels";
    EXPECT_EQ(stepsSeen, c.text[0] == 'n' ? 2 : 1);
  }
}

TEST_F(NewsBoardTest, TheLastNewsRunsAgainWhenTheQueueRunsOut) {
  Board().StandingText = "\xBD\xF1\xC8\xD5\xD0\xC2\xCE\xC5";
  Board().AddNews(Board().StandingText, 0);
  // The text scrolls off and leaves the queue; the next frame queues the
  // standing text again and does nothing else.
  Board().Position = Board().Lines[0].Lead + 7;
  Board().LastStep = Now();
  Advance(501);
  Board().Scroll(nullptr);
  EXPECT_TRUE(Board().Lines.empty());
  Board().Scroll(nullptr);
  ASSERT_EQ(Board().Lines.size(), 1u);
  EXPECT_EQ(Board().Lines[0].Text, Board().StandingText);
  EXPECT_EQ(Board().Position, 0);
}

TEST_F(NewsBoardTest, TheLineStandsAboveTheSmallLogOrAtTheBottomByTheLogsStep) {
  ASSERT_NE(ControlForm, nullptr);
  ControlForm->SmallLogStep = 0;
  EXPECT_EQ(Tmek_ImportantMes::LineTop(), NoteForm2->Top - 22);
  NoteForm2->SetTop(450);
  EXPECT_EQ(Tmek_ImportantMes::LineTop(), 428);
  ControlForm->SmallLogStep = 1;
  EXPECT_EQ(Tmek_ImportantMes::LineTop(), 578);
  ControlForm->SmallLogStep = 2;
  EXPECT_EQ(Tmek_ImportantMes::LineTop(), -1);
}

TEST_F(NewsBoardTest, ClipTextKeepsWholeCharacters) {
  EXPECT_EQ(ClipTickerText("abc", 3), "abc");
  EXPECT_EQ(ClipTickerText("abc", 0), "");
  EXPECT_EQ(ClipTickerText("a\xD0\xC2", 2), "a");
}

class WishWindowsTest : public window_test::NpcWindowWorld {
 protected:
  WishWindowsTest() {
    InstallWishWindowHooks();
    OnMap(2808, 1);
    HandleWishLanternMessage(77, Byte(1));
    TakeQueued();
  }
  ~WishWindowsTest() override { FreeGlobal(&mek_WhishLightHandler); }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const auto& n : NoteLog->SystemMessages) out.push_back(n.Text);
    return out;
  }
  Tmek_EditWishMsg& OpenEditor(uint8_t lantern) {
    HandleWishLanternMessage(76, Byte(lantern));
    EXPECT_NE(mek_EditWishMsg, nullptr);
    return *mek_EditWishMsg;
  }
};

TEST_F(WishWindowsTest, AWishOnThreeLinesGoesOutAsOneTextAndClosesTheEditor) {
  Tmek_EditWishMsg& editor = OpenEditor(7);
  EXPECT_EQ(MenuHandler->ModalWindow, &editor);
  ASSERT_NE(editor.Memo, nullptr);
  editor.Memo->SetText("one\rtwo\rthree");
  ASSERT_EQ(editor.Memo->Lines.size(), 3u);
  editor.Send();
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{"9E 3E 07 6F 6E 65 74 77 6F 74 68 72 65 65"});
  EXPECT_EQ(mek_EditWishMsg, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  RunDeferredFrees();
}

TEST_F(WishWindowsTest, AnEmptyWishIsRefusedAndTheEditorStays) {
  Tmek_EditWishMsg& editor = OpenEditor(3);
  editor.Memo->SetText("\r\r");
  editor.Send();
  EXPECT_TRUE(TakeQueued().empty());
  ASSERT_FALSE(Notices().empty());
  EXPECT_EQ(Notices().back(), "你还没许愿啊");
  EXPECT_EQ(mek_EditWishMsg, &editor);
  EXPECT_EQ(MenuHandler->ModalWindow, &editor);
}

TEST_F(WishWindowsTest, TheReaderShowsTheLanternsWishAndAClickClosesIt) {
  mek_WhishLightHandler->SetWish(77, 5, "\xD0\xED\xD4\xB8");
  WishWindowHooks.ShowWish(5);
  ASSERT_NE(mek_ReadWishMsg, nullptr);
  EXPECT_EQ(mek_ReadWishMsg->Lantern, 5);
  EXPECT_EQ(MenuHandler->ModalWindow, mek_ReadWishMsg);
  testing_support::ClickIn(*mek_ReadWishMsg, 20, 20);
  EXPECT_EQ(mek_ReadWishMsg, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  RunDeferredFrees();
}

}  // namespace news_and_wishes

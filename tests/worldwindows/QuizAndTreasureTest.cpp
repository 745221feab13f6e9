// The timed quiz window in its kinds (the stitching quiz's draw and
// judging, the lantern riddle, the festival quizzes, the countdown), the
// riddle lanterns of map 2808 and the treasure location dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowWorlds.h"
#include "core/Lifetime.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "testkit/LittleEndian.h"
#include "testkit/QuizSamples.h"
#include "support/ScreenInput.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/events/TDru_StitchQA.h"
#include "windows/events/TDru_Treasure.h"
#include "world/events/TDru_GuessLight.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

using namespace character_test;

namespace {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

QuizRecord Record(const std::string& question, const std::string& a1, const std::string& a4 = "D") {
  QuizRecord q;
  q.Question = question;
  q.Answers = {a1, "B", "C", a4};
  return q;
}

std::vector<QuizRecord> PlainRecords(size_t n) {
  std::vector<QuizRecord> out;
  for (size_t i = 1; i <= n; ++i) out.push_back(Record("Q" + std::to_string(i), "right" + std::to_string(i)));
  return out;
}

class QuizTest : public window_test::NpcWindowWorld {
 protected:
  QuizTest() {
    PlayerManager->AddPlayer(kOwnId);
    InstallGuessLanternClick(mapStage.Click());
  }
  ~QuizTest() override { FreeGlobal(&Dru_StitchQA); }

  void WriteQuiz(int32_t kind, const std::vector<QuizRecord>& records) {
    const std::string path = platform::JoinPath(dir.Path(), platform::NormalizePath(QuizFileName(kind)));
    platform::CreateDirectories(path.substr(0, path.rfind('/')));
    ASSERT_TRUE(platform::WriteFileAtomic(path, testkit::EncodeQuizFile(records, QuizFileKey(kind))));
  }
  static std::string Places(const std::vector<uint8_t>& places) { return std::string(places.begin(), places.end()); }
  void Paint() {
    TPaintContext ctx;
    ctx.Target = {pixels.data(), 800, 600, 800};
    Dru_StitchQA->Paint(ctx);
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const auto& n : NoteLog->SystemMessages) out.push_back(n.Text);
    return out;
  }
  void Choose(uint8_t place) { Dru_StitchQA->Selected = static_cast<uint8_t>(place - 1); }
  // The riddle lanterns of map 2808 with their pictures, so a drawn frame
  // finds the one under the mouse.
  void HangLanterns() {
    OnMap(2808, 1);
    window_test::UseLanternPictures(dir.Path());
    CreateGlobal(StageLifetime(), Dru_GuessLightHandler, "Dru_GuessLightHandler");
  }
  // The player's click on the lantern: the view with the lantern left of
  // the riddle window's place, the mouse on its body for a frame (which
  // hovers it), then a press and release there.
  void ClickOn(const TDru_GuessLight& lantern) {
    MapCtrl->ViewLeft = lantern.X - 50;
    MapCtrl->ViewTop = lantern.Y - 150;
    const TPoint at = testing_support::ScreenPointOfMap(lantern.X + 47, lantern.Y + 90);
    window_test::MapPressStage::FrameWithMouseAt(at);
    ASSERT_EQ(MenuHandler->HoverObject, static_cast<const Tqo_HoverObject*>(&lantern));
    window_test::MapPressStage::ClickAt(at);
  }

  std::vector<uint16_t> pixels = std::vector<uint16_t>(800 * 600);
  const std::vector<uint8_t> kPlaces{1, 2, 3, 4, 1, 2, 3, 4, 1, 2};
  window_test::MapPressStage mapStage;
};

}  // namespace

// --- The quiz files ----------------------------------------------------------------------------

TEST_F(QuizTest, AQuizFileReadsBackUnmaskedAndCutToItsRooms) {
  std::vector<QuizRecord> records = PlainRecords(3);
  std::string bytes = testkit::EncodeQuizFile(records, 0x5A);
  EXPECT_EQ(bytes.size(), 4 + 3 * kQuizRecordBytes);
  EXPECT_NE(bytes.substr(5, 2), "Q1") << "the characters are stored masked";
  // A length byte above its room is cut to the room; the next string is
  // still read at its own offset.
  bytes[4 + 101] = static_cast<char>(200);
  const std::vector<QuizRecord> read = DecodeQuizFile(bytes, 0x5A);
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0].Question, "Q1");
  EXPECT_EQ(read[0].Answers[0].size(), kQuizAnswerRoom);
  EXPECT_EQ(read[0].Answers[1], "B");
  EXPECT_EQ(read[2].Answers[0], "right3");
  // A count above the records there are reads the whole ones; a count
  // below 0 none; a file shorter than its count none past its end.
  bytes[0] = 9;
  EXPECT_EQ(DecodeQuizFile(bytes, 0x5A).size(), 3u);
  EXPECT_EQ(DecodeQuizFile(bytes.substr(0, 4 + kQuizRecordBytes + 10), 0x5A).size(), 1u);
  EXPECT_TRUE(DecodeQuizFile(Le32(0xFFFFFFFF) + bytes.substr(4), 0x5A).empty());
  EXPECT_TRUE(DecodeQuizFile("ab", 0x5A).empty());
  // Kinds 6 and 7 share their key; the others differ.
  EXPECT_EQ(QuizFileKey(6), QuizFileKey(7));
  EXPECT_NE(QuizFileKey(1), QuizFileKey(2));
  EXPECT_STREQ(QuizFileName(2), "dat\\lightQAs.dat");
  EXPECT_STREQ(QuizFileName(8), "");
}

// --- The stitching quiz ------------------------------------------------------------------------

TEST_F(QuizTest, TenRightAnswersSendTheTenPlaces) {
  WriteQuiz(1, PlainRecords(60));
  TakeQueued();
  OpenStitchQA(1, Places(kPlaces));
  ASSERT_NE(Dru_StitchQA, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_StitchQA);
  for (size_t i = 0; i < 10; ++i) {
    ASSERT_EQ(Dru_StitchQA->Current, i);
    // The correct answer stands at its place.
    EXPECT_EQ(Dru_StitchQA->Questions[i].Answers[kPlaces[i] - 1u].substr(0, 5), "right");
    Advance(3000);
    Paint();
    Choose(kPlaces[i]);
    Dru_StitchQA->Confirm();
    if (i < 9) {
      EXPECT_EQ(Dru_StitchQA->Selected, TDru_StitchQA::kNoneSelected);
      EXPECT_EQ(Dru_StitchQA->Countdown, 15);
      EXPECT_TRUE(TakeQueued().empty());
    }
  }
  EXPECT_EQ(Dru_StitchQA, nullptr);
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{"94 0E 01 02 03 04 01 02 03 04 01 02"});
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

TEST_F(QuizTest, AWrongAnswerSendsThePlacesSoFarAndAGiveUpTenZeros) {
  WriteQuiz(1, PlainRecords(60));
  TakeQueued();
  OpenStitchQA(1, Places(kPlaces));
  for (size_t i = 0; i < 3; ++i) {
    Choose(kPlaces[i]);
    Dru_StitchQA->Confirm();
  }
  Choose(1);  // question 4's answer is at place 4
  Dru_StitchQA->Confirm();
  EXPECT_EQ(Dru_StitchQA, nullptr);
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{"94 0E 01 02 03 00 00 00 00 00 00 00"});
  // Nothing selected counts as wrong.
  OpenStitchQA(1, Places(kPlaces));
  Dru_StitchQA->Confirm();
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{"94 0E 00 00 00 00 00 00 00 00 00 00"});
  // Give-up after two right answers: ten zeros.
  OpenStitchQA(1, Places(kPlaces));
  Choose(1);
  Dru_StitchQA->Confirm();
  Choose(2);
  Dru_StitchQA->Confirm();
  Dru_StitchQA->GiveUp();
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{"94 0E 00 00 00 00 00 00 00 00 00 00"});
  EXPECT_EQ(Dru_StitchQA, nullptr);
}

// A correct catch-all only at place 4; a fourth-answer catch-all only away
// from place 4, and then shown last.
TEST_F(QuizTest, CatchAllRecordsTakeOnlyTheirPlaces) {
  std::vector<QuizRecord> records;
  for (int i = 0; i < 20; ++i) records.push_back(Record("all" + std::to_string(i), "以上皆是"));
  for (int i = 0; i < 20; ++i) records.push_back(Record("none" + std::to_string(i), "ok" + std::to_string(i), "以上皆非"));
  for (int i = 0; i < 20; ++i) records.push_back(Record("plain" + std::to_string(i), "p" + std::to_string(i)));
  WriteQuiz(1, records);
  int allSeen = 0, noneSeen = 0;
  for (int round = 0; round < 30; ++round) {
    OpenStitchQA(1, Places(kPlaces));
    ASSERT_NE(Dru_StitchQA, nullptr);
    for (size_t i = 0; i < 10; ++i) {
      const QuizRecord& q = Dru_StitchQA->Questions[i];
      const uint8_t place = kPlaces[i];
      if (q.Question.rfind("all", 0) == 0) {
        ++allSeen;
        EXPECT_EQ(place, 4) << q.Question;
        EXPECT_EQ(q.Answers[3], "以上皆是");
      } else if (q.Question.rfind("none", 0) == 0) {
        ++noneSeen;
        EXPECT_NE(place, 4) << q.Question;
        EXPECT_EQ(q.Answers[3], "以上皆非") << "the catch-all is shown last";
      }
    }
    Dru_StitchQA->Close();
    RunDeferredFrees();
  }
  EXPECT_GT(allSeen, 0);
  EXPECT_GT(noneSeen, 0);
}

// Without ten acceptable records (or without the file, or with a payload
// of another length) no window opens and nothing is sent.
TEST_F(QuizTest, AStitchingQuizThatCannotBeFilledOpensNothing) {
  TakeQueued();
  OpenStitchQA(1, Places(kPlaces));
  EXPECT_EQ(Dru_StitchQA, nullptr) << "no file";
  std::vector<QuizRecord> records;
  for (int i = 0; i < 60; ++i) records.push_back(Record("all" + std::to_string(i), "以上皆是"));
  WriteQuiz(1, records);
  OpenStitchQA(1, Places(kPlaces));
  EXPECT_EQ(Dru_StitchQA, nullptr) << "only place-4 records for places 1-3";
  WriteQuiz(1, PlainRecords(9));
  OpenStitchQA(1, Places(kPlaces));
  EXPECT_EQ(Dru_StitchQA, nullptr) << "nine records";
  WriteQuiz(1, PlainRecords(60));
  OpenStitchQA(1, Places({1, 2, 3}));
  EXPECT_EQ(Dru_StitchQA, nullptr) << "three places";
  OpenStitchQA(1, Places({1, 2, 3, 4, 5, 1, 2, 3, 4, 1}));
  EXPECT_EQ(Dru_StitchQA, nullptr) << "a place outside 1-4";
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

// --- The festival quizzes and the lantern riddle -------------------------------------------------

TEST_F(QuizTest, FestivalQuizzesSendTheirSubCodes) {
  for (int32_t kind = 3; kind <= 7; ++kind) WriteQuiz(kind, PlainRecords(3));
  TakeQueued();
  const struct {
    int32_t kind;
    uint8_t choose;  // 0 none
    bool giveUp;
    std::string sent;
  } cases[] = {
      {3, 0, false, "98 5D 0B"}, {3, 2, false, "98 5D 02"}, {4, 4, false, "98 AB 04"}, {5, 1, false, "98 AC 01"},
      {6, 0, true, "98 B2 05"},  {7, 3, false, "98 B4 03"},
  };
  for (const auto& c : cases) {
    OpenStitchQA(c.kind, Le16(2) + Byte(3));
    ASSERT_NE(Dru_StitchQA, nullptr) << c.kind;
    EXPECT_EQ(Dru_StitchQA->Questions[0].Answers[2], "right2") << "question 2's answer at place 3";
    if (c.choose) Choose(c.choose);
    if (c.giveUp) Dru_StitchQA->GiveUp();
    else Dru_StitchQA->Confirm();
    EXPECT_EQ(TakeQueued(), std::vector<std::string>{c.sent}) << c.kind;
    EXPECT_EQ(Dru_StitchQA, nullptr);
  }
  // A question number of 0 or past the records opens nothing.
  OpenStitchQA(3, Le16(0) + Byte(1));
  EXPECT_EQ(Dru_StitchQA, nullptr);
  OpenStitchQA(3, Le16(4) + Byte(1));
  EXPECT_EQ(Dru_StitchQA, nullptr);
  OpenStitchQA(3, Le16(1));
  EXPECT_EQ(Dru_StitchQA, nullptr) << "no answer place";
}

// The fourth text line sits three pixels above its bar; the rows click
// where the bars are.
TEST_F(QuizTest, TheFourthAnswerLineIsDrawnAt258OverItsBarAt260) {
  EXPECT_EQ(TDru_StitchQA::AnswerLineTop(3), 258);
  EXPECT_EQ(TDru_StitchQA::BarTop(3), 260);
  EXPECT_EQ(TDru_StitchQA::AnswerLineTop(2), 220);
  EXPECT_EQ(TDru_StitchQA::BarTop(0), 155);
  WriteQuiz(3, PlainRecords(1));
  OpenStitchQA(3, Le16(1) + Byte(1));
  ASSERT_NE(Dru_StitchQA, nullptr);
  const int32_t left = Dru_StitchQA->Left, top = Dru_StitchQA->Top;
  EXPECT_EQ(Dru_StitchQA->AnswerRowAt(left + 40, top + 256), 3);
  EXPECT_EQ(Dru_StitchQA->AnswerRowAt(left + 40, top + 150), 0);
  EXPECT_EQ(Dru_StitchQA->AnswerRowAt(left + 30, top + 150), -1);
  EXPECT_EQ(Dru_StitchQA->AnswerRowAt(left + 40, top + 183), -1) << "between rows 0 and 1";
  testing_support::ClickAt(left + 100, top + 190);
  EXPECT_EQ(Dru_StitchQA->Selected, 1);
}

TEST_F(QuizTest, KindFiveTurnsTheAnswersCyclically) {
  WriteQuiz(5, {Record("q", "1", "4")});
  OpenStitchQA(5, Le16(1) + Byte(3));
  ASSERT_NE(Dru_StitchQA, nullptr);
  const std::array<std::string, 4> expected{"C", "4", "1", "B"};
  EXPECT_EQ(Dru_StitchQA->Questions[0].Answers, expected);
}

TEST_F(QuizTest, TheCountdownRunsOutIntoTheGiveUp) {
  WriteQuiz(3, PlainRecords(1));
  TakeQueued();
  OpenStitchQA(3, Le16(1) + Byte(1));
  ASSERT_NE(Dru_StitchQA, nullptr);
  EXPECT_EQ(Dru_StitchQA->Countdown, 20);
  for (int step = 0; step < 19; ++step) {
    Advance(1001);
    Paint();
  }
  ASSERT_NE(Dru_StitchQA, nullptr);
  EXPECT_EQ(Dru_StitchQA->Countdown, 1);
  EXPECT_TRUE(TakeQueued().empty());
  Advance(1001);
  Paint();
  EXPECT_EQ(Dru_StitchQA, nullptr);
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{"98 5D 05"});
  ASSERT_FALSE(Notices().empty());
  EXPECT_EQ(Notices().back(), "时间到！请多加练习...");
}

TEST_F(QuizTest, TheLanternRiddleAnswersForTheSelectedLantern) {
  WriteQuiz(2, PlainRecords(20));
  HangLanterns();
  Dru_GuessLightHandler->SetLanterns(Le16(7) + Le16(9));
  Dru_GuessLightHandler->SelectedLantern = 2;
  TakeQueued();
  OpenStitchQA(2, Byte(2));
  ASSERT_NE(Dru_StitchQA, nullptr);
  EXPECT_EQ(Dru_StitchQA->Questions[0].Question, "Q9");
  EXPECT_EQ(Dru_StitchQA->Countdown, 10);
  EXPECT_EQ(Dru_GuessLightHandler->QuizOpen, 1);
  // Clicks on lanterns are ignored while the riddle shows.
  ClickOn(*Dru_GuessLightHandler->Lantern(1));
  EXPECT_TRUE(TakeQueued().empty());
  Choose(2);
  Dru_StitchQA->Confirm();
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{"94 10 02 02"});
  EXPECT_EQ(Dru_GuessLightHandler->QuizOpen, 0);
  OpenStitchQA(2, Byte(1));
  Dru_StitchQA->GiveUp();
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{"94 10 02 00"});
  TDru_GuessLightHandler::Clear();
}

// --- The riddle lanterns -----------------------------------------------------------------------

class LanternTest : public QuizTest {
 protected:
  LanternTest() {
    WriteQuiz(2, PlainRecords(20));
    HangLanterns();
  }
  ~LanternTest() override { TDru_GuessLightHandler::Clear(); }
  TDru_GuessLight& Lantern(int32_t n) { return *Dru_GuessLightHandler->Lantern(n); }
};

TEST_F(LanternTest, LanternsTakeTheirRiddlesAndClicks) {
  ASSERT_EQ(Dru_GuessLightHandler->Questions.size(), 20u);
  EXPECT_EQ(Lantern(1).X, 103);
  EXPECT_EQ(Lantern(20).Y, 945);
  // Three numbers: the other lanterns keep what they had.
  Lantern(4).QuestionText = "kept";
  Dru_GuessLightHandler->SetLanterns(Le16(3) + Le16(0) + Le16(99));
  EXPECT_EQ(Lantern(1).QuestionText, "Q3");
  EXPECT_EQ(Lantern(1).Lit, 1);
  EXPECT_EQ(Lantern(2).QuestionText, "已被答过！");
  EXPECT_EQ(Lantern(2).Lit, 0);
  EXPECT_EQ(Lantern(3).QuestionText, "") << "no such record";
  EXPECT_EQ(Lantern(4).QuestionText, "kept");
  TakeQueued();
  ClickOn(Lantern(2));
  EXPECT_TRUE(TakeQueued().empty()) << "a dark lantern ignores clicks";
  ClickOn(Lantern(1));
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{"94 0F 01"});
  EXPECT_EQ(Dru_GuessLightHandler->SelectedLantern, 1);
  // A new riddle lights it again and clears the answer.
  Dru_GuessLightHandler->SetQuestion(2, 5);
  EXPECT_EQ(Lantern(2).Lit, 1);
  EXPECT_EQ(Lantern(2).QuestionText, "Q5");
  Dru_GuessLightHandler->SetQuestion(21, 5);  // ignored
  Dru_GuessLightHandler->Unlight(2);
  Dru_GuessLightHandler->Unlight(0);
  EXPECT_EQ(Lantern(2).Lit, 0);
}

TEST_F(LanternTest, ASolvedLanternShowsItsAnswerWinnerAndPrize) {
  Dru_GuessLightHandler->SetLanterns(Le16(6));
  Dru_GuessLightHandler->Solved(Byte(1) + Le32(kOwnId) + Le16(0));
  EXPECT_EQ(Lantern(1).Lit, 0);
  EXPECT_EQ(Lantern(1).AnswerText, "right6");
  EXPECT_EQ(Lantern(1).WinnerName, PlayerName(*PlayerManager->PlayerOfId(kOwnId)));
  ASSERT_FALSE(Notices().empty());
  EXPECT_EQ(Notices().back().rfind("获得奖品：", 0), 0u) << "the own character won";
  Dru_GuessLightHandler->Solved(Byte(30) + Le32(kOwnId) + Le16(0));  // ignored
  sink.calls.clear();
  Lantern(1).DrawTexts(0, 600);
  std::vector<std::string> texts;
  for (const TDrawCall& c : sink.calls)
    if (c.Routine == "text") texts.push_back(c.Text);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0], "Q6");
  EXPECT_EQ(texts[1], "right6");
  EXPECT_EQ(texts[2].rfind("答对者：", 0), 0u);
  EXPECT_EQ(texts[3], "奖品：");
}

TEST_F(LanternTest, LanternsShowOnlyOnMap2808) {
  MapCtrl->ClearDrawList();
  Dru_GuessLightHandler->AddToDrawList(0, 300);
  EXPECT_GT(MapCtrl->DrawCount, 0);
  OnMap(2807, 1);
  MapCtrl->ClearDrawList();
  Dru_GuessLightHandler->AddToDrawList(0, 300);
  EXPECT_EQ(MapCtrl->DrawCount, 0);
  MenuHandler->HoverObject = nullptr;
  sink.calls.clear();
  Lantern(1).DrawItem(0, 600);
  EXPECT_TRUE(sink.calls.empty());
  EXPECT_EQ(MenuHandler->HoverObject, nullptr);
}

// --- The treasure dialog -----------------------------------------------------------------------

class TreasureTest : public QuizTest {
 protected:
  TreasureTest() {
    Own().SetMapNo(9806);
    Role->Bags[3].Slots[0].ItemId = 58100;
  }
  ~TreasureTest() override { FreeGlobal(&Dru_Treasure); }
  void StandAt(int32_t x, int32_t y) {
    Own().SetX(x);
    Own().SetY(y);
  }
};

TEST_F(TreasureTest, TheItemDialogDigsOnlyNearTheTreasure) {
  const std::string location = "宝藏深藏于「第6海域」，座标：(8736_2304) ";
  const struct {
    int32_t dx, dy;
    uint8_t festival;
    std::string text;
    bool uses;
  } cases[] = {
      {150, 150, 0, location + "，你现在要挖宝吗？", true},
      {-150, 200, 0, location + "，你现在要挖宝吗？", true},
      {201, 0, 0, location, false},
      {0, -201, 0, location, false},
      {150, 150, 1, location + "，你现在要献上节庆供品吗？", true},
  };
  for (const auto& c : cases) {
    StandAt(8736 + c.dx, 2304 + c.dy);
    CommandPanelState->NpcSwitches[0] = c.festival;
    TakeQueued();
    OpenTreasureItemDialog(0);  // slot 0 is a slot too
    ASSERT_NE(Dru_Treasure, nullptr);
    EXPECT_EQ(Dru_Treasure->Text, c.text);
    EXPECT_EQ(MenuHandler->ModalWindow, Dru_Treasure);
    Dru_Treasure->Confirm();
    EXPECT_EQ(Dru_Treasure, nullptr);
    EXPECT_EQ(!TakeQueued().empty(), c.uses) << c.dx << "," << c.dy;
    RunDeferredFrees();
  }
  // Without the item nothing is used.
  StandAt(8736, 2304);
  OpenTreasureItemDialog(-1);
  Dru_Treasure->Confirm();
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(TreasureTest, TheServersLocationSendsTheDigRequest) {
  CommandPanelState->UsedItemNumber = 0x1234;
  CommandPanelState->UsedItemValue = 7;
  CommandPanelState->UsedItemQuality = 9;
  StandAt(500, 600);
  TakeQueued();
  OpenTreasureDialog(Le16(9806) + Le16(600) + Le16(700));
  ASSERT_NE(Dru_Treasure, nullptr);
  // A second opener does nothing while it exists.
  TDru_Treasure* const first = Dru_Treasure;
  OpenTreasureDialog(Le16(9801) + Le16(1) + Le16(1));
  EXPECT_EQ(Dru_Treasure, first);
  Dru_Treasure->Confirm();
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{"98 09 34 12 07 00 09"});
  // The same point on another map is not near.
  Own().SetMapNo(9805);
  OpenTreasureDialog(Le16(9806) + Le16(600) + Le16(700));
  EXPECT_FALSE(Dru_Treasure->Near);
  Dru_Treasure->Cancel();
  EXPECT_TRUE(TakeQueued().empty());
  // A cut location opens nothing.
  OpenTreasureDialog(Le16(9806) + Le16(600));
  EXPECT_EQ(Dru_Treasure, nullptr);
}

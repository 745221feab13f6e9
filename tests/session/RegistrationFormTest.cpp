// The play-time registration window and the identity-number check: what is
// refused locally, the minor whose game ends, and the adult's request.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "SessionTestSupport.h"
#include "core/IdNumberCheck.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/controlbar/Tqo_MonthCardForm3.h"

using session_test::ExpectedHex;
using session_test::SessionWorld;

namespace {

// The national check character of the first 17 digits.
char CheckCharacter(const std::string& first17) {
  static const int weights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  int sum = 0;
  for (int i = 0; i < 17; ++i) sum += (first17[static_cast<size_t>(i)] - '0') * weights[i];
  return "10X98765432"[sum % 11];
}

// An identity number of a holder born on `birth` (yyyymmdd).
std::string Number(const std::string& birth, const std::string& serial = "123") {
  const std::string first17 = "110105" + birth + serial;
  return first17 + CheckCharacter(first17);
}

}  // namespace

TEST(IdNumber, ResultsByTheFirstFailingRule) {
  const std::string adult = Number("19900115");
  struct Case {
    std::string number;
    int result;
  } cases[] = {
      {adult, 0},
      {adult.substr(0, 17), 1},
      {adult + "1", 1},
      {"11010517900115123" + std::string(1, adult.back()), 2},
      {Number("19901315"), 3},
      {Number("19900132"), 4},
      {Number("19900431"), 5},
      {Number("19900229"), 6},
      {Number("20000229"), 0},  // a leap year
      {Number("19000229"), 6},  // not one
      {adult.substr(0, 17) + (adult.back() == '0' ? '1' : '0'), 7},
      {Number("20060309"), 8},  // 18 today on the test clock (2024-03-09)
      {Number("20060308"), 0},
      {Number("20060310"), 8},
  };
  for (const Case& c : cases) EXPECT_EQ(IdNumberCheck(c.number, 2024, 3, 9), c.result) << c.number;
  // A lower-case x is the check character X.
  std::string withX;
  for (int serial = 100; serial < 200 && withX.empty(); ++serial) {
    const std::string n = Number("19900115", std::to_string(serial));
    if (n.back() == 'X') withX = n;
  }
  ASSERT_FALSE(withX.empty());
  withX.back() = 'x';
  EXPECT_EQ(IdNumberCheck(withX, 2024, 3, 9), 0);
}

namespace {

struct Registration : ::testing::Test {
  Registration() {
    world.EnterGame();
    world.TakeQueued();
    ShowRealNameRegistration();
  }
  void Enter(const std::string& name, const std::string& number) {
    MonthCardForm3->NameEditor->Text = name;
    MonthCardForm3->NumberEditor->Text = number;
    MonthCardForm3->Submit();
  }
  SessionWorld world;
};

}  // namespace

TEST_F(Registration, ShortNamesAndNumbersOfAnotherLengthAreRefused) {
  EXPECT_EQ(MenuHandler->ModalWindow, MonthCardForm3);
  EXPECT_EQ(MenuHandler->FocusWidget, MonthCardForm3->NameEditor);
  const std::string adult = Number("19900115");
  struct Case {
    std::string name, number;
  } cases[] = {{"张三", adult.substr(0, 17)}, {"张三", adult + "1"}, {"abc", adult}, {"张三", Number("19901315")}};
  for (const Case& c : cases) {
    Enter(c.name, c.number);
    EXPECT_EQ(MessageForm->Text, "您所提供的认证资讯不规范");
    EXPECT_TRUE(world.TakeQueued().empty());
    EXPECT_EQ(MonthCardForm3->NumberEditor->Text, "");
    MessageForm->Close();
    EXPECT_EQ(MenuHandler->ModalWindow, MonthCardForm3);  // reset by the box's closing
  }
}

TEST_F(Registration, AnAdultsEntryIsSentWithoutBlanksAndLowerCased) {
  std::string number = Number("19900115");
  Enter("张 三", number);
  std::string sent = number;
  for (char& c : sent) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(world.TakeQueuedHex(), ExpectedHex("[01 01] + str \"张三\" + str \"" + sent + "\""));
  EXPECT_NE(MonthCardForm3, nullptr);  // open until the server answers
  MonthCardForm3->Close();
  EXPECT_EQ(MonthCardForm3, nullptr);
}

TEST_F(Registration, AMinorIsToldAndTheGameEndsAfterTheMessage) {
  Enter("张三", Number("20060309"));
  EXPECT_EQ(MessageForm->Text, "很抱歉，您属于未成年人，无法继续游戏，游戏即将结束。请您好好学习，天天向上。");
  EXPECT_TRUE(world.TakeQueued().empty());
  EXPECT_EQ(MonthCardForm3->NameEditor->Text, "");
  EXPECT_FALSE(world.Stage().ClosingGame);
  MessageForm->Close();
  EXPECT_TRUE(world.Stage().ClosingGame);
}

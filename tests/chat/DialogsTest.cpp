// The standard dialogs: the prompt layout, the number and text modes with
// their tags, yes/no with int and text tags, the mini-game refusal, the
// countdown, a newer modal window cancelling a question, and a question
// dropped with its owner.
#include <functional>
#include <optional>

#include "ChatTestSupport.h"
#include "core/Lifetime.h"
#include "media/CharacterSet.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "support/ScreenInput.h"
#include "support/TextInputSteps.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/role/Tqo_Role.h"

using namespace chat_test;

namespace {

// What a callback heard.
struct Heard {
  bool ok = false;
  int32_t number = 0;
  std::string text;
  int32_t tag = 0;
  int calls = 0;
};

void Type(const std::string& text) {
  for (char c : text) MenuHandler->KeyPress(std::string(1, c));
}

void PressEnter() {
  uint16_t key = platform::VK_RETURN;
  MenuHandler->KeyDown(key, 0);
}

}  // namespace

TEST(PromptLayout, ShortPromptsAreCentredIn160Pixels) {
  struct Case {
    size_t bytes;
    int32_t left;
  } cases[] = {{0, 98}, {8, 66}, {19, 22}, {20, 18}, {35, 18}};
  for (const Case& c : cases) EXPECT_EQ(PromptLeft(std::string(c.bytes, 'p')), c.left) << c.bytes;
}

TEST_F(ChatWorld, AnEightBytePromptStarts66PixelsFromTheDialogsLeft) {
  OKCancelForm->AskYesNo(0, "8 bytes!", nullptr, nullptr);
  Frame();
  const uint16_t background = frame_.Pixel(300 + 40, 200 + 30);
  int firstDrawn = -1;
  for (int x = 300; x < 300 + 194 && firstDrawn < 0; ++x)
    for (int y = 224; y < 224 + 18; ++y)
      if (frame_.Pixel(x, y) != background) {
        firstDrawn = x - 300;
        break;
      }
  EXPECT_GE(firstDrawn, 66);
  EXPECT_LT(firstDrawn, 66 + 8);
}

TEST_F(ChatWorld, TheNumberModeHoldsItsMaximumAndAnswersMinusOneForNoNumber) {
  Heard heard;
  auto ask = [&](int32_t maximum) {
    TextInputForm->AskNumber("how many", maximum, [&](bool ok, int32_t n) {
      heard.ok = ok;
      heard.number = n;
      ++heard.calls;
    }, Role);
  };
  ask(500);
  EXPECT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, TextInputForm);
  EXPECT_FALSE(TextInputForm->MaskedEditor->Visible);
  EXPECT_EQ(TextInputForm->Editor->Alignment, 2);
  Type("999");
  EXPECT_EQ(TextInputForm->Editor->Text, "500");
  PressEnter();
  EXPECT_TRUE(heard.ok);
  EXPECT_EQ(heard.number, 500);
  EXPECT_FALSE(MenuHandler->ModalOn);

  struct Case {
    std::string typed;
    int32_t number;
  } cases[] = {{"", -1}, {"2147483647", 2147483647}, {"2147483648", -1}, {"99999999999", -1}, {"007", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Wait(300);
    Frame();
    ask(0);
    EXPECT_EQ(TextInputForm->Editor->Text, "");  // each ask starts empty
    testing_support::AnswerTextInput(*TextInputForm, true, c.typed);
    EXPECT_EQ(heard.number, c.number);
  }
  Wait(300);
  Frame();
  ask(0);
  testing_support::AnswerTextInput(*TextInputForm, false, "12");
  EXPECT_FALSE(heard.ok);
  EXPECT_EQ(heard.number, -1);
  EXPECT_EQ(heard.calls, 7);
}

// The typed text goes on as typed with either character set: the GB-to-BIG5
// scan runs with its switch on only for the font renderer.
TEST_F(ChatWorld, TheTextModeAnswersWhatWasTypedWithEitherCharacterSet) {
  for (int32_t type : {0, 1}) {
    SCOPED_TRACE(type);
    ChineseType = type;
    Heard heard;
    TextInputForm->AskText("name", [&](bool ok, const std::string& text) {
      heard.ok = ok;
      heard.text = text;
    }, Role);
    EXPECT_EQ(TextInputForm->Editor->Alignment, 0);
    TextInputForm->Editor->SetText("a中");
    PressEnter();
    EXPECT_TRUE(heard.ok);
    EXPECT_EQ(heard.text, "a中");
    Wait(300);
    Frame();
    TextInputForm->AskText("name", [&](bool ok, const std::string& text) {
      heard.ok = ok;
      heard.text = text;
    }, Role);
    testing_support::AnswerTextInput(*TextInputForm, false, "typed");
    EXPECT_FALSE(heard.ok);
    EXPECT_EQ(heard.text, "");
    Wait(300);
    Frame();
  }
  ChineseType = 0;
}

// A password is typed into the masked editor in place of the plain one; it
// is answered as typed and not kept in the dialog; the next plain ask shows
// the plain editor again.
TEST_F(ChatWorld, TheMaskedAskTakesAPasswordAndKeepsNothingOfIt) {
  Heard heard;
  auto listen = [&](bool ok, const std::string& text) {
    heard.ok = ok;
    heard.text = text;
    ++heard.calls;
  };
  TextInputForm->AskMaskedText("password", listen, Role);
  EXPECT_TRUE(TextInputForm->MaskedEditor->Visible);
  EXPECT_FALSE(TextInputForm->Editor->Visible);
  EXPECT_EQ(MenuHandler->FocusWidget, TextInputForm->MaskedEditor);
  testing_support::AnswerTextInput(*TextInputForm, true, "s3cret");
  EXPECT_TRUE(heard.ok);
  EXPECT_EQ(heard.text, "s3cret");
  EXPECT_EQ(TextInputForm->MaskedEditor->Text, "");
  EXPECT_EQ(TextInputForm->Editor->Text, "") << "the plain editor never saw it";
  Wait(300);
  Frame();
  TextInputForm->AskMaskedText("password", listen, Role);
  testing_support::AnswerTextInput(*TextInputForm, false, "typed");
  EXPECT_FALSE(heard.ok);
  EXPECT_EQ(heard.text, "");
  EXPECT_EQ(TextInputForm->MaskedEditor->Text, "");
  Wait(300);
  Frame();
  TextInputForm->AskText("name", listen, Role);
  EXPECT_TRUE(TextInputForm->Editor->Visible);
  EXPECT_FALSE(TextInputForm->MaskedEditor->Visible);
  EXPECT_EQ(heard.calls, 2);
}

TEST_F(ChatWorld, TaggedAsksAnswerOnlyOk) {
  Heard heard;
  TextInputForm->AskNumberInRange(7, "range", 10, 20, [&](bool ok, int32_t n, int32_t tag) {
    heard = {ok, n, "", tag, heard.calls + 1};
  }, Role);
  Type("5");
  EXPECT_EQ(TextInputForm->Editor->Text, "10");
  PressEnter();
  EXPECT_EQ(heard.calls, 1);
  EXPECT_EQ(heard.number, 10);
  EXPECT_EQ(heard.tag, 7);
  Wait(300);
  Frame();
  TextInputForm->AskNumberInRange(7, "range", 10, 20, [&](bool, int32_t, int32_t) { ++heard.calls; }, Role);
  testing_support::AnswerTextInput(*TextInputForm, false, "");
  EXPECT_EQ(heard.calls, 1);
  Wait(300);
  Frame();
  TextInputForm->AskTextWithTag(9, "text", [&](bool ok, const std::string& text, int32_t tag) {
    heard = {ok, 0, text, tag, heard.calls + 1};
  }, Role);
  testing_support::AnswerTextInput(*TextInputForm, true, "abc");
  EXPECT_EQ(heard.calls, 2);
  EXPECT_EQ(heard.text, "abc");
  EXPECT_EQ(heard.tag, 9);
  Wait(300);
  Frame();
  TextInputForm->AskTextWithTag(9, "text", [&](bool, const std::string&, int32_t) { ++heard.calls; }, Role);
  testing_support::AnswerTextInput(*TextInputForm, false, "abc");
  EXPECT_EQ(heard.calls, 2);
}

TEST_F(ChatWorld, YesNoAnswersCarryTheirTagAndAMiniGameTurnsOkToNo) {
  struct Case {
    bool textTag;
    bool ok;
    bool miniGame;
    bool answer;
    std::string tag;  // the text tag heard, or the int tag in decimal
    bool notice;
  } cases[] = {
      {false, true, false, true, "3", false},   {false, false, false, false, "3", false},
      {false, true, true, false, "3", true},    {true, true, false, true, "tag", false},
      {true, false, false, false, "", false},   {true, true, true, false, "tag", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.textTag) + std::to_string(c.ok) + std::to_string(c.miniGame));
    Wait(300);
    Frame();
    NoteLog->Notices.clear();
    SceneCtrl->SceneMode = c.miniGame ? Tqo_SceneCtrl::kMiniGameMode : 0;
    Heard heard;
    if (c.textTag) {
      OKCancelForm->AskYesNoText("tag", "sure?", [&](bool ok, const std::string& tag) {
        heard.ok = ok;
        heard.text = tag;
        ++heard.calls;
      }, Role);
    } else {
      OKCancelForm->AskYesNo(3, "sure?", [&](bool ok, int32_t tag) {
        heard.ok = ok;
        heard.text = std::to_string(tag);
        ++heard.calls;
      }, Role);
    }
    EXPECT_EQ(MenuHandler->FocusWidget, OKCancelForm->OkButton);
    testing_support::ClickCentreOf(*(c.ok ? OKCancelForm->OkButton : OKCancelForm->CancelButton));
    EXPECT_EQ(heard.calls, 1);
    EXPECT_EQ(heard.ok, c.answer);
    EXPECT_EQ(heard.text, c.tag);
    EXPECT_EQ(NoteLog->Notices.size(), c.notice ? 1u : 0u);
    if (c.notice) {
      EXPECT_EQ(NoteLog->SystemMessages[0].Text, "请先离开小游戏");
    }
    EXPECT_FALSE(MenuHandler->ModalOn);
    Wait(300);
    Frame();
    EXPECT_FALSE(OKCancelForm->Visible);  // the modal button hid it
  }
}

TEST_F(ChatWorld, TheCountdownPressesCancelAtZero) {
  Heard heard;
  Dru_OKCancelForm->Counting = 1;
  Dru_OKCancelForm->AskWithCountdown(4, "waiting", 60, [&](bool ok, int32_t tag) {
    heard.ok = ok;
    heard.tag = tag;
    ++heard.calls;
  }, Role);
  std::vector<int32_t> shown;
  for (int second = 0; second < 60; ++second) {
    Frame();
    shown.push_back(Dru_OKCancelForm->RemainingSeconds);
    Wait(1000);
  }
  EXPECT_EQ(shown.front(), 60);
  EXPECT_EQ(shown[1], 59);
  EXPECT_EQ(shown.back(), 1);
  EXPECT_EQ(heard.calls, 0);
  Frame();
  EXPECT_EQ(heard.calls, 1);
  EXPECT_FALSE(heard.ok);
  EXPECT_EQ(heard.tag, 4);
  EXPECT_EQ(Dru_OKCancelForm->Counting, 0);
  Frame();
  EXPECT_EQ(heard.calls, 1);
  Wait(300);
  Frame();
  EXPECT_FALSE(Dru_OKCancelForm->Visible);

  // The seconds are drawn while counting; no seconds, no countdown.
  Dru_OKCancelForm->AskWithCountdown(5, "no countdown", 0, [&](bool, int32_t) { ++heard.calls; }, Role);
  Wait(100000);
  Frame();
  EXPECT_EQ(heard.calls, 1);
  uint64_t seconds[2] = {};
  for (uint8_t counting : {0, 1}) {
    Dru_OKCancelForm->Counting = counting;
    Dru_OKCancelForm->AskWithCountdown(5, "w", 30, nullptr, nullptr);
    Frame();
    seconds[counting] = Hash(300 + 166, 200 + 10, 20, 18);
  }
  EXPECT_NE(seconds[0], seconds[1]);
}

TEST_F(ChatWorld, ANewerModalWindowCancelsTheAskingDialog) {
  Heard heard;
  OKCancelForm->AskYesNo(5, "sure?", [&](bool ok, int32_t tag) {
    heard.ok = ok;
    heard.tag = tag;
    ++heard.calls;
  }, Role);
  MessageForm->ShowMessage("news");
  EXPECT_EQ(heard.calls, 1);
  EXPECT_FALSE(heard.ok);
  EXPECT_EQ(heard.tag, 5);
  EXPECT_EQ(MenuHandler->ModalWindow, MessageForm);
  Frame();
  EXPECT_FALSE(OKCancelForm->Visible);
  EXPECT_TRUE(MessageForm->Visible);

  // A text-input question and the countdown are cancelled the same way;
  // the message box is hidden without its close action.
  int closed = 0;
  MessageForm->ShowMessageThen("again", [&] { ++closed; }, Role);
  TextInputForm->AskText("q", [&](bool ok, const std::string&) { heard.ok = ok, ++heard.calls; }, Role);
  Frame();
  EXPECT_FALSE(MessageForm->Visible);
  EXPECT_EQ(closed, 0);
  Dru_OKCancelForm->AskWithCountdown(6, "w", 10, [&](bool ok, int32_t) { heard.ok = ok, ++heard.calls; }, Role);
  EXPECT_EQ(heard.calls, 2);  // the text input heard no
  OKCancelForm->AskYesNo(7, "q", nullptr, nullptr);
  EXPECT_EQ(heard.calls, 3);  // the countdown heard no
  Frame();
  EXPECT_FALSE(TextInputForm->Visible);
  EXPECT_FALSE(Dru_OKCancelForm->Visible);
  EXPECT_TRUE(OKCancelForm->Visible);
}

TEST_F(ChatWorld, AQuestionGoesWithItsOwner) {
  Heard heard;
  // A window that asked, then was destroyed.
  auto* window = new Tqo_Form();
  OKCancelForm->AskYesNo(1, "q", [&](bool, int32_t) { ++heard.calls; }, window);
  delete window;
  EXPECT_FALSE(MenuHandler->ModalOn);
  testing_support::PressCentreOf(*OKCancelForm->CancelButton);
  MessageForm->ShowMessage("x");
  Frame();
  EXPECT_FALSE(OKCancelForm->Visible);
  EXPECT_EQ(heard.calls, 0);
  MessageForm->Close();

  // An object of a lifetime that asked, then was freed.
  CreateGlobal(StageLifetime(), Dru_CtrlBoat, "Dru_CtrlBoat");
  TextInputForm->AskText("q", [&](bool, const std::string&) { ++heard.calls; }, Dru_CtrlBoat);
  FreeGlobal(&Dru_CtrlBoat);
  testing_support::AnswerTextInput(*TextInputForm, true, "late");
  EXPECT_EQ(heard.calls, 0);
  Wait(300);
  Frame();

  // Another owner's question stays.
  CreateGlobal(StageLifetime(), Dru_CtrlBoat, "Dru_CtrlBoat");
  TextInputForm->AskText("q", [&](bool, const std::string&) { ++heard.calls; }, Role);
  FreeGlobal(&Dru_CtrlBoat);
  testing_support::AnswerTextInput(*TextInputForm, true, "kept");
  EXPECT_EQ(heard.calls, 1);

  // A message box keeps its text but forgets the close action of an owner
  // that went.
  auto* other = new Tqo_Form();
  MessageForm->ShowMessageThen("bye", [&] { ++heard.calls; }, other);
  delete other;
  EXPECT_TRUE(MessageForm->Visible);
  MessageForm->Close();
  EXPECT_EQ(heard.calls, 1);
}

TEST_F(ChatWorld, DroppingTheQuestionsEndsEveryDialogWithoutAnAnswer) {
  // Each kind of dialog, open with an owner that stays (or none): dropped,
  // it hides, the modal state ends, and neither the drop nor a late answer
  // reaches its callback.
  int calls = 0;
  const std::function<Tqo_Form*()> opens[] = {
      [&]() -> Tqo_Form* {
        MessageForm->ShowMessageThen("news", [&] { ++calls; }, Role);
        return MessageForm;
      },
      [&]() -> Tqo_Form* {
        TextInputForm->AskText("name?", [&](bool, const std::string&) { ++calls; }, Role);
        return TextInputForm;
      },
      [&]() -> Tqo_Form* {
        Dru_OKCancelForm->AskWithCountdown(6, "w", 10, [&](bool, int32_t) { ++calls; }, nullptr);
        return Dru_OKCancelForm;
      },
      [&]() -> Tqo_Form* {
        OKCancelForm->AskYesNo(5, "sure?", [&](bool, int32_t) { ++calls; }, nullptr);
        return OKCancelForm;
      },
      [&]() -> Tqo_Form* {
        Dru_Form->ClearLines();
        Dru_Form->AddLine("a");
        Dru_Form->AddLine("b");
        Dru_Form->OnLineClick = [&](int32_t) { ++calls; };
        Dru_Form->ShowList(2);
        return Dru_Form;
      },
  };
  for (const auto& open : opens) {
    Tqo_Form* dialog = open();
    Frame();
    ASSERT_TRUE(dialog->Visible);
    ASSERT_TRUE(MenuHandler->ModalOn);
    DropStandardDialogQuestions();
    Frame();
    EXPECT_FALSE(dialog->Visible);
    EXPECT_FALSE(MenuHandler->ModalOn);
    TextInputForm->Confirm();  // a late OK of the hidden dialog
    OKCancelForm->Cancel();
    Dru_OKCancelForm->Cancel();
    MessageForm->Close();
    EXPECT_FALSE(Dru_Form->Shown);
    EXPECT_FALSE(Dru_Form->OnLineClick);
    Frame();
    EXPECT_EQ(calls, 0);
  }
}

TEST(StandardDialogs, AGameMastersClientMakesThreeMoreTextInputDialogs) {
  testing_support::ScopedFakeClock clock;
  testing_support::ResetHeadlessHost();
  for (uint8_t gm : {0, 1}) {
    GmMode = gm;
    CreateStandardDialogs();
    EXPECT_NE(TextInputForm, nullptr);
    EXPECT_NE(OKCancelForm, nullptr);
    EXPECT_NE(Dru_OKCancelForm, nullptr);
    for (Tqo_TextInputForm* form : {GmTextInputForm1, GmTextInputForm2, GmTextInputForm3})
      EXPECT_EQ(form != nullptr, gm == 1);
    EndAllLifetimes();
  }
  GmMode = 0;
}

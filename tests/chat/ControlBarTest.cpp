// The bottom bar: command and shortcut pages, dragging commands, the
// gauges, the command buttons, the mail bird, the channel pop-up, the help
// window and the channel settings window.
#include "ChatTestSupport.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "media/CharacterSet.h"
#include "net/Tqo_Commute.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "session/ChatPermission.h"
#include "session/TControlBarState.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "session/Tqo_GameSet.h"
#include "support/ScreenInput.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Form.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/travel/TDru_CartButton.h"
#include "windows/controlbar/Tqo_BirdButton.h"
#include "windows/dialogs/Tqo_CardButton.h"
#include "windows/chat/Tqo_ChannelForm.h"
#include "windows/chat/Tqo_ChannelPop.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/controlbar/Tqo_DlgButton.h"
#include "windows/contests/Tqo_JoinRaceForm.h"
#include "windows/controlbar/Tqo_NewInfoForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/controlbar/Tqo_ShortCutImage.h"
#include "windows/controlbar/Tqo_TagButton.h"
#include "windows/arts/Tqo_WugonLabel.h"
#include "world/CommandTables.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

using namespace chat_test;

namespace {

class ControlBar : public ChatWorld {
 protected:
  ControlBar() {
    PublicChatAllowed = 1;
    ChatAllowed = 1;
  }
  ~ControlBar() override {
    PublicChatAllowed = 0;
    ChatAllowed = 0;
  }
  Tqo_ControlForm& Bar() { return *ControlForm; }
  std::vector<int32_t> Codes() const {
    std::vector<int32_t> out;
    for (Tqo_TagButton* b : ControlForm->CommandButtons) out.push_back(b->Code);
    return out;
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const TSystemMessage& m : NoteLog->SystemMessages) out.push_back(m.Text);
    return out;
  }
};

TShortcut Item(uint16_t id) {
  TShortcut r;
  r.ItemId = id;
  r.Count = 1;
  return r;
}

}  // namespace

TEST_F(ControlBar, CommandPagesStopAtTheirEnds) {
  GameSet->CommandPages[8][0] = 2001;
  GameSet->CommandPage = 9;
  Bar().ShowCommandPage();
  Bar().NextCommandPage();
  EXPECT_EQ(GameSet->CommandPage, 9);
  EXPECT_EQ(Codes()[0], 2001);
  Bar().PrevCommandPage();
  EXPECT_EQ(GameSet->CommandPage, 8);
  GameSet->CommandPage = 1;
  Bar().ShowCommandPage();
  const std::vector<int32_t> first = Codes();
  Bar().PrevCommandPage();
  EXPECT_EQ(GameSet->CommandPage, 1);
  EXPECT_EQ(Codes(), first);
}

TEST_F(ControlBar, AddingACommandFillsTheFirstFreeSlotAndTurnsFullPages) {
  for (auto& page : GameSet->CommandPages) page.fill(1000);
  GameSet->CommandPages[3][5] = Tqo_GameSet::kNoCommand;
  GameSet->CommandPage = 2;
  Bar().AddCommandToBar(4003);
  EXPECT_EQ(GameSet->CommandPage, 4);
  EXPECT_EQ(GameSet->CommandPages[3][5], 4003);
  EXPECT_EQ(Codes()[5], 4003);
  // Everything full: nothing changes.
  Bar().AddCommandToBar(4004);
  EXPECT_EQ(GameSet->CommandPage, 9);
  for (const auto& page : GameSet->CommandPages)
    for (int16_t code : page) EXPECT_NE(code, 4004);
}

TEST_F(ControlBar, ShortcutPagesWrapAndKeepTheirSlots) {
  GameSet->ShortcutPage = 50;
  Role->Shortcuts[0] = Item(1001);
  Cursor->PendingShortcut = 3;
  Bar().NextShortcutPage();
  EXPECT_EQ(GameSet->ShortcutPage, 1);
  EXPECT_EQ(Cursor->PendingShortcut, 255);
  EXPECT_EQ(Role->Shortcuts[0].ItemId, 0);
  Role->Shortcuts[2] = Item(1003);
  Bar().PrevShortcutPage();
  EXPECT_EQ(GameSet->ShortcutPage, 50);
  EXPECT_EQ(Role->Shortcuts[0], Item(1001));
  EXPECT_EQ(Role->Shortcuts[2].ItemId, 0);
  Bar().NextShortcutPage();
  EXPECT_EQ(Role->Shortcuts[2], Item(1003));
  EXPECT_EQ(Bar().ShortcutSlots[2]->Empty, 0);
  EXPECT_EQ(Bar().ShortcutSlots[0]->Empty, 1);
}

TEST_F(ControlBar, FirstAndLastJumpToFilledPagesFromTheEnds) {
  GameSet->ShortcutPage = 7;
  Role->Shortcuts[4] = Item(1004);
  Bar().FirstShortcutPage();  // not on page 1: page 1
  EXPECT_EQ(GameSet->ShortcutPage, 1);
  Bar().FirstShortcutPage();  // on page 1: the first filled page
  EXPECT_EQ(GameSet->ShortcutPage, 7);
  Bar().LastShortcutPage();
  EXPECT_EQ(GameSet->ShortcutPage, 50);
  Bar().LastShortcutPage();
  EXPECT_EQ(GameSet->ShortcutPage, 7);
  Role->Shortcuts = {};
  GameSet->ShortcutSlots.fill(0);
  GameSet->ShortcutPage = 50;
  Bar().LastShortcutPage();  // nothing filled anywhere
  EXPECT_EQ(GameSet->ShortcutPage, 1);
}

TEST_F(ControlBar, DraggingACommandExchangesOrDeletesIt) {
  GameSet->CommandPage = 1;
  GameSet->CommandPages[0] = {1000, 1001, -1, -1, -1, -1, -1, -1};
  Bar().ShowCommandPage();
  Tqo_TagButton* a = Bar().CommandButtons[0];
  Tqo_TagButton* b = Bar().CommandButtons[1];
  const int32_t pictureA = a->PictureId;
  const int32_t pictureB = b->PictureId;
  Bar().OnCommandDrop(a, b);
  EXPECT_EQ(a->Code, 1001);
  EXPECT_EQ(b->Code, 1000);
  EXPECT_EQ(a->PictureId, pictureB);
  EXPECT_EQ(b->PictureId, pictureA);
  EXPECT_EQ(GameSet->CommandPages[0][0], 1001);
  EXPECT_EQ(GameSet->CommandPages[0][1], 1000);
  // Onto an empty one: moved.
  Bar().OnCommandDrop(b, Bar().CommandButtons[5]);
  EXPECT_EQ(GameSet->CommandPages[0][5], 1000);
  EXPECT_EQ(GameSet->CommandPages[0][1], -1);
  EXPECT_EQ(Bar().CommandButtons[5]->Empty, 0);
  EXPECT_EQ(b->Empty, 1);
  // Onto something else: nothing; off the bar: deleted.
  Bar().OnCommandDrop(a, Bar().StatusToggle);
  EXPECT_EQ(GameSet->CommandPages[0][0], 1001);
  Bar().OnCommandDrop(a, nullptr);
  EXPECT_EQ(GameSet->CommandPages[0][0], -1);
  EXPECT_EQ(a->Code, -1);
  EXPECT_EQ(a->Empty, 1);
}

TEST(ControlBarGauges, FillRule) {
  struct Case {
    int64_t value, maximum;
    int32_t fill;
  } cases[] = {{0, 0, 0}, {1, 0, 136}, {0, 100, 0}, {50, 100, 68}, {99, 100, 134}, {100, 100, 136},
               {250, 100, 136}, {-5, 100, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + "/" + std::to_string(c.maximum));
    EXPECT_EQ(Tqo_ControlForm::GaugeFill(c.value, c.maximum, Tqo_ControlForm::kLongGaugeWidth), c.fill);
  }
}

TEST_F(ControlBar, TheQiGaugeShowsGraveWoundAndColdPoison) {
  Role->Qi = 10;
  Role->MaxQi = 20;
  EXPECT_EQ(Bar().Gauges()[Tqo_ControlForm::kQi].Picture, Bar().Pictures.LongGauges[1]);
  Role->Conditions[Tqo_Role::kColdPoisonCondition] = 1;
  EXPECT_EQ(Bar().Gauges()[Tqo_ControlForm::kQi].Picture, UiPicture("yu055"));
  Role->Conditions[Tqo_Role::kGraveWoundCondition] = 1;
  EXPECT_EQ(Bar().Gauges()[Tqo_ControlForm::kQi].Picture, UiPicture("yu048"));
  EXPECT_NE(UiPicture("yu048"), Bar().Pictures.LongGauges[1]);
  EXPECT_EQ(Bar().Gauges()[Tqo_ControlForm::kQi].Value, 10);
  EXPECT_EQ(Bar().Gauges()[Tqo_ControlForm::kQi].Maximum, 20);
}

TEST_F(ControlBar, StatusTextsAndPlaces) {
  EXPECT_EQ(Bar().ConditionText(), "无");
  EXPECT_FALSE(Bar().HasAnyCondition());
  Role->Conditions[1] = 1;
  Role->Conditions[23] = 3;
  EXPECT_EQ(Bar().ConditionText(), "醉 重创 ");
  EXPECT_TRUE(Bar().HasAnyCondition());
  EXPECT_EQ(Tqo_ControlForm::CoordinateText(5, 12345), "    5,12345");
  EXPECT_EQ(Tqo_ControlForm::CoordinateText(999, 1000), "  999, 1000");
  EXPECT_EQ(Tqo_ControlForm::GameDateText(0, 9, 11, 7), " 1月 10日 亥时 7刻");
  EXPECT_EQ(Tqo_ControlForm::GameDateText(11, 0, 0, 0), "12月  1日 子时 0刻");
  ControlBarState->InvasionWave = 4;
  struct Case {
    uint16_t map;
    bool table;
  } cases[] = {{3301, true}, {3305, true}, {3306, false}, {3307, true}, {3300, false}};
  for (const Case& c : cases) {
    OwnMan()->MapNo = c.map;
    EXPECT_EQ(ControlBarState->IsEventTableScene(), c.table) << c.map;
  }
  ControlBarState->InvasionWave = 3;
  OwnMan()->MapNo = 3301;
  EXPECT_FALSE(ControlBarState->IsEventTableScene());
}

TEST_F(ControlBar, FoldingMovesTheTogglesAndHidesTheRows) {
  Bar().ToggleStatusPanel();
  EXPECT_EQ(Bar().StatusPanelCollapsed, 1);
  EXPECT_EQ(Bar().StatusToggle->Top, -58);
  Bar().ToggleButtonRows();
  EXPECT_EQ(Bar().RowsToggle->Top, -53);
  EXPECT_FALSE(Bar().CommandButtons[3]->Visible);
  EXPECT_FALSE(Bar().ShortcutSlots[3]->Visible);
  EXPECT_FALSE(Bar().CommandPageUp->Visible);
  Bar().ToggleButtonRows();
  Bar().ToggleStatusPanel();
  EXPECT_EQ(Bar().StatusToggle->Top, -166);
  EXPECT_EQ(Bar().RowsToggle->Top, -139);
  EXPECT_TRUE(Bar().CommandButtons[3]->Visible);
  Bar().CycleSmallLog();
  EXPECT_EQ(Bar().SmallLogStep, 1);
  EXPECT_EQ(Bar().SmallLogButton->Top, -57);
  EXPECT_EQ(Bar().MailBirdButton->Top, -52);
  Bar().CycleSmallLog();
  Bar().CycleSmallLog();
  EXPECT_EQ(Bar().SmallLogStep, 0);
  // The bird button: fly in, fly away, fly in.
  std::vector<int> modes;
  for (int i = 0; i < 3; ++i) {
    Bar().ToggleMailBird();
    modes.push_back(Bar().MailBird->AnimMode);
  }
  EXPECT_EQ(modes, (std::vector<int>{1, 2, 1}));
}

TEST_F(ControlBar, CommandButtonsTakeTheirPictureAndNameFromTheCode) {
  Tqo_TagButton& button = *Bar().CommandButtons[0];
  button.SetCommand(8002);
  EXPECT_EQ(button.Empty, 0);
  EXPECT_EQ(button.PictureId, CommandForm->CommandPicture(6, 2));
  EXPECT_EQ(CommandPictureName(6, 2), "btn091");
  EXPECT_EQ(Tqo_TagButton::CodeName(8002), "拍卖");
  EXPECT_EQ(Tqo_TagButton::CodeName(1012), "天外飞仙");
  EXPECT_EQ(Tqo_TagButton::CodeName(1013), "");
  EXPECT_EQ(Tqo_TagButton::CodeName(7001), "");
  // Codes from the options file are any 16-bit value: those that name no
  // command leave the button empty.
  for (int32_t code : {-1, -5, -32768, 32767, 9000, 7001, 1013, 8007, 0}) {
    SCOPED_TRACE(code);
    button.SetCommand(8002);
    button.SetCommand(code);
    EXPECT_EQ(button.Empty, 1);
    EXPECT_EQ(button.PictureId, -1);
  }
  // An empty button neither runs nor drags.
  testing_support::ClickIn(button, 1, 1);
  EXPECT_TRUE(TakeQueuedHex().empty());
  testing_support::PressIn(button, 1, 1, platform::mbRight);
  ASSERT_EQ(MenuHandler->HoveredWidget(), &button);
  EXPECT_EQ(button.Dragging, 0);
  EXPECT_EQ(MenuHandler->DragSource, nullptr);
  const TPoint at = testing_support::CentreOf(button);
  testing_support::ReleaseAt(at.X, at.Y, platform::mbRight);
}

TEST_F(ControlBar, AMutedPlayerClickingTheBirdIsToldSoEvenWithMailWaiting) {
  Tqo_BirdButton& bird = *Bar().MailBird;
  // The small log folded away: the bird lands above the bar, its letter
  // taking presses at (680, 525), 42 x 23, once it has flown in.
  Bar().CycleSmallLog();
  bird.SetMailWaiting(true);
  EXPECT_EQ(bird.AnimMode, 1);
  for (int i = 0; i < 13; ++i) {
    Wait(121);
    Frame();
  }
  ASSERT_EQ(bird.Frame, Tqo_BirdButton::kLastFrame);
  const auto pressBird = [] { testing_support::ClickAt(680 + 20, 525 + 10); };
  TakeQueuedHex();
  ChatAllowed = 0;
  pressBird();
  EXPECT_EQ(MenuHandler->HoveredWidget(), &bird);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"您已经被禁言了"}));
  EXPECT_TRUE(TakeQueuedHex().empty());
  ChatAllowed = 1;
  PublicChatAllowed = 0;
  pressBird();
  EXPECT_TRUE(TakeQueuedHex().empty());
  PublicChatAllowed = 1;
  pressBird();
  EXPECT_EQ(TakeQueuedHex(), (std::vector<std::string>{"38"})) << "the mail list request";
  // While a mail window is open nothing is asked: the list open (the bird
  // flaps) or a new letter being written.
  for (uint8_t state : {3, 1}) {
    SCOPED_TRACE(state);
    bird.MailWindowState = state;
    pressBird();
    EXPECT_TRUE(TakeQueuedHex().empty());
  }
}

TEST_F(ControlBar, TheBirdFliesInOverTwelveStepsAndFlapsWhileTheListIsOpen) {
  Tqo_BirdButton& bird = *Bar().MailBird;
  bird.SetMailWaiting(true);
  std::vector<int32_t> frames;
  for (int i = 0; i < 14; ++i) {
    Wait(121);
    Frame();
    frames.push_back(bird.Frame);
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 12}));
  Wait(100);
  Frame();
  EXPECT_EQ(bird.Frame, 12);  // not more than 120 ms
  bird.Frame = 8;
  bird.MailWindowState = 1;
  frames.clear();
  for (int i = 0; i < 4; ++i) {
    Wait(121);
    Frame();
    frames.push_back(bird.Frame);
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{9, 6, 7, 8}));
}

TEST_F(ControlBar, TheChannelPopUpShowsTheWcgRowsOnlyOutsideTheLobby) {
  CreateGlobalWindow(ChannelPop, "ChannelPop", false);
  struct Case {
    uint8_t wcg;
    uint16_t map;
    bool wcgRows;
  } cases[] = {{0, 100, false}, {1, 100, true}, {1, 17334, false}, {1, 17335, false}, {1, 17336, false},
               {1, 17337, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    Commute->WcgMode = c.wcg;
    OwnMan()->MapNo = c.map;
    EXPECT_EQ(Tqo_ChannelPop::ShowsWcgRows(), c.wcgRows);
    const int32_t first = ChannelPop->Top + (c.wcgRows ? 114 : 14);
    EXPECT_EQ(ChannelPop->RowAt(ChannelPop->Left + 20, first + 2), 0);
    EXPECT_EQ(ChannelPop->RowAt(ChannelPop->Left + 20, first + 18 * 2 + 2), 2);
    EXPECT_EQ(ChannelPop->RowAt(ChannelPop->Left + 20, first + 18 * 7 + 2), c.wcgRows ? -1 : 7);
  }
  Commute->WcgMode = 0;
  OwnMan()->MapNo = 100;
  // Opened by its button on the bar, the pop-up takes the press on a row.
  testing_support::ClickCentreOf(*Bar().ChannelListButton);
  MenuHandler->ProcessDeferred();
  ASSERT_EQ(MenuHandler->Popup, ChannelPop);
  testing_support::ClickIn(*ChannelPop, 20, 14 + 18 * 5 + 2);
  EXPECT_EQ(Bar().SelectedChannel(), 5);
}

TEST_F(ControlBar, TheChannelButtonCyclesItsCaptions) {
  Tqo_DlgButton& button = *Bar().ChannelButton;
  const auto cycle = [&] {
    std::vector<int32_t> seen;
    button.ShowChannel(0);
    for (int i = 0; i < 9; ++i) {
      testing_support::ClickCentreOf(button);
      seen.push_back(button.ChannelIndex);
    }
    return seen;
  };
  // The fixture's main form is absent: no edition switch, eight captions.
  EXPECT_EQ(cycle(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 0, 1}));
  EXPECT_EQ(button.CaptionOf(2), "轻声细语");
}

TEST_F(ControlBar, TheSectHelpTopicShowsThreePagesAndClosesOnTheFourthClick) {
  CreateGlobalWindow(NewInfoForm, "NewInfoForm", false);
  const int32_t type = ChineseType;
  for (int32_t set : {1, 0}) {
    ChineseType = set;
    const std::string suffix = set == 0 ? "s" : "";
    // The topic chosen in the open window, its OK shows the pages; a page
    // covers the screen and turns on a press anywhere.
    MenuHandler->ShowLater(NewInfoForm);  // as the system menu and command 8006 open it
    NewInfoForm->SelectedTopic = Tqo_NewInfoForm::kSectTopic;
    Wait(300);  // the OK pressed for the first set has come up
    Frame();
    testing_support::ClickCentreOf(*NewInfoForm->OkButton);
    std::vector<std::string> pages;
    for (int click = 0; click < 4 && NewInfoForm->ShowingPage; ++click) {
      pages.push_back(NewInfoForm->PageName());
      testing_support::ClickAt(5, 5);
    }
    EXPECT_EQ(pages, (std::vector<std::string>{"n003_1" + suffix, "n003_2" + suffix, "n003_3" + suffix}));
    EXPECT_EQ(NewInfoForm->ShowingPage, 0);
    EXPECT_EQ(NewInfoForm->PageIndex, 0);
    struct Case {
      int32_t topic;
      const char* name;
    } names[] = {{0, "n001_1"}, {1, "n201"}, {8, "n009_1"}, {9, "n010_1"}, {12, "n013_1"}};
    for (const Case& c : names) {
      NewInfoForm->SelectedTopic = c.topic;
      EXPECT_EQ(NewInfoForm->PageName(), c.name + suffix);
    }
  }
  ChineseType = type;
}

TEST_F(ControlBar, TheChannelWindowSendsOnOkAndForgetsOnCancel) {
  CreateGlobalWindow(ChannelForm, "ChannelForm", false);
  GameSet->ChannelWindowSwitches.fill(1);
  ChannelForm->Open();
  TakeQueuedHex();
  ChannelForm->Confirm();
  EXPECT_EQ(TakeQueuedHex(),
            (std::vector<std::string>{"2A 01 01 02 01 03 01 04 01 05 01 06 01 07 01 08 01 09 01 0A 01 0B 01 0C 01 0D 01"}));
  // Item 9 is channel 10; channel 9 keeps what it was opened with.
  GameSet->ChannelWindowSwitches[8] = 0;
  ChannelForm->Open();
  testing_support::ClickIn(*ChannelForm, 20 + 2, 25 + 20 * 4 + 2);
  EXPECT_EQ(ChannelForm->ChannelSwitches[9], 0);
  ChannelForm->Confirm();
  EXPECT_EQ(TakeQueuedHex(),
            (std::vector<std::string>{"2A 01 01 02 01 03 01 04 01 05 01 06 01 07 01 08 01 09 00 0A 00 0B 01 0C 01 0D 01"}));
  EXPECT_EQ(GameSet->ChannelWindowSwitches[9], 0);
  // Cancel: toggled, not confirmed.
  const auto stored = GameSet->ChannelWindowSwitches;
  ChannelForm->Open();
  testing_support::ClickIn(*ChannelForm, 130 + 2, 25 + 2);  // item 2
  const TPoint cancel = ChannelForm->CancelButton->ScreenPos();
  MoveTo(cancel.X + 2, cancel.Y + 2);
  MenuHandler->MouseDown(platform::mbLeft, 0, cancel.X + 2, cancel.Y + 2);
  MenuHandler->MouseUp(platform::mbLeft, 0, cancel.X + 2, cancel.Y + 2);
  for (int i = 0; i < 3; ++i) {
    Wait(150);
    Frame();
  }
  EXPECT_FALSE(ChannelForm->Visible);
  EXPECT_EQ(GameSet->ChannelWindowSwitches, stored);
  EXPECT_TRUE(TakeQueuedHex().empty());
  ChannelForm->Open();
  EXPECT_EQ(ChannelForm->ChannelSwitches, stored);
  EXPECT_EQ(GameSet->WhisperOpen(), stored[2]);
}

TEST_F(ControlBar, TheScoreboardBoundsTheServersIndexes) {
  CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  VH_Fight->warKind = 14;
  VH_Fight->battleMapId = 211400;
  ControlBarState->PointMode = 1;
  for (auto& entry : ControlBarState->PointLists[1]) entry = {1, 1, 1};
  struct Case {
    uint8_t target, verse;
  } cases[] = {{0, 1}, {3, 20}, {4, 21}, {255, 0}, {200, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target * 1000 + c.verse);
    Bar().TargetIndex = c.target;
    Bar().VerseNumber = c.verse;
    Frame();  // reads outside its tables only under the sanitizer's eye
  }
  // A verse number outside 1..20 draws no verse characters: the same
  // picture as without the verse flag.
  Bar().VerseNumber = 21;
  Frame();
  const uint64_t outside = Hash(150, 150, 400, 50);
  ControlBarState->PointMode = 0;
  Frame();
  EXPECT_EQ(Hash(150, 150, 400, 50), outside);
  ControlBarState->PointMode = 1;
  Bar().VerseNumber = 1;
  Frame();
  EXPECT_NE(Hash(150, 150, 400, 50), outside);
}

TEST_F(ControlBar, TheSmallWidgetsCallBackWithTheirValues) {
  // The card button: one call per press, with the tag and the x; a second
  // press while pressed does nothing.
  // Both sit in a window at (200, 100), pressed through the window manager.
  Tqo_Form holder;
  holder.SetBounds(200, 100, 200, 100);
  MenuHandler->AddWindow(&holder);
  MenuHandler->SetWindowVisible(&holder, true);
  auto& card = *new Tqo_CardButton(&holder);
  card.SetBounds(20, 0, 40, 20);
  card.Tag = 7;
  std::vector<std::pair<int32_t, int32_t>> cards;
  card.OnValueClick = [&](int32_t tag, int32_t x) { cards.push_back({tag, x}); };
  testing_support::PressIn(card, 13, 4);
  testing_support::PressIn(card, 14, 4);
  EXPECT_EQ(cards, (std::vector<std::pair<int32_t, int32_t>>{{7, 200 + 20 + 13}}));
  testing_support::ReleaseAt(200 + 20 + 14, 100 + 4);
  // The cart button without a picture: the action, then the value call.
  std::vector<std::string> calls;
  auto& cart = *new TDru_CartButton(-1, "上车", [&] { calls.push_back("action"); }, &holder);
  cart.Tag = 3;
  cart.OnValueClick = [&](int32_t tag) { calls.push_back("value " + std::to_string(tag)); };
  cart.SetBounds(10, 40, 40, 20);
  testing_support::ClickIn(cart, 2, 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"action", "value 3"}));
  EXPECT_EQ(cart.Caption, "上车");
  // The martial-art label: its colours and its height by the caption.
  auto& label = *new Tqo_WugonLabel(&holder);
  label.SetBounds(100, 40, 32, 15);
  label.SetVisible(true);
  label.WidthChars = 4;
  label.NormalColour = 0x1111;
  label.SelectedColour = 0x2222;
  label.SetSelected(true);
  EXPECT_EQ(label.TextColor, 0x2222);
  label.SetSelected(false);
  EXPECT_EQ(label.TextColor, 0x1111);
  // Chosen under the mouse it keeps the hover colours until the mouse
  // leaves (the chosen colour is the hover background's).
  label.HoverTextColour = 0xFFFF;
  label.HoverBackColour = 0x2222;
  const TPoint over = testing_support::ScreenPointIn(label, 4, 4);
  testing_support::MoveMouseTo(over.X, over.Y);
  ASSERT_EQ(MenuHandler->HoveredWidget(), &label);
  Frame();  // the frame tells the label it is hovered
  label.SetSelected(true);
  EXPECT_EQ(label.TextColor, 0xFFFF);
  const TPoint aside = testing_support::ScreenPointIn(holder, 150, 80);
  testing_support::MoveMouseTo(aside.X, aside.Y);
  ASSERT_NE(MenuHandler->HoveredWidget(), &label);
  Frame();
  EXPECT_EQ(label.TextColor, 0x2222);
  label.SetCaption("abcd");
  EXPECT_EQ(label.AreaHeight(), 15);
  label.SetCaption("abcde");
  EXPECT_EQ(label.AreaHeight(), 30);
  // The contest sign-up window shows the account and password, modal.
  CreateGlobalWindow(JoinRaceForm, "JoinRaceForm", false);
  JoinRaceForm->ShowSignUp("acc01", "pw99");
  Frame();
  EXPECT_EQ(JoinRaceForm->AccountLabel->Caption, "acc01");
  EXPECT_EQ(JoinRaceForm->PasswordLabel->Caption, "pw99");
  EXPECT_TRUE(JoinRaceForm->Visible);
}

TEST_F(ControlBar, CtrlKeysTurnThePagesAndEscFoldsEverything) {
  GameSet->CommandPage = 1;
  GameSet->ShortcutPage = 1;
  struct Case {
    uint16_t key;
    int command, shortcut;
  } cases[] = {{platform::VK_DOWN, 2, 1},  {platform::VK_UP, 1, 1},   {platform::VK_RIGHT, 1, 2},
               {platform::VK_LEFT, 1, 1},  {platform::VK_NEXT, 1, 50}, {platform::VK_PRIOR, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    uint16_t key = c.key;
    MenuHandler->KeyDown(key, platform::ssCtrl);
    EXPECT_EQ(GameSet->CommandPage, c.command);
    EXPECT_EQ(GameSet->ShortcutPage, c.shortcut);
  }
  // Without Ctrl the arrows leave the pages alone.
  uint16_t down = platform::VK_DOWN;
  MenuHandler->KeyDown(down, 0);
  EXPECT_EQ(GameSet->CommandPage, 1);
  uint16_t esc = platform::VK_ESCAPE;
  MenuHandler->KeyDown(esc, 0);
  EXPECT_EQ(Bar().StatusPanelCollapsed, 1);
  EXPECT_EQ(Bar().ButtonRowsHidden, 1);
  EXPECT_EQ(Bar().SmallLogStep, 1);
  esc = platform::VK_ESCAPE;
  MenuHandler->KeyDown(esc, 0);
  EXPECT_EQ(Bar().StatusPanelCollapsed, 0);
  EXPECT_EQ(Bar().ButtonRowsHidden, 0);
  EXPECT_EQ(Bar().SmallLogStep, 0);
}

TEST_F(ControlBar, TheMainFormsEditionSwitchesCloseTheLastChannels) {
  // The program's settings as the main form makes them.
  CreateGlobal(ProgramLifetime(), ProgramSettings, "ProgramSettings");
  ASSERT_EQ(ProgramSettings->FeatureSwitch1, 1);
  ASSERT_EQ(ProgramSettings->FeatureSwitch2, 1);
  ASSERT_EQ(ProgramSettings->FeatureSwitch3, 0);
  Tqo_DlgButton& button = *Bar().ChannelButton;
  button.ShowChannel(0);
  std::vector<int32_t> seen;
  for (int i = 0; i < 8; ++i) {
    testing_support::ClickCentreOf(button);
    seen.push_back(button.ChannelIndex);
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 0, 1}));
  for (int32_t channel : {7, 8}) {
    Bar().SetChannel(channel);
    EXPECT_EQ(Bar().SelectedChannel(), 0) << channel;
  }
  // The first switch is set: the pop-up's choice stands.
  Bar().SelectChannel(7);
  EXPECT_EQ(Bar().SelectedChannel(), 7);
  ProgramSettings->FeatureSwitch1 = 0;
  Bar().SelectChannel(7);
  EXPECT_EQ(Bar().SelectedChannel(), 0);
}

TEST_F(ControlBar, ARightDragWithTheMouseExchangesTwoCommands) {
  GameSet->CommandPage = 1;
  GameSet->CommandPages[0] = {1000, 1001, -1, -1, -1, -1, -1, -1};
  Bar().ShowCommandPage();
  const TPoint from = Bar().CommandButtons[0]->ScreenPos();
  const TPoint to = Bar().CommandButtons[1]->ScreenPos();
  MoveTo(from.X + 10, from.Y + 10);
  MenuHandler->MouseDown(platform::mbRight, 0, from.X + 10, from.Y + 10);
  EXPECT_EQ(Bar().CommandButtons[0]->Dragging, 1);
  MoveTo(to.X + 10, to.Y + 10);
  MenuHandler->MouseUp(platform::mbRight, 0, to.X + 10, to.Y + 10);
  EXPECT_EQ(Bar().CommandButtons[0]->Dragging, 0);
  EXPECT_EQ(GameSet->CommandPages[0][0], 1001);
  EXPECT_EQ(GameSet->CommandPages[0][1], 1000);
  EXPECT_EQ(Bar().CommandButtons[1]->Code, 1000);
}

// The chat log as a window: display modes and their rows, kind colours,
// the craft-skill status line, the stored height and resizing, the mouse
// (whisper target, sender pop-up, link tooltip), the hot keys, the clear
// button and the minute reminders.
#include "ChatTestSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "net/Tqo_Commute.h"
#include "platform/Input.h"
#include "platform/headless/HeadlessHost.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "support/ScreenInput.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/chat/TDru_NotePop.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "ui/Tqo_Label.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

using namespace chat_test;

namespace {

constexpr int32_t kTextLeft = 20;
constexpr int32_t kFirstRow = 64 + 32;
constexpr int32_t kRowHeight = 16;
constexpr int32_t kRowWidth = 31 * 8;

int32_t RowTop(int row) { return kFirstRow + row * kRowHeight; }

}  // namespace

TEST_F(ChatWorld, TheModeButtonCyclesTheDisplayModesAndSkipsTheBackgroundInBattle) {
  Tqo_NoteForm& log = Log();
  TNoteLog& notes = Notes();
  const TPoint button = log.ModeButton->ScreenPos();
  std::vector<int> modes;
  std::vector<int> backgrounds;
  for (uint8_t scene : {uint8_t{0}, Tqo_SceneCtrl::kBattleMode}) {
    SceneCtrl->SceneMode = scene;
    for (int i = 0; i < 3; ++i) {
      Wait(300);  // the button's last press has ended
      MoveTo(button.X + 2, button.Y + 2);
      MenuHandler->MouseDown(platform::mbLeft, 0, button.X + 2, button.Y + 2);
      modes.push_back(notes.DisplayMode);
      backgrounds.push_back(notes.BackgroundMode);
    }
  }
  EXPECT_EQ(modes, (std::vector<int>{2, 3, 1, 3, 1, 3}));
  EXPECT_EQ(backgrounds, (std::vector<int>{1, 0, 0, 0, 0, 0}));
}

TEST_F(ChatWorld, AltSpaceCyclesTheModesEvenInBattle) {
  TNoteLog& notes = Notes();
  SceneCtrl->SceneMode = Tqo_SceneCtrl::kBattleMode;
  std::vector<int> modes;
  for (int i = 0; i < 4; ++i) {
    uint16_t key = platform::VK_SPACE;
    MenuHandler->KeyDown(key, platform::ssAlt);
    modes.push_back(notes.DisplayMode * 10 + notes.BackgroundMode);
  }
  EXPECT_EQ(modes, (std::vector<int>{21, 30, 10, 21}));
}

TEST_F(ChatWorld, DisplayModeThreeKeepsChatRowsEmptyAndClosesUpHiddenSystemLines) {
  Tqo_NoteForm& log = Log();
  TNoteLog& notes = Notes();
  const int kinds[] = {1, 12, 10, 3};
  for (int kind : kinds) notes.AddChatLine("line", kind, false, -1);
  notes.DisplayMode = 3;
  struct Case {
    bool noticeLine;
    std::vector<int32_t> rows;  // -1: an empty row
  } cases[] = {{false, {-1, 2, -1}}, {true, {-1, 1, 2, -1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.noticeLine);
    GameSet->OptionSwitches[Tqo_GameSet::kNoticeLineSwitch - 1] = c.noticeLine;
    EXPECT_EQ(log.RowLines(), c.rows);
    Frame();
    for (size_t row = 0; row < 4; ++row) {
      const bool drawn = row < c.rows.size() && c.rows[row] >= 0;
      // Inside the row: a framed neighbour's outline reaches one pixel out.
      EXPECT_EQ(LitPixels(kTextLeft, RowTop(static_cast<int>(row)) + 2, kRowWidth, kRowHeight - 4) > 0, drawn) << row;
    }
  }
  // The other modes draw every row; the switch still hides kind 12.
  GameSet->OptionSwitches[Tqo_GameSet::kNoticeLineSwitch - 1] = 0;
  notes.DisplayMode = 1;
  EXPECT_EQ(log.RowLines(), (std::vector<int32_t>{0, 2, 3}));
}

TEST_F(ChatWorld, AKindPastTheTablesDrawsAsKindZero) {
  Tqo_NoteForm& log = Log();
  TNoteLog& notes = Notes();
  uint64_t rows[3] = {};
  int i = 0;
  for (int kind : {0, 17, 255}) {
    log.ClearChat();
    notes.AddChatLine("same text", kind, false, -1);
    Frame();
    rows[i++] = Hash(kTextLeft, RowTop(0), kRowWidth, kRowHeight);
  }
  EXPECT_EQ(rows[1], rows[0]);
  EXPECT_EQ(rows[2], rows[0]);
  // Kinds 15 and 16 draw (their colours come from the options and kind 11).
  for (int kind : {15, 16}) {
    log.ClearChat();
    notes.AddChatLine("same text", kind, false, -1);
    Frame();
    EXPECT_GT(LitPixels(kTextLeft, RowTop(0), kRowWidth, kRowHeight), 0) << kind;
  }
}

TEST_F(ChatWorld, TheCraftStatusLineShowsItsSources) {
  Tqo_NoteForm& log = Log();
  Tqo_Role& role = *Role;
  Tmek_HighLevelSkill& work = *mek_HighLevelSkill;
  role.SecondTierSkills[5] = {0, 0, 6, 500};
  role.SecondTierSkills[2] = {0, 0, 10, 980};
  role.LifeSkills[0] = {3, 1234};
  role.LifeSkills[10] = {7, 77};
  role.SecondLifeSkills[5] = {2, 20};
  role.SecondLifeSkills[10] = {9, 90};
  role.RefiningLevel = 12;
  role.RefiningExperience = 3456;
  struct Case {
    const char* what;
    uint8_t selector;
    int32_t workTarget;
    uint8_t workKind;
    uint8_t workSkill;
    int16_t resource;
    uint8_t skillByte;
    std::vector<std::pair<std::string, std::string>> shown;
  } cases[] = {
      {"second tier 105", 105, 0, 0, 0, 0, 0, {{"  6", "50%"}}},
      {"first tier 1", 1, 0, 0, 0, 0, 0, {{"  3", "1234"}}},
      {"second life level 211", 211, 0, 0, 0, 0, 0, {{"  9", "90"}}},
      {"a selector between the ranges", 99, 0, 0, 0, 0, 0, {}},
      {"past the second tier", 116, 0, 0, 0, 0, 0, {}},
      {"past the first tier", 12, 0, 0, 0, 0, 0, {}},
      {"work on a second-tier skill", 0, 9, 0, 3, 0, 0, {{" 10", "50%"}}},
      {"a work-skill byte of 0", 0, 9, 0, 0, 0, 0, {}},
      {"refining", 0, 9, 1, 0, 0, 0, {{" 12", "3456"}}},
      {"a resource of the table", 0, 9, 2, 0, -2350, 0, {{"  2", "20"}}},
      {"a resource of the third band", 0, 9, 2, 0, -2030, 0, {{"  9", "90"}}},
      {"the skill byte", 0, 9, 2, 0, 0, 10, {{"  7", "77"}}},
      {"a skill byte past the table", 0, 9, 2, 0, 0, 11, {}},
      {"no work", 0, 0, 2, 0, 0, 10, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    role.CraftSkillSelector = c.selector;
    work.WorkTarget = c.workTarget;
    work.TargetKind = c.workKind;
    work.WorkSkill = c.workSkill;
    work.ResourceCode = c.resource;
    work.SkillByte = c.skillByte;
    std::vector<std::pair<std::string, std::string>> shown;
    for (const TCraftStatus& s : log.CraftStatusTexts()) shown.emplace_back(s.Level, s.Value);
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(ChatWorld, ARaisedSlotShowsForTenSeconds) {
  Tqo_NoteForm& log = Log();
  Role->SecondTierSkills[0] = {0, 0, 1, 25};
  mek_HighLevelSkill->RaisedSlot = 1;
  mek_HighLevelSkill->RaisedTime = static_cast<uint32_t>(GameTickMs());
  Wait(9999);
  ASSERT_EQ(log.CraftStatusTexts().size(), 1u);
  EXPECT_EQ(log.CraftStatusTexts()[0].Value, "10%");
  Frame();
  EXPECT_GT(LitPixels(60, 428, 200, 20), 0);
  Wait(1);
  EXPECT_TRUE(log.CraftStatusTexts().empty());
  EXPECT_EQ(mek_HighLevelSkill->RaisedSlot, 0);
  Frame();
  EXPECT_EQ(LitPixels(60, 428, 200, 20), 0);
  // A slot past the table shows nothing.
  mek_HighLevelSkill->RaisedSlot = 17;
  mek_HighLevelSkill->RaisedTime = static_cast<uint32_t>(GameTickMs());
  EXPECT_TRUE(log.CraftStatusTexts().empty());
}

TEST_F(ChatWorld, TheStoredHeightIsHeldToWhatAResizeCanGive) {
  struct Case {
    int32_t stored;
    int32_t height;
    int32_t visible;
  } cases[] = {{368, 368, 20}, {200, 200, 9}, {100, 100, 3}, {99, 100, 3}, {5000, 368, 20}, {-40, 100, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Tqo_NoteForm& log = Log();
    TNetCommon_Read in;
    in.SetData(Int32ToBytes(static_cast<uint32_t>(c.stored)));
    log.LoadFromStream(in);
    EXPECT_EQ(log.Height, c.height);
    EXPECT_EQ(log.VisibleLines, c.visible);
    EXPECT_EQ(log.DownButton->Top, c.height - 32);
    EXPECT_EQ(log.Thumb->MaxPos, c.height - 46);
    TNetCommon_Write out;
    log.SaveToStream(out);
    EXPECT_EQ(out.GetData(), Int32ToBytes(static_cast<uint32_t>(c.height)));
  }
  // A stream without a height changes nothing.
  TNetCommon_Read empty;
  empty.SetData("ab");
  Log().LoadFromStream(empty);
  EXPECT_EQ(Log().Height, 100);
}

TEST_F(ChatWorld, TheEdgesResizeTheWindowWithinTheirBands) {
  Tqo_NoteForm& log = Log();
  TNoteLog& notes = Notes();
  notes.BackgroundMode = 1;  // the window takes the mouse
  MoveTo(100, 66);
  EXPECT_EQ(log.GetCursorKind(), -7);
  MoveTo(100, 200);
  EXPECT_EQ(log.GetCursorKind(), 0);
  // The top edge: y 74 gives Top 74 and the full height; 73 does nothing.
  MoveTo(100, 66);
  MenuHandler->MouseDown(platform::mbLeft, 0, 100, 66);
  EXPECT_EQ(log.Resizing, 1);
  EXPECT_EQ(log.ResizeEdge, 1);
  MenuHandler->MouseMove(0, 100, 74);
  EXPECT_EQ(log.Top, 74);
  EXPECT_EQ(log.Height, 368);
  MenuHandler->MouseMove(0, 100, 73);
  EXPECT_EQ(log.Top, 74);
  MenuHandler->MouseMove(0, 100, 200);
  EXPECT_EQ(log.Top, 200);
  EXPECT_EQ(log.Height, 242);
  EXPECT_EQ(log.ResizeOffset, 136);
  MenuHandler->MouseUp(platform::mbLeft, 0, 100, 200);
  EXPECT_EQ(log.Resizing, 0);
  MenuHandler->MouseMove(0, 100, 100);
  EXPECT_EQ(log.Top, 200);  // no resize without the press
  // The bottom edge: from Top + 100 to Top + 358.
  log.SetTop(64);
  log.SetLogHeight(368);
  MoveTo(100, 64 + 365);
  MenuHandler->MouseDown(platform::mbLeft, 0, 100, 64 + 365);
  EXPECT_EQ(log.ResizeEdge, 2);
  MenuHandler->MouseMove(0, 100, 64 + 99);
  EXPECT_EQ(log.Height, 368);
  MenuHandler->MouseMove(0, 100, 64 + 100);
  EXPECT_EQ(log.Height, 110);
  EXPECT_EQ(log.VisibleLines, 4);
  MenuHandler->MouseMove(0, 100, 64 + 359);
  EXPECT_EQ(log.Height, 110);
  MenuHandler->MouseUp(platform::mbLeft, 0, 100, 64 + 100);
}

TEST_F(ChatWorld, ADoubleClickMakesTheLinesSenderTheWhisperTarget) {
  TNoteLog& notes = Notes();
  AddPlayer(42, "Ann");  // the whisper target must be a known player
  AddPlayer(44, "Bob");
  notes.AddChatLine("from 42", 1, false, 42);
  notes.AddChatLine("rumour", 9, false, 43);
  notes.AddChatLine(std::string(40, 'z'), 1, false, 44);  // its second line has no sender
  notes.BackgroundMode = 1;
  struct Case {
    int row;
    int32_t target;
  } cases[] = {{1, 0}, {3, 0}, {0, 42}, {2, 44}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    ControlForm->WhisperTargetId = 0;
    MoveTo(kTextLeft + 4, RowTop(c.row) + 4);
    MenuHandler->DblClick();
    EXPECT_EQ(ControlForm->WhisperTargetId, c.target);
  }
  // Contest mode: nothing. The visible boat panel takes the target first.
  ControlForm->WhisperTargetId = 0;
  Commute->ContestMode = 1;
  MenuHandler->DblClick();
  EXPECT_EQ(ControlForm->WhisperTargetId, 0);
  Commute->ContestMode = 0;
  CreateGlobal(StageLifetime(), Dru_CtrlBoat, "Dru_CtrlBoat");
  Dru_CtrlBoat->PanelVisible = true;
  MenuHandler->DblClick();
  EXPECT_EQ(Dru_CtrlBoat->TalkTarget, 44);
  EXPECT_EQ(ControlForm->WhisperTargetId, 0);
}

TEST_F(ChatWorld, ARightClickOpensTheSenderPopupAboveThePoint) {
  Tqo_NoteForm& log = Log();
  TNoteLog& notes = Notes();
  notes.AddChatLine("one", 1, false, 41);
  notes.AddChatLine("two", 1, false, 42);
  notes.BackgroundMode = 1;
  Commute->ContestMode = 1;
  MoveTo(60, RowTop(1) + 4);
  MenuHandler->MouseDown(platform::mbRight, 0, 60, RowTop(1) + 4);
  Frame();
  EXPECT_FALSE(log.Popup->Visible);
  EXPECT_EQ(log.PopupOpen, 0);
  Commute->ContestMode = 0;
  MenuHandler->MouseDown(platform::mbRight, 0, 60, RowTop(1) + 4);
  Frame();
  EXPECT_TRUE(log.Popup->Visible);
  EXPECT_EQ(log.Popup->Left, 60);
  EXPECT_EQ(log.Popup->Top, RowTop(1) + 4 - 20);
  EXPECT_EQ(log.SelectedLine, 1);
  EXPECT_EQ(log.SelectedSender, 42);
  EXPECT_EQ(log.PopupOpen, 1);
  EXPECT_EQ(log.Popup->EntryAt(60 + 10, RowTop(1) - 16 + 12 + 18 * 4 + 2), 5);
  EXPECT_EQ(log.Popup->EntryAt(60 + 90, RowTop(1) - 16 + 12 + 2), 0);
}

TEST_F(ChatWorld, TheCopyEntryPutsTheWholeMessageOnTheClipboard) {
  Tqo_NoteForm& log = Log();
  TNoteLog& notes = Notes();
  notes.AddChatLine("hello " + std::string(30, 'w') + Link(kSword) + Link(kSword) + Link(kSword) + Link(kSword) +
                      Link(kSword) + Link(kSword),
                  1, false, 42);
  log.SelectedLine = 1;  // a continuation line copies the whole message
  platform::HeadlessHost& host = platform::headless();
  log.Popup->Choose(5);
  EXPECT_EQ(host.ClipboardWrites(), 1);
  // The message from its start, its raw sixth link left off.
  EXPECT_EQ(host.ClipboardText().substr(0, 36), "hello " + std::string(30, 'w'));
  EXPECT_EQ(host.ClipboardText().find('\0'), std::string::npos);
  // The pop-up as the player opens it: a right press on the message's
  // continuation row (on its text, left of the links) of the log with its
  // background (without one the log takes the mouse only over a link),
  // then a press on the copy entry. While the cursor is busy, the copy
  // entry does nothing.
  notes.BackgroundMode = 1;
  const auto openPopup = [&] {
    testing_support::ClickAt(kTextLeft + 4, RowTop(1) + 4, platform::mbRight);
    Frame();
    ASSERT_TRUE(log.Popup->Visible);
    ASSERT_EQ(log.SelectedLine, 1);
  };
  openPopup();
  Cursor->Kind = 5;
  testing_support::ClickIn(*log.Popup, 10, 12 + 18 * 4 + 2);
  EXPECT_EQ(host.ClipboardWrites(), 1);
  Cursor->Kind = 0;
  openPopup();
  testing_support::ClickIn(*log.Popup, 10, 12 + 18 * 4 + 2);
  EXPECT_EQ(host.ClipboardWrites(), 2);
  EXPECT_EQ(host.ClipboardText().substr(0, 36), "hello " + std::string(30, 'w'));
  // No line chosen: nothing.
  log.SelectedLine = 150;
  log.CopyLineText();
  EXPECT_EQ(host.ClipboardWrites(), 2);
}

TEST_F(ChatWorld, HoveringALinkNameShowsTheItemTooltip) {
  Tqo_NoteForm& log = Log();
  TNoteLog& notes = Notes();
  notes.AddChatLine("ab" + Link(kSword, 3, 1), 1, false, 42);
  const int32_t linkX = kTextLeft + 2 * 8;
  MoveTo(linkX + 4, RowTop(0) + 4);  // the hover test finds the link
  EXPECT_EQ(log.LinkHovered, 1);
  EXPECT_EQ(log.HoveredLinkX, linkX);
  MoveTo(linkX + 5, RowTop(0) + 4);  // the window took the mouse: the tooltip is armed and shown
  Frame();
  ASSERT_TRUE(ItemInfoForm->Visible);
  EXPECT_EQ(MenuHandler->Popup, ItemInfoForm);
  EXPECT_EQ(ItemInfoForm->Line(Tqo_ItemInfoForm::kTitle)->Caption, "木剑");
  EXPECT_EQ(ItemInfoForm->ValueWord, 3);
  EXPECT_EQ(ItemInfoForm->ConditionByte, 1);
  // Centred on the link's end (the log's right edge and the name's place).
  EXPECT_EQ(ItemInfoForm->Left, 280 + 16 + 8 - Tqo_ItemInfoForm::kWidth / 2);
  // Off the name the tooltip goes.
  MoveTo(kTextLeft + 1, RowTop(0) + 4);
  Frame();
  EXPECT_EQ(log.LinkHovered, 0);
  EXPECT_FALSE(ItemInfoForm->Visible);
}

TEST_F(ChatWorld, DeleteAndTheClearButtonEmptyTheLog) {
  Tqo_NoteForm& log = Log();
  TNoteLog& notes = Notes();
  notes.AddChatLine("one", 1, false, 1);
  uint16_t key = platform::VK_DELETE;
  MenuHandler->KeyDown(key, 0);
  EXPECT_EQ(notes.LineCount, 0);
  EXPECT_EQ(Notices(notes), (std::vector<std::string>{"荧幕对话清除"}));

  // An editor with the focus takes Delete itself.
  notes.AddChatLine("two", 1, false, 1);
  MenuHandler->SetFocus(ControlForm->ChatEditor);
  key = platform::VK_DELETE;
  MenuHandler->KeyDown(key, 0);
  EXPECT_EQ(notes.LineCount, 1);
  MenuHandler->SetFocus(nullptr);

  // The clear button above the window.
  const TPoint at = log.ClearButton->ScreenPos();
  EXPECT_EQ(at.Y, 64 + 8 - 23);
  MoveTo(at.X + 3, at.Y + 3);
  MenuHandler->MouseDown(platform::mbLeft, 0, at.X + 3, at.Y + 3);
  EXPECT_EQ(notes.LineCount, 0);
  EXPECT_EQ(Notices(notes).size(), 2u);
}

TEST_F(ChatWorld, TheRemindersRepeatOnceAMinute) {
  TNoteLog& notes = Notes();
  CommandForm->FastPointMode = 1;
  mek_HighLevelSkill->DoubleProficiency = 2;
  Frame();
  EXPECT_TRUE(Notices(notes).empty());
  Wait(60000);
  Frame();
  EXPECT_EQ(Notices(notes), (std::vector<std::string>{"你现在是快速消点状态下.....", "你现在是熟练度加倍加成状态下....."}));
  Wait(30000);
  Frame();
  EXPECT_EQ(Notices(notes).size(), 2u);
  CommandForm->FastPointMode = 0;
  mek_HighLevelSkill->DoubleProficiency = 5;  // no reminder text for 5
  Wait(30000);
  Frame();
  EXPECT_EQ(Notices(notes).size(), 2u);
}

// The system menu, the sliding system buttons, the options window and the
// password change window.
#include <memory>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "games/windows/TableGameWindows.h"
#include "media/CharacterSet.h"
#include "media/Tqo_CachePicDB.h"
#include "net/RequestChecks.h"
#include "net/Tqo_Commute.h"
#include "platform/Input.h"
#include "support/TextInputSteps.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "session/Tqo_GameSet.h"
#include "support/ScreenInput.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/TPoint.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/controlbar/OptionsWindow.h"
#include "windows/services/ServiceWindows.h"
#include "windows/family/TDru_ChildMenu.h"
#include "windows/controlbar/Tqo_ChgPasswdForm.h"
#include "windows/headquarters/HeadquartersWindows.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "ui/Tqo_Label.h"
#include "windows/character/Tqo_InfoForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/controlbar/Tqo_SysButton.h"
#include "windows/controlbar/Tqo_SysForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

using namespace command_test;

namespace {

class SystemMenu : public CommandWorld {
 protected:
  SystemMenu() {
    // The session and the column of the system buttons, as the stage
    // controller makes them.
    CreateGlobal(ProgramLifetime(), Session, "Session");
    CreateGlobal(ProgramLifetime(), SysButtonColumn, "SysButtonColumn");
    for (int32_t tag = 0; tag < 6; ++tag) {
      auto button = std::make_unique<Tqo_SysButton>(tag, UiPictureOf(tag));
      button->SetBounds(tag == 5 ? 767 : 756, tag == 5 ? 315 : 61 * tag, tag == 5 ? 24 : 44, tag == 5 ? 24 : 61);
      MenuHandler->AddWindow(button.get());
      SysButtonColumn->SysButtons.push_back(std::move(button));
    }
  }
  ~SystemMenu() override {
    for (auto& b : SysButtonColumn->SysButtons) MenuHandler->RemoveWindow(b.get());
    SysButtonColumn->SysButtons.clear();
  }
  static int32_t UiPictureOf(int32_t tag);
  Tqo_SysButton& Button(int32_t tag) { return *SysButtonColumn->SysButtons[static_cast<size_t>(tag)]; }
  void Press(int32_t tag) {
    Tqo_SysButton& b = Button(tag);
    MoveTo(b.Left + 20, b.Top + b.SlideOffset + 20);
    MenuHandler->MouseDown(platform::mbLeft, 0, b.Left + 20, b.Top + b.SlideOffset + 20);
  }
};

}  // namespace

int32_t SystemMenu::UiPictureOf(int32_t tag) {
  static const char* const kNames[] = {"yu036", "yu037", "yu038", "yu039", "yu040", "yu013"};
  return CachePicDB ? CachePicDB->FindPicture(kNames[tag]) : -1;
}

TEST_F(SystemMenu, TheOnlineTimeCountsSeventyFiveSecondSteps) {
  Session->OnlineCounter = 48;
  SysForm->ShowOnlineTime();
  EXPECT_EQ(MessageForm->Text, "累计上线时间：1小时0分");
}

TEST_F(SystemMenu, TheChatScreenToggleRestoresItsByte) {
  GameSet->ScreenDialogueOn = 1;
  ASSERT_NE(NoteForm, nullptr);
  ASSERT_NE(NoteLog, nullptr);
  NoteLog->DisplayMode = 3;
  SysForm->RunButton(8);
  // Off: the log's background and chat rows go together, its mode stays.
  EXPECT_EQ(NoteLog->BackgroundMode, 0);
  EXPECT_EQ(NoteForm->ChatLinesShown, 0);
  EXPECT_EQ(NoteLog->DisplayMode, 3);
  SysForm->RunButton(8);
  EXPECT_EQ(NoteLog->BackgroundMode, 1);
  EXPECT_EQ(NoteForm->ChatLinesShown, 1);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"荧幕对话关闭", "荧幕对话打开"}));
  EXPECT_EQ(GameSet->ScreenDialogueOn, 1);
}

TEST_F(SystemMenu, TheMusicAndSoundButtonsToggleTheirOwnFlags) {
  GameSet->MusicOn = 1;
  GameSet->SoundEffectsOn = 1;
  SysForm->RunButton(3);
  EXPECT_EQ(GameSet->MusicOn, 0);
  EXPECT_EQ(GameSet->SoundEffectsOn, 1);
  SysForm->RunButton(5);
  EXPECT_EQ(GameSet->SoundEffectsOn, 0);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"音乐关闭", "音效关闭"}));
}

TEST_F(SystemMenu, TheSlideMovesFasterWithTimeAndStaysInItsRange) {
  Press(5);
  EXPECT_EQ(Button(0).SlidOut, 1);
  std::vector<int32_t> offsets;
  for (int i = 0; i < 8; ++i) {
    Wait(100);
    Frame();
    offsets.push_back(Button(0).SlideOffset);
  }
  // 8, then 8 + 16, ...: each step the time since the toggle.
  EXPECT_EQ(offsets[0], -8);
  EXPECT_EQ(offsets[1], -24);
  EXPECT_EQ(offsets[2], -48);
  for (int i = 0; i < 20; ++i) {
    Wait(100);
    Frame();
    EXPECT_GE(Button(0).SlideOffset, -309);
  }
  EXPECT_EQ(Button(0).SlideOffset, -309);
}

TEST_F(SystemMenu, AToggleWhileSlidingReversesFromTheCurrentOffset) {
  for (auto& b : SysButtonColumn->SysButtons) b->ToggleSlide();
  Wait(100);
  Frame();
  Wait(100);
  Frame();
  const int32_t turned = Button(2).SlideOffset;
  EXPECT_EQ(turned, -24);
  for (auto& b : SysButtonColumn->SysButtons) b->ToggleSlide();
  Wait(100);
  Frame();
  EXPECT_EQ(Button(2).SlideOffset, turned + 8);
  for (int i = 0; i < 20; ++i) {
    Wait(100);
    Frame();
    EXPECT_LE(Button(2).SlideOffset, 0);
  }
  EXPECT_EQ(Button(2).SlideOffset, 0);
}

TEST_F(SystemMenu, InABattleTheButtonsNeitherDrawNorReact) {
  Frame();
  EXPECT_GT(LitPixels(756, 0, 44, 61), 0);
  CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  for (auto& b : SysButtonColumn->SysButtons) b->ToggleSlide();
  Wait(500);
  Frame();
  EXPECT_EQ(LitPixels(756, 0, 44, 61), 0);
  EXPECT_EQ(Button(0).SlideOffset, 0);
  Press(3);
  EXPECT_FALSE(CommandForm->Visible);
  FreeGlobal(&VH_Fight);
  Press(3);
  EXPECT_TRUE(CommandForm->Visible);
}

TEST_F(SystemMenu, TheHeadquartersLayoutEditorFreezesTheColumnOnItsMaps) {
  struct Case {
    int32_t map;
    bool editor;
    bool frozen;
  };
  for (const Case c : {Case{9606, true, true}, Case{9613, true, true}, Case{9606, false, false},
                       Case{9614, true, false}, Case{9605, true, false}}) {
    SCOPED_TRACE(c.map);
    if (Tqo_Man* own = OwnMan()) own->MapNo = c.map;
    SceneCtrl->MapNumber = c.map;
    if (c.editor) CreateGlobalWindow(Zil_ZoneWorkForm, "Zil_ZoneWorkForm", false);
    MenuHandler->SetWindowVisible(CommandForm, false);
    Frame();
    EXPECT_EQ(LitPixels(756, 0, 44, 61) == 0, c.frozen);
    Press(3);
    EXPECT_EQ(CommandForm->Visible, !c.frozen);
    FreeGlobal(&Zil_ZoneWorkForm);
  }
}

TEST_F(SystemMenu, ButtonFourStillWorksOnSpecialScenes) {
  SceneCtrl->MapNumber = 6457;
  Press(3);
  EXPECT_FALSE(CommandForm->Visible);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"特殊场景不能使用此指令"});
  Press(4);
  EXPECT_TRUE(SysForm->Visible);
}

TEST_F(SystemMenu, TheSharkRoomsMemberWindowHoldsTheWindowButtonsOnly) {
  CreateGlobalWindow(SmallMenu, "SmallMenu", true);
  Press(3);
  EXPECT_FALSE(CommandForm->Visible);
  EXPECT_TRUE(TakeNotices().empty());
  Press(4);
  EXPECT_TRUE(SysForm->Visible) << "the system menu still opens";
  SmallMenu->SetVisible(false);
  Frame();
  Wait(300);
  Press(3);
  EXPECT_TRUE(CommandForm->Visible);
}

TEST_F(SystemMenu, PressingTheCommandButtonHidesTheMenu) {
  Press(4);
  EXPECT_TRUE(SysForm->Visible);
  Frame();
  Wait(300);
  Press(3);
  EXPECT_TRUE(CommandForm->Visible);
  EXPECT_FALSE(SysForm->Visible);
}

TEST_F(SystemMenu, TheCharacterSheetButtonRefreshesTheSheetOnThePageItWasLeftOn) {
  CreateGlobalWindow(InfoForm, "InfoForm", false);
  InfoForm->Page = 2;
  Role->Sex = 2;
  Press(1);
  EXPECT_TRUE(InfoForm->Visible);
  EXPECT_EQ(InfoForm->Page, 2);
  EXPECT_EQ(InfoForm->IdentityValues[0]->Caption, "女") << "refreshed on opening";
}

class InventoryButton : public SystemMenu {
 protected:
  InventoryButton() {
    std::string items = testkit::ItemFileHeader();
    for (const uint16_t id : {uint16_t{1001}, Tqo_ItemForm::kBeltBagItem, Tqo_ItemForm::kExtraBagItem})
      items += testkit::ItemFileRecord(id, "item" + std::to_string(id), 20);
    data_.Write("Dat\\Item3.dat", items);
    LoadItemTable(0);
    BuildItemIdIndex();
    CreateGlobalWindow(ItemForm, "ItemForm", false);
  }
  void Hold(std::initializer_list<uint16_t> ids) {
    int32_t i = 0;
    for (const uint16_t id : ids) Role->Bags[3].Slots[static_cast<size_t>(i++)].ItemId = id;
    Role->Bags[3].Length = i;
  }
};

TEST_F(InventoryButton, ARunningAdvancedWorkKeepsTheInventoryClosed) {
  ASSERT_NE(mek_HighLevelSkill, nullptr);
  mek_HighLevelSkill->WorkTarget = 7;
  Press(2);
  EXPECT_FALSE(ItemForm->Visible);
  mek_HighLevelSkill->WorkTarget = 0;
  Frame();
  Wait(300);
  Press(2);
  EXPECT_TRUE(ItemForm->Visible);
}

TEST_F(InventoryButton, TheWindowIsLaidOutByTheBeltBagAndFlagsTheExtraBag) {
  Hold({1001, Tqo_ItemForm::kBeltBagItem, 1001, 1001, 1001, 1001, Tqo_ItemForm::kExtraBagItem});
  ItemForm->FirstRow[3] = 4;
  Press(2);
  ASSERT_TRUE(ItemForm->Visible);
  EXPECT_EQ(ItemForm->LayoutPicture, "Nfrm004");
  EXPECT_EQ(ItemForm->AppliedLayout, 1);
  EXPECT_EQ(ItemForm->ExtraBagFlag, 1);
  EXPECT_EQ(ItemForm->LastFirstRow[3], 1) << "seven items fill two rows";
  EXPECT_EQ(ItemForm->FirstRow[3], 1);
  EXPECT_EQ(ItemForm->LastFirstRow[1], 0);

  Hold({1001});
  Frame();
  Wait(300);
  Press(2);
  EXPECT_EQ(ItemForm->LayoutPicture, "frm004");
  EXPECT_EQ(ItemForm->AppliedLayout, 2);
  EXPECT_EQ(ItemForm->ExtraBagFlag, 0);
}

// --- Options ----------------------------------------------------------------------------

class Options : public SystemMenu {
 protected:
  Options() {
    // The window reads the display mode when it opens; an earlier test may
    // have left it at full screen.
    FullScreen = 0;
    SysForm->OpenOptions();
  }
};

TEST_F(Options, EveryCellOnSendsTheTwelvePairs) {
  SpecialForm->Values.fill(1);
  SpecialForm->Apply();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request(
                                "[24 07 01 06 01 03 01 04 01 08 01 0A 01 0B 01 0C 01 0D 01 0E 02 0F 01 10 01]")});
  EXPECT_EQ(GameSet->Option(1), 1);   // option byte 60
  EXPECT_EQ(GameSet->Option(24), 1);  // byte 83: cell 27
  EXPECT_EQ(Session->ReloginRecord.AutoRelogin, 1);
}

TEST_F(Options, LoadingMapsTheOptionBytesToTheirCells) {
  GameSet->OptionSwitches.fill(0);
  GameSet->OptionSwitches[24] = 1;  // byte 84: cell 24
  GameSet->OptionSwitches[23] = 1;  // byte 83: cell 27
  GameSet->OptionSwitches[22] = 1;  // byte 82: no cell
  SpecialForm->LoadValues();
  std::vector<int32_t> on;
  for (int32_t cell = 1; cell <= 32; ++cell)
    if (SpecialForm->Values[static_cast<size_t>(cell - 1)]) on.push_back(cell);
  EXPECT_EQ(on, (std::vector<int32_t>{24, 27}));
}

TEST_F(Options, SwitchingTheDisplayCellTwiceShowsNoMessage) {
  SpecialForm->ToggleCell(23);
  EXPECT_EQ(DisplayModeText, "全萤幕模式");
  SpecialForm->ToggleCell(23);
  SpecialForm->Apply();
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(FullScreen, 0);
}

TEST_F(Options, SwitchingTheDisplayCellOnceChangesTheModeForTheNextStart) {
  SpecialForm->ToggleCell(23);
  SpecialForm->Apply();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"您的显示模式将会在下次执行时变更"});
  EXPECT_EQ(FullScreen, 1);
  SpecialForm->Show();
  EXPECT_EQ(SpecialForm->Values[22], 1);
}

TEST_F(Options, SwitchingTheMaterialFilterOnOpensTheChildWindowOnItsFilterPage) {
  FreeGlobal(&Dru_ChildMenu);
  SpecialForm->Values[25] = 1;
  SpecialForm->ToggleCell(26);
  EXPECT_EQ(Dru_ChildMenu, nullptr) << "switching it off opens nothing";
  SpecialForm->ToggleCell(26);
  ASSERT_NE(Dru_ChildMenu, nullptr);
  EXPECT_EQ(Dru_ChildMenu->Kind, TDru_ChildMenu::kMaterialFilterPage);
  FreeGlobal(&Dru_ChildMenu);
  OpenChildMenu(TDru_ChildMenu::kSkillsPage);
  TDru_ChildMenu* open = Dru_ChildMenu;
  SpecialForm->ToggleCell(26);
  SpecialForm->ToggleCell(26);
  EXPECT_EQ(Dru_ChildMenu, open);
  EXPECT_EQ(Dru_ChildMenu->Kind, TDru_ChildMenu::kSkillsPage) << "an existing child window stays on its page";
  FreeGlobal(&Dru_ChildMenu);
}

TEST_F(Options, ClicksBetweenTwoCellsToggleNothing) {
  const std::array<uint8_t, 32> before = SpecialForm->Values;
  for (int32_t x = 117; x <= 129; ++x)
    testing_support::PressAt(SpecialForm->Left + x, SpecialForm->Top + 30);
  EXPECT_EQ(SpecialForm->Values, before);
  testing_support::PressAt(SpecialForm->Left + 130, SpecialForm->Top + 30);
  EXPECT_NE(SpecialForm->Values[1], before[1]);
}

TEST_F(Options, AReloginPasswordIsKeptScrambled) {
  SpecialForm->Values[20] = 0;
  SpecialForm->ToggleCell(21);
  EXPECT_TRUE(TextInputForm->MaskedEditor->Visible);
  EXPECT_FALSE(TextInputForm->Editor->Visible);
  // OK in the password question: the answer opens the warning list, which
  // must not count as a newer modal window cancelling the question.
  // The masked editor takes 10 bytes of what the player types.
  testing_support::AnswerTextInput(*TextInputForm, true, "abcdefghijklmnopqrst");
  const TReloginRecord& record = Session->ReloginRecord;
  ASSERT_EQ(record.PasswordLength, 10);
  std::string stored(record.Password.data(), record.PasswordLength);
  EXPECT_NE(stored, "ABCDEFGHIJ");
  EXPECT_EQ(ScramblePassword(stored), "ABCDEFGHIJ");
  ASSERT_NE(Dru_Form, nullptr);
  EXPECT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "！警告！");
  Dru_Form->Close();
  EXPECT_TRUE(TextInputForm->Editor->Visible);
  SpecialForm->Apply();
  EXPECT_EQ(Session->ReloginRecord.AutoRelogin, 1);
}

TEST_F(Options, CancellingThePasswordTurnsTheCellOff) {
  SpecialForm->Values[20] = 0;
  SpecialForm->ToggleCell(21);
  SpecialForm->OnPasswordEntered(false, "");
  EXPECT_EQ(SpecialForm->Values[20], 0);
  EXPECT_EQ(Session->ReloginRecord.PasswordLength, 0);
}

// --- Password change --------------------------------------------------------------------

class PasswordChange : public SystemMenu {
 protected:
  PasswordChange() { SysForm->OpenPasswordChange(); }
  void Type(int32_t editor, const std::string& text) {
    MenuHandler->SetFocus(ChgPasswdForm->Editors[static_cast<size_t>(editor)]);
    for (size_t i = 0; i < text.size();) {
      const size_t n = static_cast<unsigned char>(text[i]) >= 0x80 ? 2 : 1;
      MenuHandler->KeyPress(text.substr(i, n));
      i += n;
    }
  }
};

TEST_F(PasswordChange, AChineseCharacterIsRefused) {
  Type(0, "old");
  Type(1, "ab中");
  Type(2, "ab中");
  ChgPasswdForm->Apply();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"密码请用英文字母或数字"});
  EXPECT_TRUE(TakeRequests().empty());
  ASSERT_NE(ChgPasswdForm, nullptr);
  EXPECT_EQ(ChgPasswdForm->Editors[1]->Text, "");
  EXPECT_EQ(ChgPasswdForm->Editors[0]->Text, "old");
}

TEST_F(PasswordChange, AMismatchIsRefused) {
  Type(1, "abc");
  Type(2, "abd");
  ChgPasswdForm->Apply();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"新密码输入错误"});
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(PasswordChange, AnEmptyPasswordWithAnEmptyRepetitionIsSentAndTheWindowGoes) {
  Type(0, "old");
  Type(3, "pin");
  ChgPasswdForm->Apply();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[14] + str \"old\" + str \"\" + str \"pin\"")});
  EXPECT_EQ(ChgPasswdForm, nullptr);
}

TEST_F(PasswordChange, TheOkButtonSendsTheChangeAndTheWindowGoes) {
  Type(1, "abcdef");
  Type(2, "abcdef");
  ASSERT_NE(ChgPasswdForm->OkButton, nullptr);
  const TPoint at = ChgPasswdForm->OkButton->ScreenPos();
  MoveTo(at.X + 5, at.Y + 5);
  MenuHandler->MouseDown(platform::mbLeft, 0, at.X + 5, at.Y + 5);
  MenuHandler->MouseUp(platform::mbLeft, 0, at.X + 5, at.Y + 5);
  Frame();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[14] + str \"\" + str \"abcdef\" + str \"\"")});
  EXPECT_EQ(ChgPasswdForm, nullptr);
}

TEST_F(PasswordChange, LowerAndUpperCaseRepetitionsMatch) {
  Type(1, "abc");
  Type(2, "ABC");
  ChgPasswdForm->Apply();
  EXPECT_EQ(TakeRequests().size(), 1u);
}

TEST_F(PasswordChange, AnEleventhCharacterIsNotTaken) {
  for (int32_t editor = 0; editor < 4; ++editor) {
    Type(editor, "abcdefghijk");
    EXPECT_EQ(ChgPasswdForm->Editors[static_cast<size_t>(editor)]->Text, "abcdefghij");
  }
}

TEST_F(PasswordChange, TheJailRefusesTheWindow) {
  FreeGlobal(&ChgPasswdForm);
  Own().SetMapNo(1802);
  SysForm->OpenPasswordChange();
  EXPECT_EQ(ChgPasswdForm, nullptr);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"狱中不能使用任何指令"});
}

TEST(ScramblePasswordKey, IsItsOwnInverseAndChangesEveryByte) {
  const std::string text = "PASSWORD1";
  const std::string scrambled = ScramblePassword(text);
  for (size_t i = 0; i < text.size(); ++i) EXPECT_NE(scrambled[i], text[i]);
  EXPECT_EQ(ScramblePassword(scrambled), text);
}

TEST_F(SystemMenu, TheButtonsShowThePicturesOfTheCharacterSet) {
  struct Case {
    int32_t chineseType;
    const char* picture;
  };
  for (const Case& c : {Case{0, "add031s"}, Case{1, "sys002"}}) {
    SCOPED_TRACE(c.picture);
    ChineseType = c.chineseType;
    FreeGlobal(&SysForm);
    CreateGlobalWindow(SysForm, "SysForm", false);
    EXPECT_NE(UiPicture(c.picture), -1);
    const Tqo_GrBasic* button = SysForm->Buttons[0];
    EXPECT_EQ(button ? button->PictureId : -2, UiPicture(c.picture));
  }
  ChineseType = 0;
}

TEST_F(SystemMenu, TheButtonsDoNothingOnTheSilentMaps) {
  struct Case {
    uint16_t map;
    bool opens;
  };
  for (const Case& c : {Case{17004, false}, Case{17011, false}, Case{17090, false}, Case{17005, true},
                        Case{17091, true}}) {
    SCOPED_TRACE(c.map);
    MenuHandler->SetWindowVisible(SysForm, false);
    SceneCtrl->MapNumber = c.map;
    Press(4);
    EXPECT_EQ(SysForm->Visible, c.opens);
  }
  SceneCtrl->MapNumber = kHomeMap;
}

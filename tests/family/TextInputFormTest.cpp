// The text dialog with suggestions and its drop-down list: the suggestions
// of each kind, the drop-down's scrolling, the place categories, how an
// answer ends the dialog, and the prompt's place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "support/ScreenInput.h"
#include "core/Lifetime.h"
#include "media/CharacterSet.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ContactFiles.h"
#include "session/TGameSession.h"
#include "session/Tqo_GameSet.h"
#include "text/GbBig5Order.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "windows/dialogs/TDru_TextInputPop.h"
#include "world/items/TeleportPlaces.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"

namespace {

using Names = std::vector<std::string>;

class SuggestionDialog : public command_test::CommandWorld {
 protected:
  ~SuggestionDialog() override {
    for (Names& names : TeleportPlaceCategories()) names.clear();
    ChineseType = savedChineseType_;
  }
  static TDru_TextInputForm& Open(uint8_t kind) {
    CreateGlobalWindow(Dru_TextInputForm, "Dru_TextInputForm", false, kind);
    return *Dru_TextInputForm;
  }
  // Opens the dialog of the kind and asks; the answers are recorded.
  TDru_TextInputForm& Ask(uint8_t kind, const std::string& prompt = "请输入对方姓名") {
    TDru_TextInputForm& dialog = Open(kind);
    dialog.AskText(prompt, [this](bool ok, const std::string& text) {
      answers_.push_back({ok, text, Dru_TextInputForm != nullptr});
    }, nullptr);
    return dialog;
  }
  // The pixels of the colour in the rectangle of the last frame.
  int CountColour(int32_t left, int32_t top, int32_t width, int32_t height, uint16_t colour) const {
    int n = 0;
    for (int32_t y = top; y < top + height; ++y)
      for (int32_t x = left; x < left + width; ++x) n += frame_.Pixel(x, y) == colour;
    return n;
  }
  // The drop-down shown by its button, drawn once.
  void DropDown(TDru_TextInputForm& dialog) {
    dialog.DropSuggestions();
    Frame();
    ASSERT_EQ(MenuHandler->Popup, dialog.Pop);
  }
  void Click(int32_t x, int32_t y) {
    MoveTo(x, y);
    MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
    Frame();
  }

  struct Answer {
    bool ok;
    std::string text;
    bool dialogAlive;  // whether the dialog was still held when it was called
  };
  std::vector<Answer> answers_;
  int32_t savedChineseType_ = ChineseType;
};

TEST_F(SuggestionDialog, FewLinesNeitherScrollNorMoveTheThumb) {
  for (int32_t count : {0, 1, 8}) {
    TDru_TextInputForm& dialog = Ask(TDru_TextInputForm::kOpenerFills);
    for (int32_t i = 0; i < count; ++i) dialog.AddSuggestion("名" + std::to_string(i));
    TDru_TextInputPop& pop = *dialog.Pop;
    EXPECT_EQ(pop.LineCount, count);
    EXPECT_EQ(pop.ShownCount, count);
    DropDown(dialog);
    testing_support::ClickCentreOf(*pop.DownButton);
    pop.ScrollDown();
    pop.ScrollUp();
    EXPECT_EQ(pop.TopLine, 0) << count;
    EXPECT_EQ(pop.Thumb->Top, TDru_TextInputPop::kThumbMin) << count;
    // A dragged thumb moves no line and goes back up when released.
    pop.Thumb->SetPosition(100);
    pop.ThumbDragged();
    EXPECT_EQ(pop.TopLine, 0) << count;
    pop.PlaceThumb();
    EXPECT_EQ(pop.Thumb->Top, TDru_TextInputPop::kThumbMin) << count;
    FreeGlobal(&Dru_TextInputForm);
  }
}

TEST_F(SuggestionDialog, TwentyLinesScrollTwelveTopLines) {
  TDru_TextInputForm& dialog = Ask(TDru_TextInputForm::kOpenerFills);
  for (int32_t i = 0; i < 20; ++i) dialog.AddSuggestion("名" + std::to_string(i));
  TDru_TextInputPop& pop = *dialog.Pop;
  EXPECT_EQ(pop.ShownCount, 8);
  DropDown(dialog);
  testing_support::ClickCentreOf(*pop.DownButton);  // the button runs the step
  EXPECT_EQ(pop.TopLine, 1);
  EXPECT_EQ(pop.Thumb->Top, 20 + 148 * 1 / 12);
  for (int32_t i = 0; i < 15; ++i) pop.ScrollDown();
  EXPECT_EQ(pop.TopLine, 12);
  EXPECT_EQ(pop.Thumb->Top, 168);
  pop.ScrollUp();
  EXPECT_EQ(pop.TopLine, 11);
  EXPECT_EQ(pop.Thumb->Top, 20 + 148 * 11 / 12);
  // Dragged to 94: 12 x 74 / 148 lines down.
  pop.Thumb->SetPosition(94);
  pop.ThumbDragged();
  EXPECT_EQ(pop.TopLine, 6);
  // A press on the fourth shown line takes suggestion 6 + 3.
  testing_support::ClickAt(pop.Left + 10, pop.Top + 22 + 20 * 3 + 2);
  EXPECT_EQ(dialog.Editor->Text, "名9");
  EXPECT_EQ(MenuHandler->Popup, nullptr) << "a press in the drop-down closes it";
  // The player drops the list again for each further press.
  DropDown(dialog);
  testing_support::ClickAt(pop.Left + 2, pop.Top + 22 + 20 * 4 + 2);  // left of the lines
  DropDown(dialog);
  testing_support::ClickAt(pop.Left + 10, pop.Top + 22 + 20 * 8 + 2);  // below them
  EXPECT_EQ(dialog.Editor->Text, "名9");
}

TEST_F(SuggestionDialog, ACategoryCaptionDropsItsPlacesFromTheFirst) {
  TeleportPlaceCategories()[0] = {"长安", "洛阳"};
  TeleportPlaceCategories()[1] = {"少林寺", "武当山", "峨嵋山"};
  Names places;
  for (int32_t i = 0; i < 12; ++i) places.push_back("地点" + std::to_string(i));
  TeleportPlaceCategories()[3] = places;
  TeleportPlaceCategories()[4] = places;
  TDru_TextInputForm& dialog = Ask(TDru_TextInputForm::kPlaces, "请选择欲到达之地点");
  TDru_TextInputPop* pop = dialog.Pop;
  EXPECT_EQ(dialog.PlaceCategory, 0);
  EXPECT_EQ(dialog.Suggestions, (Names{"长安", "洛阳"}));
  EXPECT_EQ(pop->LineCount, 2);
  Frame();
  // The selected caption "城镇" (327, 226) on green; "门派" (370, 226) under
  // the mouse on yellow.
  EXPECT_GT(CountColour(327, 226, 32, 14, 0x07E0), 0);
  EXPECT_EQ(CountColour(370, 226, 32, 14, 0xFFE0), 0);
  MoveTo(371, 227);
  EXPECT_GT(CountColour(370, 226, 32, 14, 0xFFE0), 0);

  Click(371, 227);
  EXPECT_EQ(dialog.PlaceCategory, 1);
  EXPECT_EQ(dialog.Suggestions, (Names{"少林寺", "武当山", "峨嵋山"}));
  EXPECT_EQ(dialog.Editor->Text, "少林寺");
  EXPECT_EQ(pop->LineCount, 3);
  ASSERT_EQ(MenuHandler->Popup, pop);
  EXPECT_EQ(pop->Left, 300 + 51);
  EXPECT_EQ(pop->Top, 170 + 153);
  // A line of the open list goes into the editor and closes the list.
  Click(pop->Left + 20, pop->Top + 22 + 20 * 2 + 3);
  EXPECT_EQ(dialog.Editor->Text, "峨嵋山");
  EXPECT_EQ(MenuHandler->Popup, nullptr);

  // The caves hold nine places at most.
  Click(457, 227);
  EXPECT_EQ(dialog.PlaceCategory, 3);
  EXPECT_EQ(dialog.Suggestions, Names(places.begin(), places.begin() + 9));
  // The famous places, scrolled down; "城镇" again starts from its first
  // line.
  Click(351, 257);
  EXPECT_EQ(dialog.PlaceCategory, 4);
  EXPECT_EQ(dialog.Editor->Text, "地点0");
  EXPECT_EQ(pop->LineCount, 12);
  pop->ScrollDown();
  pop->ScrollDown();
  EXPECT_EQ(pop->Thumb->Top, 20 + 148 * 2 / 4);
  Click(328, 227);
  EXPECT_EQ(dialog.PlaceCategory, 0);
  EXPECT_EQ(pop->TopLine, 0);
  EXPECT_EQ(pop->Thumb->Top, 20);
  EXPECT_EQ(dialog.Editor->Text, "长安");
  // Beside the captions nothing changes.
  Click(320, 227);
  EXPECT_EQ(dialog.PlaceCategory, 0);
  EXPECT_TRUE(answers_.empty());
}

TEST_F(SuggestionDialog, CancelAnswersBeforeTheDialogGoesOkAfter) {
  for (bool ok : {false, true}) {
    answers_.clear();
    TDru_TextInputForm& dialog = Ask(TDru_TextInputForm::kFriends);
    dialog.DropSuggestions();
    Frame();
    ASSERT_EQ(MenuHandler->Popup, dialog.Pop);
    EXPECT_EQ(MenuHandler->ModalWindow, &dialog);
    Tqo_GrBasic& button = ok ? *dialog.OkButton : *dialog.CancelButton;
    // The drop-down lies over both buttons: the first press there closes it
    // and answers nothing.
    testing_support::ClickCentreOf(button);
    EXPECT_EQ(MenuHandler->Popup, nullptr);
    EXPECT_TRUE(answers_.empty());
    dialog.Editor->SetText("abc");
    testing_support::ClickCentreOf(button);
    ASSERT_EQ(answers_.size(), 1u) << ok;
    EXPECT_EQ(answers_[0].ok, ok);
    EXPECT_EQ(answers_[0].text, ok ? "abc" : "");
    EXPECT_EQ(answers_[0].dialogAlive, !ok) << "Cancel answers first, OK frees first";
    EXPECT_EQ(Dru_TextInputForm, nullptr);
    EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  }
  // Enter in the editor answers with the list still dropped.
  answers_.clear();
  TDru_TextInputForm& dialog = Ask(TDru_TextInputForm::kFriends);
  DropDown(dialog);
  dialog.Editor->SetText("abc");
  ASSERT_EQ(MenuHandler->FocusWidget, dialog.Editor);
  uint16_t enter = platform::VK_RETURN;
  MenuHandler->KeyDown(enter, 0);
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_TRUE(answers_[0].ok);
  EXPECT_EQ(Dru_TextInputForm, nullptr);
  EXPECT_EQ(MenuHandler->Popup, nullptr) << "the drop-down goes with the dialog";
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

TEST_F(SuggestionDialog, TheSimplifiedSettingAnswersInBig5) {
  const std::string typed = "长安";
  const std::string big5 = GbToBig5Text(typed, true);
  ASSERT_NE(big5, typed);
  struct Row {
    int32_t chineseType;
    std::string expected;
  } rows[] = {{0, big5}, {1, typed}};
  for (const Row& row : rows) {
    answers_.clear();
    ChineseType = row.chineseType;
    TDru_TextInputForm& dialog = Ask(TDru_TextInputForm::kOpenerFills);
    dialog.Editor->SetText(typed);
    dialog.PressOk();
    ASSERT_EQ(answers_.size(), 1u);
    EXPECT_EQ(answers_[0].text, row.expected) << row.chineseType;
  }
  // The teleport places know a picked place in the answer's form.
  TeleportPlaceNames() = {"洛阳", "长安"};
  for (int32_t chineseType : {0, 1}) {
    ChineseType = chineseType;
    EXPECT_EQ(PlaceNameIndex(typed), 2) << chineseType;
    EXPECT_EQ(PlaceNameIndex(big5), chineseType == 0 ? 2 : 0) << chineseType;
  }
}

TEST_F(SuggestionDialog, AClosedDialogIsNotClosedAgain) {
  // The answer closes the dialog itself, or opens the next one, which the
  // answered dialog leaves alone.
  TDru_TextInputForm& first = Ask(TDru_TextInputForm::kOpenerFills);
  first.AskText("甲", [](bool, const std::string&) {
    if (Dru_TextInputForm) Dru_TextInputForm->Close();
  }, nullptr);
  first.Cancel();
  EXPECT_EQ(Dru_TextInputForm, nullptr);
  TDru_TextInputForm& second = Ask(TDru_TextInputForm::kOpenerFills);
  second.AskText("乙", [this](bool, const std::string&) { Ask(TDru_TextInputForm::kFriends); }, nullptr);
  second.Cancel();
  ASSERT_NE(Dru_TextInputForm, nullptr);
  EXPECT_EQ(Dru_TextInputForm->Kind, TDru_TextInputForm::kFriends);
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_TextInputForm);
  // A newer modal window cancels the open dialog.
  answers_.clear();
  MenuHandler->SetModal(true, OKCancelForm);
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_FALSE(answers_[0].ok);
  EXPECT_EQ(Dru_TextInputForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, OKCancelForm);
  MenuHandler->SetModal(false, nullptr);
}

TEST_F(SuggestionDialog, OrganisationsInTableOrder) {
  const struct {
    uint16_t id;
    const char* name;
  } orgs[] = {{30, "青龙帮"}, {10, "白虎堂"}, {20, "朱雀门"}};
  for (const auto& org : orgs) OrgManager->OrgAt(OrgManager->AddOrg(org.id))->Name = org.name;
  OrgManager->RemoveOrg(10);
  OrgManager->OrgAt(OrgManager->AddOrg(40))->Name = "玄武会";  // takes the free slot
  EXPECT_EQ(Open(TDru_TextInputForm::kOrganisations).Suggestions, (Names{"青龙帮", "玄武会", "朱雀门"}));
}

TEST_F(SuggestionDialog, FriendsAndTheHouseNames) {
  GameSet->FriendNames = {"好友甲", "好友乙"};
  CreateGlobal(ProgramLifetime(), Session, "Session");
  TOwnHouseRecord& house = Session->OwnHouseRecord;
  if (!mek_HighLevelSkill) CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
  mek_HighLevelSkill->AuthorisedNames = {"", "授权甲", "", "", "授权乙"};
  struct Row {
    uint8_t kind;
    uint8_t offersFriends;
    Names expected;
  } rows[] = {
      {TDru_TextInputForm::kFriends, 0, {"好友甲", "好友乙"}},
      {TDru_TextInputForm::kHouseNames, 1, {"好友甲", "好友乙"}},
      {TDru_TextInputForm::kHouseNames, 0, {"授权甲", "授权乙"}},
      {TDru_TextInputForm::kHouseNames, 2, {"授权甲", "授权乙"}},
  };
  for (const Row& row : rows) {
    house.OffersFriends = row.offersFriends;
    TDru_TextInputForm& dialog = Open(row.kind);
    EXPECT_EQ(dialog.Suggestions, row.expected) << int(row.kind) << " " << int(row.offersFriends);
    EXPECT_EQ(dialog.Pop->LineCount, static_cast<int32_t>(row.expected.size()));
  }
}

TEST_F(SuggestionDialog, NearbyPlayersInsideTheRectangleFromTheDirectory) {
  Own().PlaceAt(1000, 1000, 4);
  SceneCtrl->SceneMode = 0;  // the characters the map view drew
  MapCtrl->SetMapSize(4800, 3600);
  AddMan(101, 1499, 1399, "甲");  // the rectangle's far corner
  AddMan(102, 1500, 1000, "乙");  // just past its right edge
  AddMan(103, 900, 700);
  PlayerManager->RemovePlayer(103);  // not in the players directory
  AddMan(104, 500, 600, "丙");    // its near corner
  AddMan(105, 1000, 1400, "丁");  // just below it
  // Drawn in this order (the list keeps the foot points' order).
  int32_t key = 0;
  for (int32_t id : {104, 102, 103, 105, 101}) MapCtrl->AddToDrawList(ManOfId(id), 0, 0, key += 10);
  EXPECT_EQ(Open(TDru_TextInputForm::kNearbyPlayers).Suggestions, (Names{"丙", "甲"}));
}

TEST_F(SuggestionDialog, TheLookUpHistory) {
  EXPECT_TRUE(Open(TDru_TextInputForm::kItemLookUp).Suggestions.empty()) << "no file, nothing offered";
  ASSERT_TRUE(platform::WriteFileAtomic(ContactFilePath("LookUpItem.txt"),
                                        "金疮药\r\n" + std::string(40, 'x') + "\r\n"));
  EXPECT_EQ(Open(TDru_TextInputForm::kItemLookUp).Suggestions, (Names{"金疮药", std::string(30, 'x')}));
}

TEST_F(SuggestionDialog, TheEditorTakesThirtyBytesForLookUps) {
  for (uint8_t kind = 0; kind <= 6; ++kind)
    EXPECT_EQ(Open(kind).Editor->MaxLength, kind == TDru_TextInputForm::kItemLookUp ? 30 : 16) << int(kind);
}

TEST_F(SuggestionDialog, ThePromptIsCentredUnderTwentyBytes) {
  struct Row {
    std::string prompt;
    int32_t x;
  } rows[] = {
      {std::string(20, 'a'), 18},
      {std::string(31, 'a'), 18},
      {"0123456789", 58},
      {"请选择地点", 58},  // five double-byte characters
      {"", 98},
  };
  for (const Row& row : rows) {
    TDru_TextInputForm& dialog = Ask(TDru_TextInputForm::kOpenerFills, row.prompt);
    EXPECT_EQ(dialog.PromptX, row.x) << row.prompt;
    EXPECT_EQ(dialog.PromptY, 24);
  }
}

}  // namespace

// Using items from the role: the place and state test, the use request of a
// bag slot, the study items, the use by id, an item on another character,
// and the travel and confirmation answers.
#include <gtest/gtest.h>

#include "WindowWorlds.h"
#include "battle/model/TVH_Fight.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "support/BagWorld.h"
#include "testkit/RequestNotation.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "world/items/TeleportPlaces.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/role/Tqo_RoleAnswers.h"

using role_test::BlockWriter;

namespace {

constexpr uint16_t kPotion = 30800;  // bag 3
constexpr uint16_t kBook = 58800;    // bag 4
constexpr uint16_t kCoat = 12800;    // bag 1
constexpr uint16_t kSabre = 18800;   // bag 2
constexpr uint16_t kEscort = 47001;  // an escort parcel in bag 2

class ItemUse : public window_test::BagWindowWorld {
 protected:
  ItemUse() {
    Item({kPotion, 21});
    Item({kBook, 34});
    Item({kCoat, 5, 0, 77});
    Item({kSabre, 12, 6});
    Item({kEscort, 12, 6});
    SceneCtrl->MapNumber = 1000;
    TeleportPlaceNames() = {"长安", "洛阳"};
    TeleportPlaceCategories()[0] = {"长安", "洛阳"};  // the towns, which the place dialog offers first
    InstallStandardDialogHooks();
  }
  ~ItemUse() override {
    for (std::vector<std::string>& names : TeleportPlaceCategories()) names.clear();
  }
  std::string LastNotice() {
    if (NoteLog->SystemMessages.size() == seen_) return "";
    seen_ = NoteLog->SystemMessages.size();
    return NoteLog->SystemMessages.back().Text;
  }
  void JoinGroup(bool leader) {
    int32_t index = GroupManager->AddGroup(leader ? character_test::kOwnId : 999, "g");
    Own().Group = GroupManager->GroupAt(index);
    Own().GroupLeader = leader ? 1 : 0;
  }
  size_t seen_ = 0;
};

TEST_F(ItemUse, CanUseItemHereRefusesInOrder) {
  EXPECT_TRUE(CanUseItemHere(R()));
  EXPECT_EQ(LastNotice(), "");
  struct Row {
    const char* what;
    std::function<void()> setUp;
    const char* notice;
  } rows[] = {
      {"listed map", [] { SceneCtrl->MapNumber = 10215; }, "此场景无法使用此物品"},
      {"coach", [this] { R().CoachId = 2; }, "坐马车时无法使用此物品"},
      {"boat", [this] { R().BoatId = 5; }, "坐船时无法使用此物品"},
      {"battle alone", [this] { StartBattle(); }, "战斗中无法使用此物品"},
      {"member", [this] { JoinGroup(false); }, "队员无法使用此物品"},
      {"escort in bag 2", [this] { Hold(kEscort); }, "运镖时无法使用此物品"},
  };
  for (const Row& row : rows) {
    SceneCtrl->MapNumber = 1000;
    R().CoachId = 0;
    R().BoatId = 0;
    row.setUp();
    EXPECT_FALSE(CanUseItemHere(R())) << row.what;
    EXPECT_EQ(LastNotice(), row.notice) << row.what;
    if (VH_Fight) FreeGlobal(&VH_Fight);
    Own().Group = nullptr;
    Own().GroupLeader = 0;
  }
  // The escort parcel is not what the quest-item test looks for.
  EXPECT_FALSE(R().HasQuestItem());
}

TEST_F(ItemUse, AGroupLeaderInABattlePasses) {
  JoinGroup(true);
  StartBattle();
  EXPECT_TRUE(CanUseItemHere(R()));
  EXPECT_EQ(LastNotice(), "");
  Own().Group = nullptr;
  Own().GroupLeader = 0;
}

TEST_F(ItemUse, UseBagItemMarksBySlotKind) {
  Hold(kCoat, 4, 77, 0);
  Hold(kPotion, 9, 200, 0);
  Hold(kBook, 2, 200, 0);
  Hold(kPotion, 10, 200, 20);
  const int32_t coat = SlotOf(1, kCoat), potion = SlotOf(3, kPotion), book = SlotOf(4, kBook);
  struct Row {
    uint8_t kind;
    int32_t bag, slot;
    uint8_t before, after;
    int32_t value, sent;
  } rows[] = {
      {1, 1, coat, 0, 17, 5, 0},        {1, 1, coat, 128, 145, 0, 0}, {1, 1, coat, 20, 21, 0, 0},
      {3, 3, potion, 20, 20, 0, 0},     {7, 3, potion, 0, 0, 42, 42}, {4, 4, book, 128, 145, 0, 0},
      {5, 1, coat, 0, 255, 0, 0},       {8, 4, book, 3, 255, 0, 0},
  };
  for (const Row& row : rows) {
    TBagSlot& s = R().Bags[row.bag].Slots[row.slot];
    s.State = row.before;
    R().UseBagItem(row.kind, row.slot, row.value);
    EXPECT_EQ(s.State, row.after) << int(row.kind) << " " << int(row.before);
    auto sent = TakeQueued();
    ASSERT_EQ(sent.size(), 1u) << int(row.kind);
    const std::string& m = sent[0];
    ASSERT_EQ(m.size(), 16u);
    EXPECT_EQ(m.substr(0, 7), std::string("\x0B") + BlockWriter(6).U16(0, s.ItemId).U16(2, static_cast<uint16_t>(s.Extra)).U8(4, s.Key).U8(5, 1).Bytes());
    EXPECT_EQ(m.substr(12, 4), BlockWriter(4).I32(0, row.sent).Bytes()) << int(row.kind);
  }
  // Nothing for another kind, a slot outside the bag, an empty slot or an
  // unconscious character.
  R().UseBagItem(2, coat, 0);
  R().UseBagItem(1, -1, 0);
  R().UseBagItem(1, 515, 0);
  R().UseBagItem(1, 300, 0);
  R().Conditions[Tqo_Role::kComaCondition] = 31;
  R().UseBagItem(1, coat, 0);
  EXPECT_EQ(LastNotice(), "昏迷中......");
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(ItemUse, TheUseRequestCarriesTheSequenceNumberAndCheckByte) {
  Hold(kPotion, 9, 200, 0);
  Hold(kPotion, 10, 200, 0);
  R().UseBagItem(7, SlotOf(3, kPotion), 0x01020304);
  R().UseBagItem(3, 1, 0);
  testkit::NotationContext context;
  EXPECT_EQ(TakeQueued(), testkit::EncodeRequests("[0B] + uint16 30800 + uint16 9 + uint8 200 + uint8 1 + seq + chk + "
                                                  "uint32 0x01020304; [0B] + uint16 30800 + uint16 10 + uint8 200 + "
                                                  "uint8 1 + seq + chk + uint32 0",
                                                  context));
}

TEST_F(ItemUse, StudyItems) {
  CreateGlobal(StageLifetime(), Cursor, "Cursor");
  struct Row {
    const char* what;
    uint16_t id;
    std::function<void(Tqo_Role&)> setUp;
    const char* notice;  // nullptr: sent
  } rows[] = {
      {"book read", 35041, [](Tqo_Role& r) { r.Spirit = 15; r.LiteracyLevel = 50; }, nullptr},
      {"book done", 35041, [](Tqo_Role& r) { r.Spirit = 15; r.LiteracyLevel = 51; }, "此书已阅读完毕"},
      {"book tired", 35041, [](Tqo_Role& r) { r.Spirit = 14; }, "神不足"},
      {"spirit gone", 35048, [](Tqo_Role& r) { r.Spirit = 20; r.KillingSpirit = 0; }, "杀气已除"},
      {"spirit item", 35048, [](Tqo_Role& r) { r.Spirit = 20; r.KillingSpirit = 3; }, nullptr},
      {"trainer essence", 35052, [](Tqo_Role& r) { r.Essence = 19; }, "精不足"},
      {"trainer points", 35052, [](Tqo_Role& r) { r.Essence = 20; r.Spirit = 20; r.LearningPoints = 0; }, "学习点数不足"},
      {"manual full", 36000, [](Tqo_Role& r) { r.ArtCount = 50; }, "可以学习的特殊武功已经满了"},
      {"manual 10+10", 36000, [](Tqo_Role& r) { r.Spirit = 10; r.Comprehension = 20; }, nullptr},
      {"manual 9+10", 36000, [](Tqo_Role& r) { r.Spirit = 9; r.Comprehension = 20; }, "神不足"},
      {"manual spirit 1", 36000, [](Tqo_Role& r) { r.Spirit = 1; r.Comprehension = 200; }, "神不足"},
  };
  for (const Row& row : rows) {
    R().Spirit = R().Essence = 0;
    R().LiteracyLevel = R().LearningPoints = 0;
    R().KillingSpirit = 0;
    R().ArtCount = 0;
    R().Comprehension = 0;
    row.setUp(R());
    R().UseSpecialItem(row.id, 7, 3);
    auto sent = TakeQueued();
    if (row.notice) {
      EXPECT_TRUE(sent.empty()) << row.what;
      EXPECT_EQ(LastNotice(), row.notice) << row.what;
    } else {
      ASSERT_EQ(sent.size(), 1u) << row.what;
      const bool manual = row.id == 36000;
      EXPECT_EQ(sent[0], std::string("\x60") + BlockWriter(5).U16(0, row.id).U16(2, manual ? 0 : 7).U8(4, manual ? 0 : 3).Bytes())
          << row.what;
      EXPECT_EQ(LastNotice(), "") << row.what;
    }
  }
}

TEST_F(ItemUse, UseItemByIdTakesTheFirstSlotOfTheModesBags) {
  Hold(kBook, 2, 200, 0);
  R().UseItemById(1, kBook);
  EXPECT_TRUE(TakeQueued().empty());
  R().UseItemById(3, kBook);
  auto sent = TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(R().Bags[4].Slots[SlotOf(4, kBook)].State, 17);
  R().UseItemById(2, 12345);
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(ItemUse, AnItemOnAnotherCharacter) {
  CreateGlobal(StageLifetime(), Cursor, "Cursor");
  Cursor->PendingItem = kCoat;
  Tqo_Man& other = Man(0x01020304);
  UseItemOnCharacter(&other, 71);
  UseItemOnCharacter(&Own(), 70);
  UseItemOnCharacter(&other, 69);
  auto sent = TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string("\x98\x96\x12\x00\x4D\x04\x03\x02\x01", 9));
}

TEST_F(ItemUse, TeleportPlaceNames) {
  EXPECT_EQ(PlaceNameIndex("洛阳"), 2);
  EXPECT_EQ(PlaceNameIndex("洛"), 0);
  R().OnTeleportPlaceChosen(true, "苏州", 3);
  EXPECT_EQ(R().AvatarDrawValue, 0);
  EXPECT_EQ(LastNotice(), "您无法传送到此处");
  EXPECT_TRUE(TakeQueued().empty());
  R().OnTeleportPlaceChosen(true, "洛阳", 3);
  EXPECT_EQ(R().AvatarDrawValue, 2);
  auto sent = TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string("\x99\x22\x03", 3));
}

TEST_F(ItemUse, TheTeleportItemsAskForThePlace) {
  EXPECT_FALSE(R().AskTeleportPlace(kPotion));
  EXPECT_EQ(Dru_TextInputForm, nullptr);
  SceneCtrl->MapNumber = 10215;  // no items here
  EXPECT_FALSE(R().AskTeleportPlace(48022));
  EXPECT_EQ(LastNotice(), "此场景无法使用此物品");
  EXPECT_EQ(Dru_TextInputForm, nullptr);
  SceneCtrl->MapNumber = 1000;
  ASSERT_TRUE(R().AskTeleportPlace(48022));
  ASSERT_NE(Dru_TextInputForm, nullptr);
  TDru_TextInputForm& dialog = *Dru_TextInputForm;
  EXPECT_EQ(dialog.Kind, TDru_TextInputForm::kPlaces);
  EXPECT_EQ(dialog.Prompt, "请选择欲到达之地点");
  EXPECT_EQ(dialog.Suggestions, (std::vector<std::string>{"长安", "洛阳"}));
  EXPECT_EQ(dialog.Editor->MaxLength, 16);
  if (MenuHandler) {
    EXPECT_EQ(MenuHandler->ModalWindow, &dialog);
  }
  // The drop button puts the first place into the editor; a picked line
  // replaces it, a line past the list changes nothing.
  dialog.Editor->SetText("x");
  dialog.DropSuggestions();
  EXPECT_EQ(dialog.Editor->Text, "长安");
  dialog.SelectSuggestion(1);
  EXPECT_EQ(dialog.Editor->Text, "洛阳");
  dialog.SelectSuggestion(2);
  dialog.SelectSuggestion(-1);
  EXPECT_EQ(dialog.Editor->Text, "洛阳");
  // OK frees the dialog, then the answer travels with kind 3.
  dialog.PressOk();
  EXPECT_EQ(Dru_TextInputForm, nullptr);
  if (MenuHandler) {
    EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  }
  EXPECT_EQ(R().AvatarDrawValue, 2);
  auto sent = TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string("\x99\x22\x03", 3));
  // Cancel sends nothing and frees the dialog too.
  ASSERT_TRUE(R().AskTeleportPlace(58117));
  Dru_TextInputForm->Editor->SetText("洛阳");
  Dru_TextInputForm->Cancel();
  EXPECT_EQ(Dru_TextInputForm, nullptr);
  EXPECT_TRUE(TakeQueued().empty());
  // The battle teleport works in a battle on map 1624; the other does not.
  SceneCtrl->MapNumber = 1624;
  StartBattle();
  EXPECT_FALSE(R().AskTeleportPlace(48022));
  EXPECT_EQ(Dru_TextInputForm, nullptr);
  ASSERT_TRUE(R().AskTeleportPlace(58117));
  ASSERT_NE(Dru_TextInputForm, nullptr);
  Dru_TextInputForm->Editor->SetText("长安");
  Dru_TextInputForm->Confirm();
  sent = TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string("\x99\x22\x01", 3));
  FreeGlobal(&VH_Fight);
}

TEST_F(ItemUse, TheSuggestionDialogWithoutACallbackKeepsItsOk) {
  CreateGlobalWindow(Dru_TextInputForm, "Dru_TextInputForm", false, TDru_TextInputForm::kItemLookUp);
  EXPECT_EQ(Dru_TextInputForm->Editor->MaxLength, 30);
  EXPECT_TRUE(Dru_TextInputForm->Suggestions.empty());
  Dru_TextInputForm->Confirm();
  ASSERT_NE(Dru_TextInputForm, nullptr) << "OK does nothing without a callback";
  Dru_TextInputForm->Close();
  EXPECT_EQ(Dru_TextInputForm, nullptr);
  // The opener's own suggestions (kind 0).
  CreateGlobalWindow(Dru_TextInputForm, "Dru_TextInputForm", false, TDru_TextInputForm::kOpenerFills);
  Dru_TextInputForm->AddSuggestion("甲");
  Dru_TextInputForm->SelectSuggestion(0);
  EXPECT_EQ(Dru_TextInputForm->Editor->Text, "甲");
  Dru_TextInputForm->DropSuggestions();  // only places refill
  EXPECT_EQ(Dru_TextInputForm->Suggestions.size(), 1u);
  FreeGlobal(&Dru_TextInputForm);
}

TEST_F(ItemUse, RememberedPlaceAndTravelRequests) {
  EXPECT_TRUE(CanRememberPlace(1000));
  EXPECT_TRUE(CanRememberPlace(22006));
  EXPECT_FALSE(CanRememberPlace(1001));
  R().OnRememberPlaceAnswer(true, 1);
  R().OnRememberPlaceAnswer(true, 2);
  auto sent = TakeQueued();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], std::string("\x99\x1F\x00", 3));
  EXPECT_EQ(sent[1], std::string("\x99\x22\x02", 3));
  R().FamilyValue = 9;
  R().OnRememberPlaceAnswer(true, 2);
  sent = TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string("\x99\x22\x00\x09", 4));
  R().OnRememberPlaceAnswer(false, 1);
  EXPECT_EQ(R().FamilyValue, 0);
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(ItemUse, MarriageAndColourBallAnswers) {
  CreateGlobal(StageLifetime(), Cursor, "Cursor");
  R().OnMarriageConfirm(false, 0);
  R().OnMarriageConfirm(true, 0);
  R().OnMarriageConfirm(true, 1);
  EXPECT_EQ(Cursor->Kind, 6);
  EXPECT_EQ(LastNotice(), "请慎重点选你的结婚对象");
  R().OnColorBallExchangeAnswer(false, 5);
  EXPECT_EQ(Session->CardListMode, 0);
  R().OnColorBallExchangeAnswer(true, 5);
  EXPECT_EQ(Session->CardListMode, 1);
  auto sent = TakeQueued();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0], std::string("\x8A\x01", 2));
  EXPECT_EQ(sent[1], std::string("\xA2\x05\x05\x00\x00\x00\x02", 7));
  EXPECT_EQ(sent[2], std::string("\xA2\x05\x05\x00\x00\x00\x01", 7));
  EXPECT_EQ(sent[3], std::string("\xA2\x01", 2));
}

}  // namespace

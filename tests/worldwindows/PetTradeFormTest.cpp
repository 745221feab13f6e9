// The pet trade window: the two lists (gaps, the row count, the full list),
// taking entries back, the owner's offer, the buttons and the money prompt,
// the completed and the cancelled trade by mode, the page and list
// arithmetic, the releasing of a held bag slot and the name centring.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <limits>
#include <utility>
#include <string>
#include <vector>

#include "WindowWorlds.h"
#include "core/GameTickMs.h"
#include "media/Tqo_PlainPic.h"
#include "session/TNoteLog.h"
#include "support/BagWorld.h"
#include "support/TextInputSteps.h"
#include "support/WindowFrame.h"
#include "testkit/RequestNotation.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/pets/Tux_ItemSelectForm.h"
#include "windows/pets/Tux_PetTradeForm.h"
#include "world/role/Tqo_Role.h"

namespace pet_trade_form_test {

using W = Tux_PetTradeForm;

constexpr uint16_t kCloth = 12020;  // bag 1
constexpr uint16_t kBlade = 18000;  // bag 2
constexpr uint16_t kPet = 52011;
constexpr uint8_t kKey = 100;

class PetTrade : public window_test::BagWindowWorld {
 protected:
  PetTrade() {
    if (!MenuHandler) CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    if (!TextInputForm) CreateGlobal(ProgramLifetime(), TextInputForm, "TextInputForm");
    Item({kPet, 0, 0, 77});
    CreateGlobalWindow(PetTradeForm, "PetTradeForm", true);
    TakeQueued();
  }

  W& Open(uint8_t mode) {
    PetTradeForm->ShowMode(mode);
    return *PetTradeForm;
  }
  void Frame() {
    testing_support::WindowsFrame(frame_);
    MenuHandler->ProcessDeferred();
  }
  static std::string Request(const std::string& notation) {
    testkit::NotationContext context;
    return testkit::EncodeRequest(notation, context);
  }
  std::string LastNotice() const {
    return NoteLog->SystemMessages.empty() ? std::string() : NoteLog->SystemMessages.back().Text;
  }
  // The partner list's item numbers from entry 0 to the last filled one.
  static std::vector<uint16_t> Partner(const W& w) {
    std::vector<uint16_t> out;
    size_t last = 0;
    for (size_t i = 0; i < w.PartnerList.size(); ++i)
      if (w.PartnerList[i].ItemNumber != 0) last = i + 1;
    for (size_t i = 0; i < last; ++i) out.push_back(w.PartnerList[i].ItemNumber);
    return out;
  }
  int32_t Count(int32_t bag, uint16_t item) const {
    int32_t n = 0;
    for (int32_t i = 0; i < Role->Bags[bag].Length; ++i) n += Role->Bags[bag].Slots[i].ItemId == item;
    return n;
  }

  Tqo_PlainPic frame_{800, 600};
};

// --- The lists ---------------------------------------------------------------------

// Additions (positive item numbers) and removals (negative) by the server,
// in order, and the partner list and row count they leave.
struct ListCase {
  const char* name;
  std::vector<int32_t> steps;
  std::vector<uint16_t> partner;
  int32_t count;
  int32_t rows;
};

class PetTradeLists : public PetTrade, public ::testing::WithParamInterface<ListCase> {};

TEST_P(PetTradeLists, EntriesKeepTheirPlacesAndGapsAreFilledFirst) {
  const ListCase& c = GetParam();
  W& w = Open(W::kModeOwner);
  for (int32_t step : c.steps) {
    if (step > 0) w.AddItem(static_cast<uint16_t>(step), 1, kKey, 0, std::string());
    else w.RemoveItem(static_cast<uint16_t>(-step), 1, kKey);
  }
  EXPECT_EQ(Partner(w), c.partner) << c.name;
  EXPECT_EQ(w.PartnerCount, c.count) << c.name;
  EXPECT_EQ(w.RowCount, c.rows) << c.name;
  EXPECT_EQ(w.VisibleRows, 6) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PetTradeLists,
    ::testing::Values(ListCase{"three items", {1, 2, 3}, {1, 2, 3}, 3, 7},
                      ListCase{"four items", {1, 2, 3, 4}, {1, 2, 3, 4}, 4, 7},
                      ListCase{"take back the first, then a new one", {1, 2, 3, -1, 4}, {4, 2, 3}, 3, 7},
                      ListCase{"take back the first only", {1, 2, 3, -1}, {0, 2, 3}, 2, 6},
                      ListCase{"removal of an item never added", {1, 2, -9}, {1, 2}, 2, 6},
                      ListCase{"removal with nothing offered", {-9}, {}, 0, 5},
                      ListCase{"a pet goes to the pet list", {kPet, 1}, {1}, 1, 6}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST_F(PetTrade, APetKindGoesToThePetList) {
  W& w = Open(W::kModePartner);
  w.AddItem(kPet, 0, 77, 0, std::string());
  EXPECT_EQ(w.PetCount, 1);
  EXPECT_EQ(w.PetList[0].ItemNumber, kPet);
  EXPECT_EQ(w.PartnerCount, 0);
  EXPECT_EQ(w.RowCount, 5);
}

TEST_F(PetTrade, AFullListDropsFurtherAdditions) {
  W& w = Open(W::kModeOwner);
  for (int32_t i = 0; i < W::kListSize; ++i) w.AddItem(static_cast<uint16_t>(1000 + i), 0, 0, 0, std::string());
  ASSERT_EQ(w.PartnerCount, W::kListSize);
  w.AddItem(9999, 0, 0, 0, std::string());
  EXPECT_EQ(w.PartnerCount, W::kListSize);
  for (const TPetTradeEntry& e : w.PartnerList) EXPECT_NE(e.ItemNumber, 9999);
  // A gap is still filled.
  w.RemoveItem(1100, 0, 0);
  w.AddItem(9999, 0, 0, 0, std::string());
  EXPECT_EQ(w.PartnerList[100].ItemNumber, 9999);
  EXPECT_EQ(w.PartnerCount, W::kListSize);
}

TEST_F(PetTrade, ThePartnersOfferedItemsLeaveAndReturnToItsBags) {
  Hold(kCloth, 3, kKey);
  Hold(kBlade, 4, kKey);
  W& w = Open(W::kModePartner);
  w.AddItem(kCloth, 3, kKey, 0, std::string());
  w.AddItem(kBlade, 4, kKey, 0, std::string());
  EXPECT_EQ(Count(1, kCloth), 0);
  EXPECT_EQ(Count(2, kBlade), 0);
  w.RemoveItem(kBlade, 4, kKey);
  EXPECT_EQ(Count(2, kBlade), 1);
  EXPECT_TRUE(bag_test::BagsConsistent(*Role));
}

// --- Taking entries back --------------------------------------------------------

struct TakeBackCase {
  const char* name;
  uint8_t mode;
  int32_t index;
  bool sent;
};

class PetTradeTakeBack : public PetTrade, public ::testing::WithParamInterface<TakeBackCase> {};

TEST_P(PetTradeTakeBack, OnlyAFilledEntryOfThePartnerIsAskedBack) {
  const TakeBackCase& c = GetParam();
  Hold(kCloth, 3, kKey);
  Hold(kBlade, 4, kKey);
  W& w = Open(c.mode);
  w.AddItem(kCloth, 3, kKey, 0, std::string());
  w.AddItem(kBlade, 4, kKey, 0, std::string());
  w.RemoveItem(kCloth, 3, kKey);  // entry 0 empty, entry 1 the blade
  TakeQueued();
  w.TakeBackEntry(c.index);
  const std::vector<std::string> sent = TakeQueued();
  if (c.sent) {
    ASSERT_EQ(sent.size(), 1u) << c.name;
    EXPECT_EQ(sent[0], Request("[97 17 02] + uint16 18000 + uint16 4 + uint8 100 + uint8 1")) << c.name;
  } else {
    EXPECT_TRUE(sent.empty()) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PetTradeTakeBack,
                         ::testing::Values(TakeBackCase{"filled", W::kModePartner, 1, true},
                                           TakeBackCase{"gap", W::kModePartner, 0, false},
                                           TakeBackCase{"past the count", W::kModePartner, 2, false},
                                           TakeBackCase{"past the list", W::kModePartner, 400, false},
                                           TakeBackCase{"negative", W::kModePartner, -1, false},
                                           TakeBackCase{"the owner", W::kModeOwner, 1, false}));

TEST_F(PetTrade, ARightClickOnAnEmptySlotSendsNothing) {
  W& w = Open(W::kModePartner);
  w.AddItem(kCloth, 3, kKey, 0, std::string());
  TakeQueued();
  w.PetSlotRightPressed(*w.Slots[1]);  // column 1 of row 0: empty
  EXPECT_TRUE(TakeQueued().empty());
  w.PetSlotRightPressed(*w.Slots[0]);
  EXPECT_EQ(TakeQueued().size(), 1u);
  w.Editable = 0;
  w.PetSlotRightPressed(*w.Slots[0]);
  EXPECT_TRUE(TakeQueued().empty());
}

// --- The owner's offer and the buttons ----------------------------------------------

TEST_F(PetTrade, TheOwnersOfferIsItsPetsEntry) {
  Role->Pets[1].Carried = 1;
  Role->CurrentPet = 1;
  Role->SetPetKind(kPet);
  PetTradeForm->SendOffer();
  const std::vector<std::string> sent = TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Request("[97 17 01] + uint16 52011 + uint16 0 + uint8 77 + uint8 1"));
  Role->CurrentPet = 0;
  PetTradeForm->SendOffer();
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(PetTrade, TheTradeButtonsAlwaysSendTheirCommands) {
  W& w = Open(W::kModePartner);
  w.Editable = 0;
  w.CloseClicked();
  w.RevokeClicked();
  w.Editable = 1;
  w.ConfirmClicked();
  EXPECT_EQ(w.Editable, 0);
  EXPECT_EQ(TakeQueued(), (std::vector<std::string>{Request("[97 16 00]"), Request("[97 16 02]"), Request("[97 16 01]")}));
}

struct MoneyCase {
  const char* typed;
  bool ok;
  std::vector<const char*> sent;  // request notations
};

class PetTradeMoney : public PetTrade, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(PetTradeMoney, ThePromptSendsOnlyAnAmount) {
  const MoneyCase& c = GetParam();
  W& w = Open(W::kModePartner);
  w.MoneyClicked();
  ASSERT_EQ(TextInputForm->Prompt, "请输入交易金额");
  testing_support::AnswerTextInput(*TextInputForm, c.ok, c.typed);
  std::vector<std::string> expected;
  for (const char* notation : c.sent) expected.push_back(Request(notation));
  EXPECT_EQ(TakeQueued(), expected) << c.typed;
  EXPECT_EQ(w.Money, 0u);  // only the server's answer changes the money
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PetTradeMoney,
    ::testing::Values(MoneyCase{"300", true, {"[97 18] + uint32 300"}}, MoneyCase{"0", true, {"[97 18] + uint32 0"}},
                      MoneyCase{"abc", true, {}}, MoneyCase{"", true, {}}, MoneyCase{"99999999999", true, {}},
                      MoneyCase{"300", false, {}}));

TEST_F(PetTrade, ANegativeAmountIsNeverSent) {
  W& w = Open(W::kModePartner);
  for (int32_t amount : {-1, -300, std::numeric_limits<int32_t>::min()}) w.MoneyEntered(true, amount);
  EXPECT_TRUE(TakeQueued().empty());
}

struct RefusalCase {
  const char* name;
  uint8_t mode;
  uint8_t editable;
  bool asks;
  bool notice;
};

class PetTradeRefusals : public PetTrade, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PetTradeRefusals, TheOwnerAndALockedOfferCannotChangeIt) {
  const RefusalCase& c = GetParam();
  W& w = Open(c.mode);
  w.Editable = c.editable;
  TextInputForm->Prompt.clear();
  const size_t notices = NoteLog->SystemMessages.size();
  w.MoneyClicked();
  EXPECT_EQ(TextInputForm->Prompt == "请输入交易金额", c.asks) << c.name;
  w.ItemsClicked();
  EXPECT_EQ(ItemSelectForm != nullptr && ItemSelectForm->Visible, c.asks) << c.name;
  EXPECT_EQ(LastNotice() == "拥有Q宝的交易方,无法使用此按钮!", c.notice) << c.name;
  EXPECT_EQ(NoteLog->SystemMessages.size() - notices, c.notice ? 2u : 0u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, PetTradeRefusals,
                         ::testing::Values(RefusalCase{"partner", W::kModePartner, 1, true, false},
                                           RefusalCase{"partner after confirming", W::kModePartner, 0, false, false},
                                           RefusalCase{"owner", W::kModeOwner, 1, false, true}));

TEST_F(PetTrade, ItemsClickedKeepsTheSelectionWindowItMade) {
  W& w = Open(W::kModePartner);
  w.ItemsClicked();
  ASSERT_NE(ItemSelectForm, nullptr);
  EXPECT_EQ(w.SelectForm, ItemSelectForm);
  Tux_ItemSelectForm* first = ItemSelectForm;
  w.ItemsClicked();
  EXPECT_EQ(ItemSelectForm, first);
}

// --- Completion and cancelling -----------------------------------------------------------

struct ApplyCase {
  const char* name;
  uint8_t mode;
  uint32_t cash;
  uint32_t money;
  uint32_t cashAfter;
  int32_t clothes;  // in bag 1 afterwards
  int32_t pets;     // pet items in bag 1 afterwards
};

class PetTradeApply : public PetTrade, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(PetTradeApply, TheCompletedTradeMovesCashAndItemsByMode) {
  const ApplyCase& c = GetParam();
  Item({kPet, 5, 0, 77});  // the pet item in bag 1 for the count
  Hold(kCloth, 3, kKey);
  W& w = Open(c.mode);
  w.AddItem(kCloth, 3, kKey, 0, std::string());
  w.AddItem(kPet, 0, 77, 0, std::string());
  w.SetMoney(c.money);
  EXPECT_EQ(w.MoneyLabel->Caption, std::to_string(c.money));
  Role->Money = c.cash;
  w.ResultFlag = 0;
  w.ApplyTrade();
  EXPECT_EQ(Role->Money, c.cashAfter) << c.name;
  EXPECT_EQ(Count(1, kCloth), c.clothes) << c.name;
  EXPECT_EQ(Count(1, kPet), c.pets) << c.name;
  EXPECT_EQ(w.ResultFlag, 1) << c.name;
  EXPECT_TRUE(bag_test::BagsConsistent(*Role));
}

constexpr uint32_t kMax = std::numeric_limits<uint32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Cases, PetTradeApply,
    ::testing::Values(ApplyCase{"owner gains", W::kModeOwner, 1000, 500, 1500, 2, 0},
                      ApplyCase{"owner at the top", W::kModeOwner, kMax - 100, 500, kMax, 2, 0},
                      ApplyCase{"partner pays", W::kModePartner, 1000, 500, 500, 0, 1},
                      ApplyCase{"partner short of cash", W::kModePartner, 100, 500, 0, 0, 1}));

struct CancelCase {
  const char* name;
  uint8_t mode;
  int32_t returned;
};

class PetTradeCancel : public PetTrade, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(PetTradeCancel, ResetGivesThePartnerItsItemsBack) {
  const CancelCase& c = GetParam();
  for (int16_t extra = 1; extra <= 3; ++extra) Hold(kCloth, extra, kKey);
  W& w = Open(c.mode);
  for (int16_t extra = 1; extra <= 3; ++extra) w.AddItem(kCloth, static_cast<uint16_t>(extra), kKey, 0, std::string());
  w.RemoveItem(kCloth, 2, kKey);
  const int32_t before = Count(1, kCloth);
  w.Reset();
  EXPECT_EQ(Count(1, kCloth) - before, c.returned) << c.name;
  EXPECT_EQ(w.ResultFlag, 0);
  EXPECT_TRUE(bag_test::BagsConsistent(*Role));
}

INSTANTIATE_TEST_SUITE_P(Cases, PetTradeCancel,
                         ::testing::Values(CancelCase{"partner", W::kModePartner, 2}, CancelCase{"owner", W::kModeOwner, 0}));

TEST_F(PetTrade, ShowModeStartsEveryTradeAfresh) {
  W& w = Open(W::kModePartner);
  w.AddItem(kCloth, 3, kKey, 0, std::string());
  w.SetMoney(300);
  w.SetPet(kPet, 1, 2, 3, 4, 5, 6, 7, 8, 80, 1, 9, "Owner", "Partner");
  w.Editable = 0;
  w.ResultFlag = 0;
  w.ShowMode(W::kModeOwner);
  EXPECT_EQ(w.Mode, W::kModeOwner);
  EXPECT_EQ(w.PartnerCount, 0);
  EXPECT_EQ(w.PartnerList[0].ItemNumber, 0);
  EXPECT_EQ(w.Money, 0u);
  EXPECT_EQ(w.MoneyLabel->Caption, "");
  EXPECT_EQ(w.Look, 0);
  EXPECT_EQ(w.Editable, 1);
  EXPECT_EQ(w.ResultFlag, 1);
  EXPECT_EQ(w.Page, 1);
  EXPECT_TRUE(w.Visible);
}

TEST_F(PetTrade, SetPetKeepsTheValuesTheLookAndTheClasses) {
  W& w = Open(W::kModePartner);
  w.SetPet(kPet, 11, 600, 12, 13, 14, 15, 16, 17, 90, 1, 4, "Owner", "Partner");
  EXPECT_EQ(w.Look, Tqo_Role::PetIconOfKind(kPet));
  EXPECT_EQ(w.Pet.Mood, Tqo_Role::PetMoodOfValue(90));
  EXPECT_EQ(w.Pet.Sick, 1);
  EXPECT_EQ(w.Pet.Growth, 600);
  EXPECT_EQ(w.OwnerName, "Owner");
  w.SetPet(kPet, 11, 600, 12, 13, 14, 15, 16, 17, 90, 2, 4, "", "");
  EXPECT_EQ(w.Pet.Sick, 0);
}

// --- Releasing a held bag slot -------------------------------------------------------

TEST_F(PetTrade, ReleaseHoldFreesTheFirstMatchingHeldSlot) {
  Hold(kCloth, 1, kKey, W::kHeldState);
  Hold(kCloth, 2, kKey, W::kHeldState);
  Hold(kCloth, 2, kKey, W::kHeldState);
  Hold(kCloth, 2, kKey);
  EXPECT_EQ(PetTradeForm->ReleaseHold(kCloth, 2, kKey), 1);
  EXPECT_EQ(Role->Bags[1].Slots[1].State, 0);
  EXPECT_EQ(Role->Bags[1].Slots[2].State, W::kHeldState);
  EXPECT_EQ(PetTradeForm->ReleaseHold(kCloth, 2, kKey), 2);
  EXPECT_EQ(PetTradeForm->ReleaseHold(kCloth, 2, kKey), -1);  // slot 3 is not held
  EXPECT_EQ(PetTradeForm->ReleaseHold(kCloth, 1, kKey + 1), -1);
  EXPECT_EQ(PetTradeForm->ReleaseHold(30000, 1, kKey), -1);  // no bag
}

// --- Pages, the list thumb and the drawing ------------------------------------------------

TEST_F(PetTrade, PagesStayWithinOneToThree) {
  W& w = Open(W::kModeOwner);
  const struct {
    void (W::*step)();
    uint8_t page;
    int32_t thumb;
  } steps[] = {{&W::PageBack, 1, 97},     {&W::PageForward, 2, 179}, {&W::PageForward, 3, 262},
               {&W::PageForward, 3, 262}, {&W::PageBack, 2, 179},    {&W::PageBack, 1, 97}};
  for (const auto& s : steps) {
    (w.*s.step)();
    EXPECT_EQ(w.Page, s.page);
    EXPECT_EQ(w.PageThumb->Left, s.thumb);
  }
  // The page arithmetic truncates: the middle place (179) still reads page 1.
  for (const auto& [left, page] : std::vector<std::pair<int32_t, uint8_t>>{{97, 1}, {179, 1}, {180, 2}, {261, 2}, {262, 3}}) {
    w.PageThumb->SetPosition(left);
    w.PageThumbMoved();
    EXPECT_EQ(w.Page, page) << left;
  }
}

TEST_F(PetTrade, TheListScrollsOverTheRowsBeyondTheGrid) {
  W& w = Open(W::kModeOwner);
  for (uint16_t i = 1; i <= 3; ++i) w.AddItem(i, 0, 0, 0, std::string());  // 7 rows
  w.ListScrollUp();
  EXPECT_EQ(w.TopRow, 0);
  w.ListScrollDown();
  EXPECT_EQ(w.TopRow, 1);
  EXPECT_EQ(w.ListThumb->Top, W::kListThumbMax);
  w.ListScrollDown();
  EXPECT_EQ(w.TopRow, 1);
  // Slot (1, 0) shows entry (1 + 0) x 2 + 1.
  EXPECT_EQ(w.PetSlotEntry(*w.Slots[1]).ItemNumber, 0);
  EXPECT_EQ(w.PetSlotEntry(*w.Slots[0]).ItemNumber, 3);
  w.ListScrollUp();
  EXPECT_EQ(w.ListThumb->Top, W::kListThumbMin);
  w.ListThumb->SetPosition(W::kListThumbMax);
  w.ListThumbMoved();
  EXPECT_EQ(w.TopRow, 1);
}

TEST_F(PetTrade, TheFigurePaceFollowsSicknessAndMood) {
  const struct {
    uint8_t sick, mood;
    uint32_t ms;
  } cases[] = {{1, 2, 400}, {0, 2, 100}, {0, 3, 50}, {0, 4, 300}, {0, 0, 150}, {0, 1, 150}};
  for (const auto& c : cases) EXPECT_EQ(W::FigureInterval(c.sick, c.mood), c.ms) << int{c.sick} << "/" << int{c.mood};
  EXPECT_EQ(W::FigureOffset(20508).X, 186);
  EXPECT_EQ(W::FigureOffset(20508).Y, 123);
  EXPECT_EQ(W::FigureOffset(99999).X, 182);
  EXPECT_EQ(W::FigureOffset(99999).Y, 149);
}

TEST_F(PetTrade, NamesAreCentredByTheirBytes) {
  EXPECT_EQ(W::CentredNameX(112, 154, ""), 112 + 77);
  EXPECT_EQ(W::CentredNameX(112, 154, "abcd"), 112 + (154 - 36) / 2);
  EXPECT_EQ(W::CentredNameX(333, 119, std::string(20, 'x')), 333 + (119 - 180) / 2);  // truncated toward zero
}

TEST_F(PetTrade, AFrameDrawsEveryPageWithoutHarm) {
  W& w = Open(W::kModePartner);
  w.SetPet(kPet, 11, 600, 12, 13, 14, 15, 16, 17, 90, 1, 4, "Owner", "Partner");
  w.AddItem(kCloth, 3, kKey, 0, std::string());
  for (int page = 1; page <= 3; ++page) {
    Frame();
    w.PageForward();
  }
  EXPECT_TRUE(w.Visible);
  w.Close();
  Frame();
  EXPECT_FALSE(w.Visible);
}

}  // namespace pet_trade_form_test

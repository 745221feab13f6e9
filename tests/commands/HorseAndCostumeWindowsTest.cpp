// The horse windows (rename and discard, the stable), the costume list and
// the warning before self castration: their requests, pages, choices and
// previews, through the window manager's presses and frames on the fake
// clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "scene/BattleItemRequirements.h"
#include "session/TCommandPanelState.h"
#include "support/ScreenInput.h"
#include "testkit/LittleEndian.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/character/Tmek_CastrateInfo.h"
#include "windows/character/Tmek_CutBBInfoForm.h"
#include "windows/controlbar/Tqo_DeleteRoleForm.h"
#include "windows/pets/Tqo_HorseForm.h"
#include "windows/pets/Tqo_HorseNameForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/children/TDru_ChildManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

namespace {

using command_test::CommandWorld;

std::string B(int v) { return std::string(1, static_cast<char>(v)); }
using testkit::Le16;

// One 22-byte horse record.
std::string Horse(uint8_t slot, uint8_t kind, const std::string& name, uint16_t stamina = 900,
                  uint16_t maxStamina = 1400, uint8_t tameness = 80) {
  std::string field = B(static_cast<int>(name.size())) + name;
  field.resize(15, '\0');
  return B(slot) + B(kind) + field + Le16(stamina) + Le16(maxStamina) + B(tameness);
}

class HorseAndCostume : public CommandWorld {
 protected:
  HorseAndCostume() {
    std::string file = testkit::ItemFileHeader();
    for (uint16_t id : {58012, 58013, 58014, 58015, 58016, 48018}) file += testkit::ItemFileRecord(id, "costume", 20);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    TakeRequests();
    TakeNotices();
  }
  // The press and release of the left button at a screen point, after a
  // frame that finds the widget under it.
  void Click(int32_t x, int32_t y) {
    MoveTo(x, y);
    MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
    MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
    Frame();
  }
  static void Press(Tqo_Button* button) { testing_support::PressCentreOf(*button); }
  // Frames until the modal buttons' 250 ms are over.
  void AfterButtons() {
    Wait(300);
    Frame();
    Frame();
  }
  Tqo_HorseNameForm& NameWindow() {
    Tqo_HorseNameForm& w = Tqo_HorseNameForm::Open();
    w.Show();
    Frame();
    return w;
  }
  Tqo_HorseForm& Stable(const std::string& records) {
    if (!HorseForm) CreateGlobalWindow(HorseForm, "HorseForm", false);
    HorseForm->SetList(records);
    HorseForm->Show();
    Frame();
    return *HorseForm;
  }
  Tmek_CutBBInfoForm& Costumes(int32_t list, uint8_t target, uint8_t key = 77) {
    CommandPanelState->UsedItemQuality = key;
    if (!CutBBInfoForm) CreateGlobalWindow(CutBBInfoForm, "CutBBInfoForm", false);
    CutBBInfoForm->ShowMode(list, target);
    Frame();
    return *CutBBInfoForm;
  }
  // Whether a bag of the own character holds the item with the key.
  static bool Holds(uint16_t item, uint8_t key) { return Slot(item, key) >= 0; }
  // The slot of the item with the key in its bag, -1 when none.
  static int32_t Slot(uint16_t item, uint8_t key) {
    const Tqo_Role::TBag& b = Role->Bags[Tqo_Role::BagOfItem(item)];
    for (int32_t i = 0; i < b.Length; ++i)
      if (b.Slots[i].ItemId == item && b.Slots[i].Key == key) return i;
    return -1;
  }
};

// --- The rename and discard window ---------------------------------------------------

TEST_F(HorseAndCostume, DiscardAsksFirstAndOnlyYesSendsTheDiscard) {
  Tqo_HorseNameForm& w = NameWindow();
  EXPECT_EQ(MenuHandler->FocusWidget, w.OkButton);
  const TRect discard = Tqo_HorseNameForm::ChoiceBounds(1);
  Click(w.Left + discard.Left + 4, w.Top + discard.Top + 4);
  EXPECT_EQ(w.Choice, Tqo_HorseNameForm::kDiscard);
  Press(w.OkButton);
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "确定要丢弃马匹吗？");
  OKCancelForm->Cancel();
  EXPECT_TRUE(TakeRequests().empty()) << "a cancelled question sends nothing";
  Press(w.OkButton);  // still pressed: the second press waits for the 250 ms
  AfterButtons();
  EXPECT_FALSE(w.Visible) << "hidden 250 ms after OK";
  w.Show();
  Frame();
  Press(w.OkButton);
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9F 05]")});
}

TEST_F(HorseAndCostume, RenameSendsTheEnteredNameUnchangedAndCancelHides) {
  Tqo_HorseNameForm& w = NameWindow();
  EXPECT_EQ(w.Choice, Tqo_HorseNameForm::kRename);
  Press(w.OkButton);
  ASSERT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "请输入新名字");
  TextInputForm->Editor->SetText("追风");
  TextInputForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9F 01] + text \"追风\"")});
  AfterButtons();
  EXPECT_FALSE(w.Visible);
  // Cancel hides the window too, and the cancelled input sends nothing.
  w.Show();
  Frame();
  Press(w.OkButton);
  TextInputForm->Cancel();
  Press(w.CancelButton);
  AfterButtons();
  EXPECT_FALSE(w.Visible);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(HorseAndCostume, AClickBetweenTheChoicesKeepsTheEarlierOne) {
  Tqo_HorseNameForm& w = NameWindow();
  const TRect discard = Tqo_HorseNameForm::ChoiceBounds(1);
  Click(w.Left + discard.Left + 2, w.Top + discard.Top + 2);
  ASSERT_EQ(w.Choice, 1);
  const TRect rename = Tqo_HorseNameForm::ChoiceBounds(0);
  Click(w.Left + rename.Left + 2, w.Top + rename.Top + rename.Height() + 1);  // the gap below the first
  EXPECT_EQ(w.Choice, 1);
  Click(w.Left + rename.Left + rename.Width() + 2, w.Top + rename.Top + 2);  // right of the first
  EXPECT_EQ(w.Choice, 1);
  Click(w.Left + rename.Left + rename.Width() - 1, w.Top + rename.Top + 2);
  EXPECT_EQ(w.Choice, 0);
  EXPECT_EQ(rename.Width(), 16 * 12) << "16 pixels a byte of \"更改马匹姓名\"";
}

// --- The stable --------------------------------------------------------------------------

TEST_F(HorseAndCostume, OneHorseIsPageOneOfOneAndThePageButtonsChangeNothing) {
  Tqo_HorseForm& w = Stable(Horse(3, 2, "赤兔"));
  EXPECT_EQ(w.PageText(), "1/1");
  Press(w.NextButton);
  EXPECT_EQ(w.CurrentIndex, 0u);
  Press(w.PrevButton);
  EXPECT_EQ(w.PageText(), "1/1");
  EXPECT_EQ(w.Horses[0].Name, "赤兔");
  EXPECT_EQ(w.Horses[0].Stamina, 900);
  EXPECT_EQ(w.Horses[0].MaxStamina, 1400);
  EXPECT_EQ(w.Fees[0], 1000u);
}

TEST_F(HorseAndCostume, FourHorsesPageUpToTheFourthAndBackToTheFirst) {
  Tqo_HorseForm& w = Stable(Horse(1, 1, "a") + Horse(2, 2, "b") + Horse(3, 3, "c") + Horse(4, 4, "d"));
  for (int i = 0; i < 5; ++i) w.NextHorse();
  EXPECT_EQ(w.PageText(), "4/4");
  EXPECT_EQ(w.Horses[w.CurrentIndex].Name, "d");
  for (int i = 0; i < 5; ++i) w.PrevHorse();
  EXPECT_EQ(w.PageText(), "1/4");
}

TEST_F(HorseAndCostume, TakingOutCostsTheFeeOfTheKind) {
  Tqo_HorseForm& w = Stable(Horse(5, 1, "a") + Horse(9, 6, "b"));
  w.NextHorse();
  struct Case {
    uint32_t cash;
    bool sent;
  } cases[] = {{1000, true}, {999, false}, {5000, true}};
  for (const Case& c : cases) {
    Role->Money = c.cash;
    w.TakeOut();
    if (c.sent) {
      EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9F 06] + uint8 9")}) << c.cash;
      EXPECT_TRUE(TakeNotices().empty());
    } else {
      EXPECT_TRUE(TakeRequests().empty()) << c.cash;
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{"钱不够"});
    }
  }
  // OK runs it and hides the window 250 ms later.
  Role->Money = 10;
  Press(w.OkButton);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"钱不够"});
  AfterButtons();
  EXPECT_FALSE(w.Visible);
}

TEST_F(HorseAndCostume, ASecondListReplacesTheFirstAndShowsPageOne) {
  Tqo_HorseForm& w = Stable(Horse(1, 1, "a") + Horse(2, 2, "b") + Horse(3, 3, "c"));
  w.NextHorse();
  w.NextHorse();
  Tqo_HorseForm& again = Stable(Horse(7, 5, "new") + Horse(8, 5, "two"));
  EXPECT_EQ(&again, &w);
  EXPECT_EQ(w.Count, 2u);
  EXPECT_EQ(w.PageText(), "1/2");
  EXPECT_EQ(w.Horses[0].Name, "new");
}

TEST_F(HorseAndCostume, AListKeepsFourWholeRecordsAndBadKindsGetNoFeeNorFigure) {
  struct Case {
    const char* name;
    std::string records;
    uint32_t count;
    bool logged;
  } cases[] = {
      {"five records", Horse(1, 1, "a") + Horse(2, 1, "b") + Horse(3, 1, "c") + Horse(4, 1, "d") + Horse(5, 1, "e"), 4,
       true},
      {"a part record", Horse(1, 1, "a") + Horse(2, 1, "b").substr(0, 10), 1, true},
      {"kind 0", Horse(1, 0, "a"), 1, true},
      {"kind 7", Horse(1, 7, "a"), 1, true},
      {"kind 6", Horse(1, 6, "a"), 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Wait(70000);  // past the error log's repeat window, so each line is written
    const size_t before = logs_.ErrorText().size();
    Tqo_HorseForm& w = Stable(c.records);
    EXPECT_EQ(w.Count, c.count);
    EXPECT_EQ(logs_.ErrorText().size() > before, c.logged);
    const uint8_t kind = w.Horses[0].Kind;
    const bool known = kind >= 1 && kind <= 6;
    EXPECT_EQ(w.Fees[0], known ? 1000u : 0u);
    EXPECT_EQ(Tqo_HorseForm::FigureLook(kind), known ? 20580 + kind : 0);
  }
}

TEST_F(HorseAndCostume, TheHorseNameIsCutToItsFourteenBytesOnACharacterBoundary) {
  std::string record = Horse(1, 1, "");
  record[2] = static_cast<char>(40);  // a length past the field
  const std::string name = "abcdefghijklm" + std::string("马");  // 13 + 2 bytes
  record.replace(3, 14, name.substr(0, 14));
  Tqo_HorseForm& w = Stable(record);
  EXPECT_EQ(w.Horses[0].Name, "abcdefghijklm") << "the half character goes";
  Tqo_HorseForm& again = Stable(Horse(1, 1, "十四个字节的名"));
  EXPECT_EQ(again.Horses[0].Name, "十四个字节的名");
}

TEST_F(HorseAndCostume, TheFigureTakesTheSecondLookForSomePlayerStatesAndStepsEvery150Ms) {
  struct Case {
    uint8_t status;
    int32_t look;
  } cases[] = {{0, 20581}, {5, 20581}, {6, 20587}, {7, 20587}, {8, 20587}, {9, 20581},
               {131, 20581}, {132, 20587}, {134, 20587}, {135, 20581}};
  for (const Case& c : cases) {
    Own().SetPlayerBattleLook(c.status);
    EXPECT_EQ(Tqo_HorseForm::FigureLook(1), c.look) << int{c.status};
  }
  Tqo_HorseForm& w = Stable(Horse(1, 1, "a"));
  const int32_t first = w.AnimationFrame;
  Wait(150);
  Frame();
  EXPECT_EQ(w.AnimationFrame, first) << "150 ms is not more than 150";
  for (int i = 1; i <= 7; ++i) {
    Wait(151);
    Frame();
    EXPECT_EQ(w.AnimationFrame, (first + i) % 7);
  }
}

// --- Frost talisman ---------------------------------------------------------------------

TEST_F(HorseAndCostume, TheFrostTalismanNeedsProfession36AndAnArtAtFifty) {
  struct Case {
    uint16_t profession;
    uint16_t skill;
    uint16_t level;
    bool qualified;
  } cases[] = {{36, 3607, 49, false}, {36, 3607, 50, true}, {36, 3616, 50, true},
               {36, 3616, 49, false}, {36, 3608, 99, false}, {35, 3607, 50, false}};
  for (const Case& c : cases) {
    Role->SetProfession(c.profession);
    Role->Arts = {};
    Role->Arts[3].SkillId = c.skill;
    Role->Arts[3].Level = c.level;
    EXPECT_EQ(IsFrostTalismanQualified(), c.qualified) << c.profession << " " << c.skill << " " << c.level;
  }
}

// --- The costume list ----------------------------------------------------------------------

TEST_F(HorseAndCostume, EntriesSitInTheirColumnsAndAClickChoosesOne) {
  const TPoint nine = Tmek_CutBBInfoForm::EntryPlace(2, 9);
  EXPECT_EQ(nine.X, 190);
  EXPECT_EQ(nine.Y, 120);
  struct Case {
    int32_t list, entry, left, top, hitLeft, hitWidthPerByte;
  } cases[] = {{1, 1, 80, 120, 80, 12}, {5, 1, 80, 105, 80, 12}, {3, 13, 190, 220, 190, 12},
               {4, 2, 80, 145, 80, 9},  {4, 9, 230, 120, 225, 12}, {7, 6, 80, 245, 80, 12}};
  for (const Case& c : cases) {
    const TPoint at = Tmek_CutBBInfoForm::EntryPlace(c.list, c.entry);
    const TRect hit = Tmek_CutBBInfoForm::HitBounds(c.list, c.entry);
    const auto bytes = static_cast<int32_t>(
        std::string(Tmek_CutBBInfoForm::List(c.list)->Names[c.entry - 1]).size());
    EXPECT_EQ(at.X, c.left) << c.list << "/" << c.entry;
    EXPECT_EQ(at.Y, c.top) << c.list << "/" << c.entry;
    EXPECT_EQ(hit.Left, c.hitLeft) << c.list << "/" << c.entry;
    EXPECT_EQ(hit.Width(), c.hitWidthPerByte * bytes) << c.list << "/" << c.entry;
    EXPECT_EQ(hit.Height(), 16);
  }
  Tmek_CutBBInfoForm& w = Costumes(2, 0);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  Click(w.Left + 190 + 2, w.Top + 120 + 2);
  EXPECT_EQ(w.Chosen, 9);
}

TEST_F(HorseAndCostume, TheListsHoldTheirCountsAndTheArgumentsPickListsSixAndSeven) {
  const int32_t counts[] = {6, 12, 13, 13, 9, 7, 6};
  for (int32_t list = 1; list <= 7; ++list) EXPECT_EQ(Tmek_CutBBInfoForm::List(list)->Count, counts[list - 1]);
  EXPECT_EQ(Tmek_CutBBInfoForm::List(0), nullptr);
  EXPECT_EQ(Tmek_CutBBInfoForm::List(8), nullptr);
  EXPECT_STREQ(Tmek_CutBBInfoForm::List(5)->Names[1], "客栈掌柜");
  EXPECT_STREQ(Tmek_CutBBInfoForm::List(5)->Names[8], "守卫");
  EXPECT_EQ(Costumes(200, 0).ListNumber, 7);
  EXPECT_EQ(Costumes(100, 0).ListNumber, 6);
  EXPECT_EQ(Costumes(4, 0).ListNumber, 4);
}

TEST_F(HorseAndCostume, OkForTheOwnCharacterSendsTheChoiceAndRemovesTheItem) {
  ASSERT_TRUE(Role->AddItem(58014, 0, 0, 200));
  Tmek_CutBBInfoForm& w = Costumes(3, Tmek_CutBBInfoForm::kOwnCharacter, 77);
  w.Chosen = 2;
  Press(w.OkButton);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[98 96 04 02] + uint8 77")});
  EXPECT_FALSE(Holds(58014, 200)) << "removed with key 200";
  EXPECT_EQ(CutBBInfoForm, nullptr) << "the global goes at once";
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_FALSE(MenuHandler->HasWindow(&w));
  const std::vector<std::string> pending = StageLifetime().Names();
  EXPECT_NE(std::find(pending.begin(), pending.end(), "CutBBInfoForm"), pending.end()) << "alive until the handler ends";
  Frame();
  const std::vector<std::string> held = StageLifetime().Names();
  EXPECT_EQ(std::find(held.begin(), held.end(), "CutBBInfoForm"), held.end());
}

TEST_F(HorseAndCostume, FromAShortcutSlotTheSlotIsClearedFirst) {
  ASSERT_TRUE(Role->AddItem(58013, 0, 0, 200));
  Role->PlaceShortcut(2, Tqo_Role::BagOfItem(58013), Slot(58013, 200));
  ASSERT_EQ(Role->Shortcuts[2].ItemId, 58013);
  Cursor->PendingShortcut = 2;
  Tmek_CutBBInfoForm& w = Costumes(2, Tmek_CutBBInfoForm::kOwnCharacter, 200);
  w.Chosen = 5;
  w.Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[98 96 03 05] + uint8 200")});
  EXPECT_EQ(Role->Shortcuts[2].ItemId, 0);
  EXPECT_FALSE(Holds(58013, 200)) << "the slot's mark went first, so the item is found";
}

TEST_F(HorseAndCostume, TheFigureItemKeepsItsStoredKeyOutsideTheShortcuts) {
  ASSERT_TRUE(Role->AddItem(48018, 0, 0, 31));
  Cursor->PendingShortcut = Tqo_Cursor::kNoShortcut;
  Tmek_CutBBInfoForm& w = Costumes(200, Tmek_CutBBInfoForm::kOwnCharacter, 31);
  w.Chosen = 3;
  w.Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[98 96 07 0A] + uint8 31")}) << "female costume 3";
  EXPECT_FALSE(Holds(48018, 31));
}

TEST_F(HorseAndCostume, WithoutAChoiceTheEntryIsZeroOrSevenAndTheItemStillGoes) {
  struct Case {
    int32_t list;
    uint16_t item;
    const char* request;
  } cases[] = {{1, 58012, "[98 96 02 00] + uint8 200"}, {200, 48018, "[98 96 07 07] + uint8 200"}};
  Cursor->PendingShortcut = Tqo_Cursor::kNoShortcut;
  for (const Case& c : cases) {
    ASSERT_TRUE(Role->AddItem(c.item, 0, 0, 200));
    Costumes(c.list, Tmek_CutBBInfoForm::kOwnCharacter, 200).Confirm();
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request(c.request)});
    EXPECT_FALSE(Holds(c.item, 200)) << c.item;
    Frame();
  }
}

TEST_F(HorseAndCostume, ForAChildTheChoiceGoesAsAChildActionAndTheChildUsesTheItem) {
  Dru_ChildManager->AddItem(58014, 0, 200);
  ASSERT_EQ(Dru_ChildManager->ItemCount(58014, 200), 1);
  ASSERT_TRUE(Role->AddItem(58014, 0, 0, 200));
  Tmek_CutBBInfoForm& w = Costumes(3, Tmek_CutBBInfoForm::kChild, 77);
  w.Chosen = 2;
  w.Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[98 B0 04 02] + uint8 77")});
  EXPECT_EQ(Dru_ChildManager->ItemCount(58014, 200), 0);
  EXPECT_TRUE(Holds(58014, 200)) << "the own bags keep theirs";
}

TEST_F(HorseAndCostume, ThePreviewDrawsPlayerAndNpcLooksTheirOwnWayAndCyclesSevenFrames) {
  EXPECT_FALSE(Tmek_CutBBInfoForm::IsNpcFigure(128));
  EXPECT_TRUE(Tmek_CutBBInfoForm::IsNpcFigure(10416));
  Tmek_CutBBInfoForm& w = Costumes(200, 0);
  EXPECT_EQ(w.LastPreview, Tmek_CutBBInfoForm::TPreview::None) << "nothing chosen";
  w.Chosen = 1;
  Frame();
  EXPECT_EQ(w.LastPreviewLook, 128);
  EXPECT_EQ(w.LastPreview, Tmek_CutBBInfoForm::TPreview::Player);
  w.Close();
  Frame();
  Tmek_CutBBInfoForm& npc = Costumes(1, 0);
  EXPECT_EQ(npc.Chosen, 0) << "a new window starts without a choice";
  npc.Chosen = 1;
  Frame();
  EXPECT_EQ(npc.LastPreviewLook, 10416);
  EXPECT_EQ(npc.LastPreview, Tmek_CutBBInfoForm::TPreview::Figure);
  const int32_t first = npc.Frame;
  for (int i = 1; i <= 8; ++i) {
    Wait(151);
    Frame();
    EXPECT_EQ(npc.Frame, (first + i) % 7);
  }
  Wait(100);
  Frame();
  EXPECT_EQ(npc.Frame, (first + 8) % 7) << "not yet 150 ms";
}

TEST_F(HorseAndCostume, CancelClosesTheListAndFreesItAfterItsHandler) {
  Tmek_CutBBInfoForm& w = Costumes(2, 0);
  Press(w.CancelButton);
  EXPECT_EQ(CutBBInfoForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_TRUE(TakeRequests().empty());
  Frame();
  const std::vector<std::string> held = StageLifetime().Names();
  EXPECT_EQ(std::find(held.begin(), held.end(), "CutBBInfoForm"), held.end()) << "freed by the frame's deferred work";
}

// --- The warning before self castration ------------------------------------------------

TEST_F(HorseAndCostume, TheWarningWrapsInside136PixelsInLinesOf20) {
  const int32_t x = 300 + 65, y = 200 + 60;
  Frame();
  ASSERT_EQ(LitPixels(x - 10, y, 200, 80), 0) << "nothing there without the warning";
  CreateGlobalWindow(CastrateInfo, "CastrateInfo", false);
  CastrateInfo->Show();
  Frame();
  for (int32_t line = 0; line < 3; ++line) EXPECT_GT(LitPixels(x, y + 20 * line, 136, 16), 0) << line;
  EXPECT_EQ(LitPixels(x, y + 60, 136, 20), 0) << "three lines";
  EXPECT_EQ(LitPixels(x + 136, y, 40, 60), 0) << "nothing past the wrap width";
}

TEST_F(HorseAndCostume, CancelClosesTheWarningAndClearsTheModalStateOkLeavesOnlyTheConfirmation) {
  CreateGlobalWindow(CastrateInfo, "CastrateInfo", false);
  CastrateInfo->Show();
  Frame();
  Tmek_CastrateInfo* shown = CastrateInfo;
  Press(shown->CancelButton);
  EXPECT_EQ(CastrateInfo, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_FALSE(MenuHandler->HasWindow(shown));
  Frame();
  CreateGlobalWindow(CastrateInfo, "CastrateInfo", false);
  CastrateInfo->Show();
  Press(CastrateInfo->OkButton);
  EXPECT_EQ(CastrateInfo, nullptr);
  ASSERT_NE(DeleteRoleForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, DeleteRoleForm) << "the warning's modal state goes to the confirmation";
  EXPECT_TRUE(DeleteRoleForm->Visible);
  EXPECT_EQ(DeleteRoleForm->Mode, 4);
  Frame();
}

}  // namespace

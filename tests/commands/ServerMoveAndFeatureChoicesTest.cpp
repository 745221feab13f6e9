// The server move list read from "server.ini", and the crystal, storage,
// shrine and deity choices of the feature lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "core/Lifetime.h"
#include "media/CharacterSet.h"
#include "session/StageFeatureRecords.h"
#include "session/TGameSession.h"
#include "text/GbBig5Order.h"
#include "windows/lists/CrystalAndShrineChoices.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/lists/ServerMoveList.h"
#include "windows/storage/Tmek_SaveStuffForm.h"
#include "windows/storage/Trov_SaveStuffForm.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/controlbar/Tqo_DeleteRoleForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"

namespace {

using command_test::CommandWorld;
using testing_support::Bytes;

class FeatureChoicesTest : public CommandWorld {
 protected:
  FeatureChoicesTest() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    Session->ServerHost = "10.0.0.1";
    StageFeatureRecords = {};
    Reset();
  }
  ~FeatureChoicesTest() override {
    StageFeatureRecords = {};
    if (Dru_Form) Dru_Form->Close();
  }
  void Reset() {
    Dru_Form->Close();
    Dru_Form->SetBounds(0, 0, 300, 300);
    Dru_Form->ClearLines();
    for (auto& pair : Dru_Form->ServerEntries) pair = {};
    TakeRequests();
    TakeNotices();
  }
  // One line per value set: name, Tags1, Tags2, Tags3.
  void Lines(const std::vector<std::tuple<std::string, int32_t, int32_t, int32_t>>& lines) {
    for (const auto& [name, t1, t2, t3] : lines) {
      Dru_Form->AddLine(name);
      Dru_Form->LineData.push_back(name);
      Dru_Form->Tags1.push_back(t1);
      Dru_Form->Tags2.push_back(t2);
      Dru_Form->Tags3.push_back(t3);
    }
  }
  void Yes() { OKCancelForm->Confirm(); }
};

TEST(ServerListText, LinesGiveNameAndHost) {
  struct {
    const char* text;
    std::vector<std::pair<std::string, std::string>> servers;
  } const cases[] = {
      {"127.0.0.1", {{"", "127.0.0.1"}}},
      {"一服*10.0.0.1*7000\r\n", {{"一服", "10.0.0.1"}}},
      {"a*b\nc*\n*d", {{"a", "b"}, {"c", ""}, {"", "d"}}},
      {"", {}},
      {"\n\n", {{"", ""}, {"", ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::pair<std::string, std::string>> got;
    for (const TServerListEntry& e : ParseServerList(c.text)) got.emplace_back(e.Name, e.Host);
    EXPECT_EQ(got, c.servers);
  }
  std::string many;
  for (int i = 0; i < 150; ++i) many += "s" + std::to_string(i) + "*h" + std::to_string(i) + "\n";
  const auto servers = ParseServerList(many);
  ASSERT_EQ(servers.size(), 100u);
  EXPECT_EQ(servers.back().Host, "h99");
}

TEST_F(FeatureChoicesTest, TheListMarksTheServerInUseAndRefusesIt) {
  testing_support::TempDir program;
  program.Write("server.ini", "一服*10.0.0.1*7000\r\n二服*10.0.0.2\r\n");
  testing_support::ScopedExecutableFolder folder(program.Path());
  FillFeatureListWindow(0, 18, "");
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "转伺服器");
  // The names as the character set in use writes them.
  const auto shown = [](const std::string& name) { return IsSimplifiedChinese(false) ? GbToBig5Text(name, true) : name; };
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{shown("一服") + " (※目前)", shown("二服")}));
  EXPECT_EQ(ServerText(*Dru_Form, 1), shown("一服"));
  EXPECT_EQ(ServerText(*Dru_Form, 4), "10.0.0.2");
  Dru_Form->OnLineClick(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"不可「移民」至原伺服器,请重新设定"});
  EXPECT_FALSE(OKCancelForm->Visible);
  ServerMoveChoice(2);
  EXPECT_EQ(OKCancelForm->Prompt, "确定选择「" + shown("二服") + "」？");
  EXPECT_EQ(OKCancelForm->IntTag, 18);
  Dru_Form->LineData = {"x"};
  Yes();
  EXPECT_EQ(ServerText(*Dru_Form, 201), "10.0.0.2");
  ASSERT_NE(DeleteRoleForm, nullptr);
  EXPECT_EQ(DeleteRoleForm->Mode, 8);
  EXPECT_TRUE(Dru_Form->LineData.empty());
  ServerMoveChoice(3);  // no such server: nothing
  ServerMoveChoice(0);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(FeatureChoicesTest, AMissingServerListGivesAnEmptyListAndALogLine) {
  testing_support::TempDir program;
  testing_support::ScopedExecutableFolder folder(program.Path());
  ServerText(*Dru_Form, 3) = "old";
  LoadServerList(*Dru_Form);
  EXPECT_EQ(ServerText(*Dru_Form, 3), "");
  EXPECT_NE(logs_.ErrorText().find("server.ini"), std::string::npos);
}

TEST_F(FeatureChoicesTest, StoringMaterialsTakesOneToTheCountHeld) {
  Lines({{"铁矿", 2001, 5, 0}});
  MaterialStoreChoice(1);
  EXPECT_EQ(TextInputForm->Prompt, "确定选择「铁矿」？  请输入数量 1..5");
  for (int32_t number : {0, 6, -1}) {
    MaterialStoreEntered(true, number);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请输入正确数字"}) << number;
  }
  MaterialStoreEntered(false, -1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请输入正确数字"}) << "cancelled";
  EXPECT_TRUE(TakeRequests().empty());
  MaterialStoreEntered(true, 5);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x31, 0x6A, 0x00, 0xD1, 0x07, 5, 0})});
  EXPECT_TRUE(Dru_Form->Tags1.empty());
}

TEST_F(FeatureChoicesTest, CrystalTargetsNeedSixDigitsAndASlotBelow515) {
  struct {
    int32_t value;
    bool used;
    uint16_t item;
    int32_t slot;
  } const cases[] = {{4521312, true, 45213, 12}, {452135, true, 45213, 5}, {45213514, true, 45213, 514},
                     {45213515, false, 0, 0},    {45213, false, 0, 0},     {99999, false, 0, 0},
                     {700001, false, 0, 0},      {-4521312, false, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    uint16_t item = 0;
    int32_t slot = 0;
    EXPECT_EQ(SplitCrystalTarget(c.value, item, slot), c.used);
    if (c.used) {
      EXPECT_EQ(item, c.item);
      EXPECT_EQ(slot, c.slot);
    }
  }
  Lines({{"水晶", 0x0102, 0, 0}});
  Dru_Form->UserValue1 = 45213515;
  CrystalTargetConfirmed(true, 0);
  EXPECT_TRUE(TakeRequests().empty());
  Dru_Form->UserValue1 = 4521312;
  CrystalTargetChoice(1);
  EXPECT_EQ(OKCancelForm->Prompt, "确定选择「水晶」？");
  Yes();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x31, 0x7E, 0x9D, 0xB0, 0x02, 0x01})});
  EXPECT_TRUE(Dru_Form->LineData.empty());
}

TEST_F(FeatureChoicesTest, CrystallisingAndPickingSendTheLinesValues) {
  Lines({{"剑", 11521, 7, 3}, {"刀", 12622, 9, 4}});
  CrystalliseChoice(2);
  Yes();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x9B, 0x3E, 0x4E, 0x31, 9, 0, 4})});
  EXPECT_TRUE(Dru_Form->Tags3.empty());
  CrystalliseConfirmed(true, 0);  // the lists are gone
  EXPECT_TRUE(TakeRequests().empty());
  Lines({{"水晶", 45213, 0, 0}});
  Dru_Form->UserValue1 = 12;
  CrystalPickConfirmed(true, 0);
  EXPECT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "请选择要敲打的水晶");
  EXPECT_EQ(Dru_Form->UserValue1, 4521312);
}

TEST_F(FeatureChoicesTest, BoxesShrineAndDeities) {
  Dru_Form->UserValue1 = 2;
  StorageBoxChoice(1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x31, 0x7A, 2})});
  StorageBoxChoice(3);
  EXPECT_TRUE(TakeRequests().empty());
  StorageBoxChoice(2);
  EXPECT_EQ(SaveStuffForm, nullptr);
  ASSERT_NE(Rov_SaveStuffForm, nullptr);
  EXPECT_EQ(Rov_SaveStuffForm->LastCall(), "Show 0");
  EXPECT_STREQ(StorageBoxTitle(2), "特大型置物箱");
  MaterialBoxChoice(2);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x31, 0x69})});

  Session->CurrentGuardian = 3;
  Lines({{"香", 37100, 0, 0}});
  OfferingChoice(1);
  OfferingChoice(2);
  FlowerOfferingChoice(4);
  EXPECT_EQ(TakeRequests(),
            (std::vector<std::string>{Bytes({0x31, 0x8D, 0xEC, 0x90, 3}), Bytes({0x31, 0x8E, 0x41, 0x91, 3})}));
  Lines({{"二郎神", 6, 0, 0}});
  RecallDeityChoice(2);
  EXPECT_EQ(OKCancelForm->Prompt, "确定选择「二郎神」？");
  Yes();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x31, 0x94, 0x02, 6})});
}

TEST_F(FeatureChoicesTest, DeitySkillsByTheItemThatOpenedTheList) {
  struct {
    int32_t item;
    int32_t kind;
    std::string sent;
  } const cases[] = {
      {28299, 0, Bytes({0x31, 0xA2, 7, 1, 0, 0x8B, 0x6E})},
      {28300, 0, Bytes({0x31, 0xA2, 7, 2, 9, 0x8C, 0x6E})},
      {28301, 0, Bytes({0x31, 0xA2, 7, 3, 0, 0x8D, 0x6E})},
      {28303, 3, Bytes({0x31, 0xA2, 7, 3, 0, 0x8F, 0x6E})},
      {28305, 2, Bytes({0x31, 0xA2, 7, 2, 9, 0x91, 0x6E})},
      {28305, 4, ""},
      {28306, 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    Reset();
    Dru_Form->LineData = {"技能"};
    Dru_Form->Tags1 = {7};
    Dru_Form->Tags2 = {c.kind};
    Dru_Form->Tags3 = {9};
    Dru_Form->UserValue1 = c.item;
    DeitySkillChoice(1);
    EXPECT_EQ(OKCancelForm->Prompt, "确定选择「技能」？");
    Yes();
    const auto sent = TakeRequests();
    EXPECT_EQ(sent, c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent});
    EXPECT_TRUE(Dru_Form->Tags1.empty());
  }
}

TEST_F(FeatureChoicesTest, TheTrueMartialHoverPlacesItsExplanation) {
  TrueMartialEffectHover(6);
  EXPECT_TRUE(Dru_Form->HoverNote.Shown);
  EXPECT_EQ(Dru_Form->HoverNote.Text, "每10点增加任一属性1点");
  EXPECT_EQ(Dru_Form->HoverNote.X, 333);
  Dru_Form->HoverNote = {};
  TrueMartialEffectHover(7);
  EXPECT_FALSE(Dru_Form->HoverNote.Shown);
}

}  // namespace

// The guardian-god windows: the god's record read from its bytes and the
// readers of the records (the deposited gods of scene effect 202); the god
// window's layout, modal state, buttons and their refusals and requests,
// the shown effect values and a painted frame with its bar and figure; the
// point window's plus and minus, the per-row cap, OK with and without
// added points, the confirmation and its cancel, and its frame.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "PointWindowsWorld.h"
#include "core/ByteCodecs.h"
#include "core/Lifetime.h"
#include "media/CharacterSet.h"
#include "media/Tmainrole.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "scene/TZil_Effect.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/GuardianGods.h"
#include "session/TGameSession.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/SpriteWriter.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/arts/TRov_God_Angel.h"
#include "windows/arts/TRov_God_Angel_Point.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

namespace guardian_god_test {

using namespace point_windows;
using G = TRov_God_Angel;
using P = TRov_God_Angel_Point;
using Entry = TGameSession::TGuardianEntry;

constexpr uint8_t kBag3Kind = 20;
constexpr int kShadowed = 2;
constexpr uint16_t kIncense = 44093, kOffering = 44091, kFlowers = 37185;

// The pictures of the tests, each of a colour of its own.
constexpr uint16_t kGodBackColour = 0x1C01;                     // "m9_005"
constexpr uint16_t kPointLeftColour = 0x1D01, kPointRightColour = 0x1D02;  // "m9_022" columns 0..149, 150..249
constexpr int32_t kPointPictureWidth = 250;
constexpr uint16_t kBarColour = 0x3E01;     // "Life07", 200 x 3
constexpr uint16_t kButtonBase = 0x2A00;    // "m9_0nn": kButtonBase + nn
constexpr uint16_t kMinusColour = 0x3333 + 1;  // "lottery3"
constexpr uint16_t kOkColour = 0x2B01;      // "saf001"
// The figures: BlockSheet frames, frame f facing down drawn in
// kFigureBase + 1 + 4 x 7 + f.
constexpr uint16_t kFigureBase = 0x5000;
constexpr int32_t kFigureWidth = 20, kFigureHeight = 30;
constexpr uint16_t FigureColour(int32_t frame) { return static_cast<uint16_t>(kFigureBase + 1 + 4 * 7 + frame); }

std::string PlainPicture(int32_t width, int32_t height, uint16_t colour) {
  return testkit::EncodePlainPic(width, height, std::vector<uint16_t>(static_cast<size_t>(width * height), colour));
}

const testkit::MrgWriter& GodArchive() {
  static const testkit::MrgWriter archive = [] {
    testkit::MrgWriter a;
    EXPECT_TRUE(a.Add("Life07", PlainPicture(200, 3, kBarColour)));
    EXPECT_TRUE(a.Add("lottery3", PlainPicture(33, 11, kMinusColour)));
    for (int32_t n = 6; n <= 15; ++n) {
      const std::string name = "m9_0" + std::string(n < 10 ? "0" : "") + std::to_string(n);
      const int32_t width = n >= 14 ? 50 : 77;
      EXPECT_TRUE(a.Add(name, PlainPicture(3 * width, 29, static_cast<uint16_t>(kButtonBase + n))));
    }
    EXPECT_TRUE(a.Add("m9_005", PlainPicture(445, 410, kGodBackColour)));
    std::vector<uint16_t> point(static_cast<size_t>(kPointPictureWidth * 354));
    for (int32_t y = 0; y < 354; ++y)
      for (int32_t x = 0; x < kPointPictureWidth; ++x)
        point[static_cast<size_t>(y * kPointPictureWidth + x)] = x < 150 ? kPointLeftColour : kPointRightColour;
    EXPECT_TRUE(a.Add("m9_022", testkit::EncodePlainPic(kPointPictureWidth, 354, point)));
    EXPECT_TRUE(a.Add("saf001", PlainPicture(168, 30, kOkColour)));
    return a;
  }();
  return archive;
}

class GuardianGodWorld : public PointWindowsWorld {
 protected:
  GuardianGodWorld() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    EXPECT_TRUE(GodArchive().Write(data_.File("pic/menu3.mrg")));
    CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
    testkit::MrgWriter figures;
    for (int32_t kind = 1; kind <= 6; ++kind)
      EXPECT_TRUE(figures.Add("f" + std::to_string(GuardianGodFigure(kind)) + "_2",
                              testkit::EncodeSpriteSheet(testkit::BlockSheet(7, kFigureWidth, kFigureHeight, kFigureBase))));
    EXPECT_TRUE(figures.Write(data_.File("rol/figure.mrg")));
    CreateGlobal(ProgramLifetime(), Mainrole, "Mainrole");
    std::string items = testkit::ItemFileHeader();
    items += testkit::ItemFileRecord(kIncense, "香", kBag3Kind);
    items += testkit::ItemFileRecord(kOffering, "供品", kBag3Kind);
    items += testkit::ItemFileRecord(kFlowers, "鲜花", kBag3Kind);
    data_.Write("Dat\\Item3.dat", items);
    LoadItemTable(0);
    BuildItemIdIndex();
    for (int32_t bag = 1; bag <= Tqo_Role::kBags; ++bag) Role->Bags[static_cast<size_t>(bag)] = {};
    // God 1 a "二郎神"; god 2, the selected one, a "哪  咤" of level 4.
    Session->Guardians = {};
    Session->Guardians[1].Kind = 1;
    Entry& god = Session->Guardians[2];
    god.Kind = 3;
    god.Level = 4;
    god.Points = {10, 3, 5, 0, 7, 69};
    god.Experience = 40;
    god.Devotion = 85;
    god.AvailablePoints = 12;
    god.Flowers = 2;
    Session->CurrentGuardian = 2;
    Own().Aura2 = 0;
    Own().Aura3 = 0;
    if (Dru_Form) Dru_Form->Close();
    TakeRequests();
    TakeNotices();
  }
  ~GuardianGodWorld() override {
    if (Dru_Form) Dru_Form->Close();
    ChineseType = 0;
  }

  static Entry& God() { return Session->Guardians[2]; }
  static void Carry(uint16_t item) {
    Tqo_Role::TBag& bag = Role->Bags[3];
    bag.Slots[static_cast<size_t>(bag.Length++)] = {item, 0, 200, 1, 0, 0};
  }
  // The god window as the token's use opens it.
  G& OpenGod() {
    GlobalWindowOnce(Rov_God_Angel, "Rov_God_Angel").Show();
    Frame();
    return *Rov_God_Angel;
  }
  // A click in the middle of a child of a window, once an earlier press of
  // it ended (a frame after more than 250 ms).
  void Press(const Tqo_GrBasic* window, const Tqo_GrBasic* child) {
    Wait(Tqo_Button::kPressedMs + 1);
    Frame();
    ClickAt(window->Left + child->Left + child->Width / 2, window->Top + child->Top + child->Height / 2);
    Frame();
  }
  // The frame shows the text as the small font draws it at (x, y), keyed,
  // in the style (1 outlined, 2 shadowed) with the second colour, where it
  // lies left of `right`.
  bool Shown(int32_t x, int32_t y, const std::string& text, uint16_t colour, uint16_t second, int style = 1,
             int32_t right = 800) const {
    constexpr uint16_t kBlank = 0x0001;
    std::vector<uint16_t> pixels(800 * 600, kBlank);
    const platform::Surface16 expected{pixels.data(), 800, 600, 800};
    ChineseText->DrawText(x, y, 1, expected, text, 16, 4096, second, colour, style);
    int lit = 0;
    for (int32_t py = 0; py < 600; ++py)
      for (int32_t px = 0; px < right; ++px) {
        const uint16_t want = pixels[static_cast<size_t>(py * 800 + px)];
        if (want == kBlank) continue;
        ++lit;
        if (PixelAt(px, py) != want) return false;
      }
    return lit > 0;
  }
};

// --- The records ---------------------------------------------------------------------------------------

TEST(GuardianGodRecord, ReadsTheTwentyFourBytes) {
  std::array<uint8_t, kGuardianGodRecordBytes> b{};
  b[0] = 5;
  b[1] = 9;
  for (uint8_t i = 0; i < 6; ++i) b[2 + i] = static_cast<uint8_t>(10 + i);
  b[8] = 77;
  b[9] = 80;
  b[10] = 31;
  b[11] = 9;
  const std::string deposit = DoubleToBytes(45123.75);
  std::memcpy(b.data() + 12, deposit.data(), 8);
  b[20] = 0x78, b[21] = 0x56, b[22] = 0x34, b[23] = 0xF2;
  const Entry g = ReadGuardianGodRecord(b.data());
  EXPECT_EQ(g.Kind, 5);
  EXPECT_EQ(g.Level, 9);
  EXPECT_EQ(g.Points, (std::array<uint8_t, 6>{10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(g.Experience, 77);
  EXPECT_EQ(g.Devotion, 80);
  EXPECT_EQ(g.AvailablePoints, 31);
  EXPECT_EQ(g.Flowers, 9) << "the offerings made are the flower value";
  EXPECT_EQ(g.OfferingTime, 45123.75) << "the deposit value";
  EXPECT_EQ(g.Possession, 0xF2345678u) << "unsigned";
}

class GuardianGodRecords : public GuardianGodWorld {
 protected:
  GuardianGodRecords() { InstallFeatureListHooks(); }
  static void RunService(int32_t code) {
    SceneCtrl->ClearEffects();
    TZil_Effect* e = SceneCtrl->AddEffect(nullptr);
    e->EffType = 19;
    e->CodeArg = code;
    SceneCtrl->RunEffect();
  }
};

TEST_F(GuardianGodRecords, TheShrineCallsBackOnlyAGodWithADepositValue) {
  RunService(202);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"没有寄祀的守护神"});
  EXPECT_FALSE(Dru_Form->Shown);
  // A deposit value in an empty slot is no deposited god.
  Session->Guardians[1] = {};
  Session->Guardians[1].OfferingTime = 45000.5;
  RunService(202);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"没有寄祀的守护神"});
  God().OfferingTime = 45100.25;
  RunService(202);
  EXPECT_TRUE(TakeNotices().empty());
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "确定要请回守护神？");
  EXPECT_EQ(Dru_Form->Tags1, std::vector<int32_t>{2});
}

TEST_F(GuardianGodRecords, TheSelectedGodIsGodOneOrTwo) {
  for (uint8_t index : {0, 3, 255}) {
    Session->CurrentGuardian = index;
    EXPECT_EQ(SelectedGuardian(), nullptr) << int{index};
  }
  Session->CurrentGuardian = 1;
  EXPECT_EQ(SelectedGuardian(), &Session->Guardians[1]);
  Session->CurrentGuardian = 2;
  EXPECT_EQ(SelectedGuardian(), &God());
}

// --- The god window ------------------------------------------------------------------------------------

using GuardianGodWindow = GuardianGodWorld;

TEST_F(GuardianGodWindow, TheWindowIsModalWithItsButtonsWhereTheLayoutPutsThem) {
  G& w = OpenGod();
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_EQ(MenuHandler->FocusWidget, &w);
  EXPECT_EQ((std::array<int32_t, 4>{w.Left, w.Top, w.Width, w.Height}), (std::array<int32_t, 4>{250, 60, 445, 410}));
  struct Row {
    const Tqo_GrBasic* button;
    int32_t x, y, width;
    const char* simplified;
    const char* traditional;
  };
  const auto rows = [](const G& g) {
    return std::vector<Row>{
        {g.OfferButton, 30, 280, 77, "m9_006", "m9_006"},       {g.FlowerButton, 110, 280, 77, "m9_007", "m9_007"},
        {g.FollowButton, 30, 312, 77, "m9_008", "m9_008"},      {g.DismissButton, 110, 312, 77, "m9_010", "m9_009"},
        {g.PossessButton, 30, 344, 77, "m9_012", "m9_011"},     {g.EndPossessionButton, 110, 344, 77, "m9_013", "m9_013"},
        {g.PointsButton, 332, 282, 50, "m9_015", "m9_014"},
    };
  };
  for (const Row& r : rows(w)) {
    SCOPED_TRACE(r.simplified);
    ASSERT_NE(r.button, nullptr);
    EXPECT_EQ((std::array<int32_t, 4>{r.button->Left, r.button->Top, r.button->Width, r.button->Height}),
              (std::array<int32_t, 4>{r.x, r.y, r.width, 29}));
    EXPECT_EQ(r.button->PictureId, UiPicture(r.simplified));
  }
  ASSERT_NE(w.CloseBox, nullptr);
  EXPECT_EQ((std::array<int32_t, 2>{w.CloseBox->Left, w.CloseBox->Top}), (std::array<int32_t, 2>{415, 5}));
  FreeGlobal(&Rov_God_Angel);
  ChineseType = 1;
  const G& traditional = OpenGod();
  for (const Row& r : rows(traditional)) EXPECT_EQ(r.button->PictureId, UiPicture(r.traditional)) << r.traditional;
}

TEST_F(GuardianGodWindow, TheCloseBoxClosesItWithoutARequest) {
  G& w = OpenGod();
  Press(&w, w.CloseBox);
  EXPECT_EQ(Rov_God_Angel, nullptr);
  EXPECT_FALSE(MenuHandler->ModalOn) << "the modal state released";
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(GuardianGodWindow, AnOfferingNeedsIncenseOrAnOfferingAndOpensItsList) {
  G& w = OpenGod();
  Press(&w, w.OfferButton);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"无物品可供奉"});
  EXPECT_EQ(Rov_God_Angel, &w) << "a refusal keeps the window";
  EXPECT_FALSE(Dru_Form->Shown);
  for (uint16_t item : {kIncense, kOffering}) {
    SCOPED_TRACE(item);
    Role->Bags[3] = {};
    Carry(item);
    G& again = OpenGod();
    Press(&again, again.OfferButton);
    EXPECT_EQ(Rov_God_Angel, nullptr);
    ASSERT_TRUE(Dru_Form->Shown);
    EXPECT_EQ(Dru_Form->Title, "供奉何物？");
    EXPECT_TRUE(TakeNotices().empty());
    EXPECT_TRUE(TakeRequests().empty()) << "the list sends the offering";
    Dru_Form->Close();
  }
}

TEST_F(GuardianGodWindow, FlowersNeedFewerThanNineOfferingsAndTheFlowers) {
  struct Case {
    uint8_t offerings;
    bool carried;
    const char* notice;
  };
  const Case cases[] = {{9, true, "已超过供奉次数"}, {200, true, "已超过供奉次数"}, {3, false, "无物品可供花"},
                        {8, true, nullptr}, {0, true, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.offerings});
    Role->Bags[3] = {};
    if (c.carried) Carry(kFlowers);
    God().Flowers = c.offerings;
    G& w = OpenGod();
    Press(&w, w.FlowerButton);
    if (c.notice) {
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice}) << "only that notice";
      EXPECT_EQ(Rov_God_Angel, &w);
      EXPECT_FALSE(Dru_Form->Shown);
      FreeGlobal(&Rov_God_Angel);
    } else {
      EXPECT_TRUE(TakeNotices().empty());
      EXPECT_EQ(Rov_God_Angel, nullptr);
      ASSERT_TRUE(Dru_Form->Shown);
      EXPECT_EQ(Dru_Form->Title, "确定供花？");
      ASSERT_EQ(Dru_Form->Lines.size(), 1u);
      EXPECT_EQ(Dru_Form->Lines[0].rfind("供花值:" + std::to_string(c.offerings) + "/9", 0), 0u);
      Dru_Form->Close();
    }
    EXPECT_TRUE(TakeRequests().empty());
  }
}

TEST_F(GuardianGodWindow, FollowIsRefusedWhileAGodFollows) {
  Own().Aura2 = 1;
  G& w = OpenGod();
  Press(&w, w.FollowButton);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"已有守护神跟随中"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Rov_God_Angel, &w);
  Own().Aura2 = 0;
  Press(&w, w.FollowButton);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 8F] + uint8 2")});
  EXPECT_EQ(Rov_God_Angel, nullptr);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(GuardianGodWindow, OnlyTheFollowingGodIsDismissed) {
  for (uint8_t following : {0, 1, 5}) {
    SCOPED_TRACE(int{following});
    Own().Aura2 = following;
    G& w = OpenGod();
    Press(&w, w.DismissButton);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"非跟随之守护神"});
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(Rov_God_Angel, &w);
  }
  Own().Aura2 = 3;
  Press(Rov_God_Angel, Rov_God_Angel->DismissButton);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 90] + uint8 2")});
  EXPECT_EQ(Rov_God_Angel, nullptr);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(GuardianGodWindow, APossessionNeedsDevotion80AndNoneRunning) {
  struct Case {
    uint8_t devotion;
    uint32_t possession;
    const char* notice;
    bool sent;
  };
  const Case cases[] = {{79, 0, "虔诚度不足，神力附体失败。", false}, {0, 0, "虔诚度不足，神力附体失败。", false},
                        {79, 9, "虔诚度不足，神力附体失败。", false}, {100, 1, nullptr, false},
                        {80, 0, nullptr, true}, {100, 0, nullptr, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.devotion});
    God().Devotion = c.devotion;
    God().Possession = c.possession;
    G& w = OpenGod();
    Press(&w, w.PossessButton);
    EXPECT_EQ(TakeNotices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
    EXPECT_EQ(TakeRequests(), c.sent ? std::vector<std::string>{Request("[31 91] + uint8 2")} : std::vector<std::string>{});
    EXPECT_EQ(Rov_God_Angel == nullptr, c.sent) << "the window closes only when it sends";
    FreeGlobal(&Rov_God_Angel);
  }
}

TEST_F(GuardianGodWindow, APossessionEndsOnlyForThePossessingGodWhileItRuns) {
  struct Case {
    uint8_t possessing;
    uint32_t possession;
    bool sent;
  };
  const Case cases[] = {{1, 7, false}, {0, 7, false}, {3, 0, false}, {3, 7, true}, {3, 0xFFFFFFFF, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.possessing) + " " + std::to_string(c.possession));
    Own().Aura3 = c.possessing;
    God().Possession = c.possession;
    G& w = OpenGod();
    Press(&w, w.EndPossessionButton);
    EXPECT_EQ(TakeRequests(), c.sent ? std::vector<std::string>{Request("[31 92]")} : std::vector<std::string>{});
    EXPECT_TRUE(TakeNotices().empty()) << "no notice either way";
    EXPECT_EQ(Rov_God_Angel == nullptr, c.sent);
    FreeGlobal(&Rov_God_Angel);
  }
}

TEST_F(GuardianGodWindow, WithoutASelectedGodTheButtonsDoNothing) {
  Carry(kIncense);
  Carry(kFlowers);
  for (uint8_t index : {0, 3, 200}) {
    SCOPED_TRACE(int{index});
    Session->CurrentGuardian = index;
    G& w = OpenGod();
    const std::vector<const Tqo_Button*> buttons = {w.OfferButton,   w.FlowerButton,  w.FollowButton,
                                                     w.DismissButton, w.PossessButton, w.EndPossessionButton};
    for (const Tqo_Button* b : buttons) Press(&w, b);
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_TRUE(TakeNotices().empty());
    EXPECT_FALSE(Dru_Form->Shown);
    EXPECT_EQ(Rov_God_Angel, &w);
    // The frame: the background, no record's texts or figure.
    EXPECT_EQ(PixelAt(G::kLeft + 240, G::kTop + 70), kGodBackColour);
    EXPECT_FALSE(Shown(483, 356, "经验值", 0xFFFF, 0, kShadowed));
    EXPECT_EQ(PixelAt(380, 240), kGodBackColour);
    FreeGlobal(&Rov_God_Angel);
  }
}

TEST(GuardianEffectValues, ShowTheEffectsOfThePoints) {
  struct Case {
    int32_t row, points;
    const char* shown;
  };
  const Case cases[] = {
      {1, 0, "0"},       {1, 10, "70"},     {2, 3, "33"},       {2, 69, "759"},    {3, 5, "2.0%"},
      {3, 0, "0%"},      {3, 1, "0.4%"},    {4, 25, "10.0%"},   {4, 0, "0%"},      {5, 7, "2.1%"},
      {5, 0, "0%"},      {6, 69, "20.7%"},  {6, 3, "0.9%"},     {0, 5, ""},        {7, 5, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GuardianEffectValueText(c.row, c.points), c.shown) << c.row << " " << c.points;
  const char* const names[] = {"增加物理攻击力", "增加物理防御力", "增加反击率", "增加爆击率", "提高合成率", "合成物品变２倍"};
  for (int32_t row = 1; row <= 6; ++row) EXPECT_STREQ(GuardianEffectName(row), names[row - 1]);
  EXPECT_STREQ(GuardianEffectName(0), "");
  EXPECT_STREQ(GuardianEffectName(7), "");
}

TEST_F(GuardianGodWindow, AFrameShowsTheRecord) {
  constexpr uint16_t kWhite = 0xFFFF, kRed = 0xF800, kOrange = 0xFE04;
  OpenGod();
  EXPECT_EQ(PixelAt(G::kLeft + 240, G::kTop + 70), kGodBackColour);
  EXPECT_TRUE(TextShown(483, 120, "效果", 0x07E0, 16, 4096));
  EXPECT_TRUE(TextShown(590, 120, "影响", 0x07E0, 16, 4096));
  const char* const values[] = {"70", "33", "2.0%", "0%", "2.1%", "20.7%"};
  for (int32_t row = 1; row <= 6; ++row) {
    SCOPED_TRACE(row);
    EXPECT_TRUE(Shown(483, 140 + 24 * row, GuardianEffectName(row), kWhite, kRed));
    EXPECT_TRUE(Shown(610, 140 + 24 * row, values[row - 1], kWhite, kRed));
  }
  EXPECT_TRUE(Shown(483, 356, "经验值", kWhite, 0, kShadowed));
  // The points button (from x 582) lies over the value's end.
  EXPECT_TRUE(Shown(535, 356, "40/100", kWhite, 0, kShadowed, 582));
  EXPECT_TRUE(Shown(483, 395, "虔诚度", kWhite, 0, kShadowed));
  EXPECT_TRUE(Shown(586, 395, "85/100", kWhite, 0, kShadowed));
  EXPECT_TRUE(Shown(306, 313, "哪  咤", kOrange, 0));
  EXPECT_TRUE(Shown(416, 313, "4", kOrange, 0));
  // The bar: 40 x 152 / 100 = 60 pixels, rows 330..334 (drawn at 330 and 332).
  for (int32_t y = 330; y <= 334; ++y) {
    EXPECT_EQ(PixelAt(485, y), kBarColour) << y;
    EXPECT_EQ(PixelAt(485 + 59, y), kBarColour) << y;
    EXPECT_NE(PixelAt(485 + 60, y), kBarColour) << y;
  }
  EXPECT_NE(PixelAt(485, 335), kBarColour);
  // "增加反击率" without points.
  God().Points[2] = 0;
  Frame();
  EXPECT_TRUE(Shown(610, 140 + 24 * 3, "0%", kWhite, kRed));
  EXPECT_FALSE(Shown(610, 140 + 24 * 3, "0.0%", kWhite, kRed));
  // Past the full scale the bar keeps its width of 152.
  God().Experience = 250;
  Frame();
  EXPECT_EQ(PixelAt(485 + 151, 331), kBarColour);
  EXPECT_NE(PixelAt(485 + 152, 331), kBarColour);
  God().Experience = 0;
  Frame();
  EXPECT_NE(PixelAt(485, 331), kBarColour) << "no bar without experience";
  EXPECT_TRUE(Shown(535, 356, "0/100", kWhite, 0, kShadowed));
}

TEST_F(GuardianGodWindow, TheFigureStepsEvery150Ms) {
  G& w = OpenGod();
  const uint8_t first = w.FigureFrame;
  // The block's foot point is the figure's point (380, 245).
  EXPECT_EQ(PixelAt(380, 240), FigureColour(first));
  Wait(150);
  Frame();
  EXPECT_EQ(w.FigureFrame, first) << "not before more than 150 ms";
  Wait(1);
  Frame();
  const uint8_t second = static_cast<uint8_t>((first + 1) % 7);
  EXPECT_EQ(w.FigureFrame, second);
  EXPECT_EQ(PixelAt(380, 240), FigureColour(second));
  for (int32_t i = 0; i < 7; ++i) {
    Wait(151);
    Frame();
  }
  EXPECT_EQ(w.FigureFrame, second) << "frames 0..6 round";
  w.FigureFrame = 6;
  Wait(151);
  Frame();
  EXPECT_EQ(w.FigureFrame, 0);
  // Kind 6 stands 30 pixels lower.
  God().Kind = 6;
  Frame();
  EXPECT_EQ(PixelAt(380, 270), FigureColour(0));
  EXPECT_EQ(PixelAt(380, 240), kGodBackColour);
  EXPECT_TRUE(Shown(306, 313, "土地公", 0xFE04, 0));
  // An unknown kind: no figure and no name.
  God().Kind = 9;
  Frame();
  EXPECT_EQ(PixelAt(380, 270), kGodBackColour);
}

// --- The point window ----------------------------------------------------------------------------------

class GuardianGodPointWindow : public GuardianGodWorld {
 protected:
  P& OpenPoints() {
    G& god = OpenGod();
    Press(&god, god.PointsButton);
    EXPECT_NE(Rov_God_Angel_Point, nullptr);
    return *Rov_God_Angel_Point;
  }
  void PressPlus(int32_t row, int32_t times = 1) {
    for (int32_t i = 0; i < times; ++i) {
      Press(Rov_God_Angel_Point, Rov_God_Angel_Point->PlusButtons[static_cast<size_t>(row - 1)]);
    }
  }
  void PressMinus(int32_t row, int32_t times = 1) {
    for (int32_t i = 0; i < times; ++i) {
      Press(Rov_God_Angel_Point, Rov_God_Angel_Point->MinusButtons[static_cast<size_t>(row - 1)]);
    }
  }
  void PressOk() {
    Press(Rov_God_Angel_Point, Rov_God_Angel_Point->OkButton);
  }
};

TEST_F(GuardianGodPointWindow, ThePointsButtonOpensThePointWindowInPlaceOfTheGodWindow) {
  P& p = OpenPoints();
  EXPECT_EQ(Rov_God_Angel, nullptr) << "the god window closes";
  EXPECT_TRUE(p.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &p);
  EXPECT_EQ(MenuHandler->FocusWidget, &p);
  EXPECT_EQ(p.Available, 12);
  EXPECT_EQ(p.Added, (std::array<int32_t, 6>{}));
  EXPECT_EQ((std::array<int32_t, 4>{p.Left, p.Top, p.Width, p.Height}), (std::array<int32_t, 4>{300, 60, 298, 354}));
  for (int32_t row = 1; row <= 6; ++row) {
    SCOPED_TRACE(row);
    const Tqo_Button* plus = p.PlusButtons[static_cast<size_t>(row - 1)];
    const Tqo_Button* minus = p.MinusButtons[static_cast<size_t>(row - 1)];
    ASSERT_NE(plus, nullptr);
    ASSERT_NE(minus, nullptr);
    EXPECT_EQ((std::array<int32_t, 5>{plus->Left, plus->Top, plus->Width, plus->Height, plus->Tag}),
              (std::array<int32_t, 5>{198, 74 + 24 * row, 11, 11, row}));
    EXPECT_EQ((std::array<int32_t, 5>{minus->Left, minus->Top, minus->Width, minus->Height, minus->Tag}),
              (std::array<int32_t, 5>{236, 74 + 24 * row, 11, 11, row}));
  }
  EXPECT_EQ((std::array<int32_t, 4>{p.OkButton->Left, p.OkButton->Top, p.OkButton->Width, p.OkButton->Height}),
            (std::array<int32_t, 4>{110, 277, 56, 30}));
  // The close box closes it without a request.
  Press(&p, p.CloseBox);
  EXPECT_EQ(Rov_God_Angel_Point, nullptr);
  EXPECT_FALSE(MenuHandler->ModalOn);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(GuardianGodPointWindow, PlusAndMinusMoveThePointsLeft) {
  P& p = OpenPoints();
  PressPlus(1, 3);
  PressPlus(4);
  EXPECT_EQ(p.Added, (std::array<int32_t, 6>{3, 0, 0, 1, 0, 0}));
  EXPECT_EQ(p.Available, 8);
  PressMinus(1);
  PressMinus(2);  // nothing added there
  EXPECT_EQ(p.Added, (std::array<int32_t, 6>{2, 0, 0, 1, 0, 0}));
  EXPECT_EQ(p.Available, 9);
  // With no point left a plus does nothing, without a notice.
  p.Available = 0;
  PressPlus(2);
  EXPECT_EQ(p.Added[1], 0);
  EXPECT_EQ(p.Available, 0);
  EXPECT_TRUE(TakeNotices().empty());
  // Rows outside 1..6 are ignored.
  p.Available = 5;
  p.Plus(0);
  p.Plus(7);
  p.Minus(0);
  p.Minus(7);
  EXPECT_EQ(p.Available, 5);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(GuardianGodPointWindow, ARowTakesPointsUpTo69) {
  God().Points = {68, 67, 69, 0, 100, 0};
  P& p = OpenPoints();
  PressPlus(1);
  EXPECT_EQ(p.Added[0], 1) << "68 takes one more";
  EXPECT_TRUE(TakeNotices().empty());
  PressPlus(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"已达投点上限.."});
  EXPECT_EQ(p.Added[0], 1);
  PressPlus(2, 2);
  EXPECT_TRUE(TakeNotices().empty());
  PressPlus(2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"已达投点上限.."});
  EXPECT_EQ(p.Added[1], 2);
  for (int32_t row : {3, 5}) {
    PressPlus(row);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"已达投点上限.."}) << row;
    EXPECT_EQ(p.Added[static_cast<size_t>(row - 1)], 0);
  }
  EXPECT_EQ(p.Available, 9);
  // The cap holds before the points left: a full row says so with none left.
  p.Available = 0;
  PressPlus(3);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"已达投点上限.."});
}

TEST_F(GuardianGodPointWindow, OkWithEveryAddedPointTakenBackClosesWithoutARequest) {
  P& p = OpenPoints();
  PressPlus(2, 2);
  PressMinus(2, 2);
  EXPECT_EQ(p.Available, 12);
  PressOk();
  EXPECT_EQ(Rov_God_Angel_Point, nullptr);
  EXPECT_FALSE(OKCancelForm->Visible) << "no question";
  EXPECT_FALSE(MenuHandler->ModalOn);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(GuardianGodPointWindow, CancellingTheConfirmationKeepsThePointWindowWithItsPoints) {
  P& p = OpenPoints();
  PressPlus(1);
  PressPlus(3, 2);
  PressOk();
  ASSERT_EQ(Rov_God_Angel_Point, &p);
  EXPECT_FALSE(p.Visible) << "hidden behind the question";
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "确定点数分配？");
  EXPECT_EQ(OKCancelForm->TextTag, std::string("\x02\x01\x00\x02\x00\x00\x00", 7)) << "the request as its tag";
  EXPECT_TRUE(TakeRequests().empty());
  MenuHandler->SetWindowVisible(OKCancelForm, false);
  OKCancelForm->Cancel();
  Frame();
  ASSERT_EQ(Rov_God_Angel_Point, &p);
  EXPECT_TRUE(p.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &p) << "modal again";
  EXPECT_EQ(p.Added, (std::array<int32_t, 6>{1, 0, 2, 0, 0, 0}));
  EXPECT_EQ(p.Available, 9);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(Shown(521, 140 + 24 * 3, "2", 0x0000, 0xFFFF));
}

TEST_F(GuardianGodPointWindow, TheConfirmedRequestCarriesTheIndexAndTheSixAddedCounts) {
  God().AvailablePoints = 30;
  P& p = OpenPoints();
  PressPlus(1, 2);
  PressPlus(3);
  PressPlus(5, 4);
  PressPlus(6);  // 69 already: refused
  TakeNotices();
  PressOk();
  ASSERT_TRUE(OKCancelForm->Visible);
  MenuHandler->SetWindowVisible(OKCancelForm, false);
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{Request(
                "[31 93] + uint8 2 + uint8 2 + uint8 0 + uint8 1 + uint8 0 + uint8 4 + uint8 0")});
  Frame();
  EXPECT_EQ(Rov_God_Angel_Point, nullptr);
  EXPECT_FALSE(MenuHandler->ModalOn);
  (void)p;
  // God 1 sends its own index.
  Session->CurrentGuardian = 1;
  Session->Guardians[1].AvailablePoints = 1;
  P& first = OpenPoints();
  PressPlus(2);
  EXPECT_EQ(first.Available, 0);
  PressOk();
  MenuHandler->SetWindowVisible(OKCancelForm, false);
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 93 01 00 01 00 00 00 00]")});
}

TEST_F(GuardianGodPointWindow, AFrameShowsTheRowsAndThePointsLeft) {
  constexpr uint16_t kWhite = 0xFFFF, kRed = 0xF800;
  P& p = OpenPoints();
  PressPlus(4, 3);
  Frame();
  // The background, its columns 150..248 again from x 200: the window is
  // filled to its right edge (the picture itself is 250 wide).
  EXPECT_EQ(PixelAt(P::kLeft + 10, P::kTop + 40), kPointLeftColour);
  EXPECT_EQ(PixelAt(P::kLeft + 270, P::kTop + 40), kPointRightColour);
  EXPECT_EQ(PixelAt(P::kLeft + 297, P::kTop + 40), kPointRightColour);
  EXPECT_NE(PixelAt(P::kLeft + 298, P::kTop + 40), kPointRightColour);
  // The bar (0, 0)-(200, 3) at (350, 308).
  EXPECT_EQ(PixelAt(350, 308), kBarColour);
  EXPECT_EQ(PixelAt(549, 310), kBarColour);
  EXPECT_NE(PixelAt(550, 309), kBarColour);
  EXPECT_NE(PixelAt(350, 311), kBarColour);
  EXPECT_TRUE(TextShown(350, 120, "效果", 0x07E0, 16, 4096));
  EXPECT_TRUE(TextShown(488, 120, "配点", 0x07E0, 16, 4096));
  const char* const points[] = {"10", "3", "5", "0", "7", "69"};
  const char* const added[] = {"0", "0", "0", "3", "0", "0"};
  for (int32_t row = 1; row <= 6; ++row) {
    SCOPED_TRACE(row);
    const int32_t y = 140 + 24 * row;
    EXPECT_TRUE(Shown(350, y, GuardianEffectName(row), kWhite, kRed));
    EXPECT_TRUE(Shown(480, y, points[row - 1], kWhite, kRed));
    EXPECT_TRUE(Shown(521, y, added[row - 1], 0x0000, kWhite));
  }
  EXPECT_TRUE(Shown(350, 318, "可分配点数", kWhite, 0, kShadowed));
  EXPECT_TRUE(Shown(520, 318, "9", kWhite, 0, kShadowed));
  // Plus and minus buttons and OK drawn over the background.
  EXPECT_EQ(PixelAt(P::kLeft + 236 + 5, P::kTop + 74 + 24 + 5), kMinusColour);
  EXPECT_EQ(PixelAt(P::kLeft + 110 + 5, P::kTop + 277 + 5), kOkColour);
  (void)p;
}

}  // namespace guardian_god_test

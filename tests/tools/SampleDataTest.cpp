// The sample data generator's folder starts the client: fonts, pictures,
// backgrounds and start-up tables are found where the client looks, and the
// client, typed at like a player, goes through the scripted accounts of the
// test server from the login into the world.
#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "media/DataFolders.h"
#include "media/SharedPictures.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_MrgFile.h"
#include "media/Tqo_PlainPic.h"
#include "net/WireTables.h"
#include "platform/Files.h"
#include "platform/TcpSocket.h"
#include "platform/headless/HeadlessHost.h"
#include "scene/TZil_EventPack.h"
#include "sea/model/TDru_AmmuFire.h"
#include "scene/TZil_objArray.h"
#include "session/TNoteLog.h"
#include "shell/ClientMain.h"
#include "shell/TApplication.h"
#include "shell/TForm1.h"
#include "shell/Tqo_DarkCodeForm.h"
#include "shell/Tqo_LoginForm.h"
#include "shell/Tqo_NewRoleForm.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/TestSupport.h"
#include "testkit/ChildVisitPictures.h"
#include "testkit/CoachSamples.h"
#include "testkit/AccountScript.h"
#include "testkit/FeatureListScript.h"
#include "testkit/MapSprites.h"
#include "testkit/PetTables.h"
#include "testkit/SampleData.h"
#include "testkit/SampleFonts.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "text/DGL_DirtyWord.h"
#include "text/GbBig5Order.h"
#include "text/StringTables.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/lifeskills/LBW_DelSKillForm.h"
#include "windows/rewards/LBW_LotteryHandle.h"
#include "windows/travel/TDru_Barbecue.h"
#include "windows/travel/TDru_CartTicket.h"
#include "windows/rewards/TN_ChangeGiftForm.h"
#include "windows/rewards/TN_ChangeWordForm.h"
#include "windows/rewards/TN_ChooseWordForm.h"
#include "world/travel/CartTickets.h"
#include "windows/sects/TDru_Simulate.h"
#include "windows/events/TFal_BallForm.h"
#include "windows/crafting/TFal_Inlay.h"
#include "windows/arts/TFal_LogoutStudy.h"
#include "windows/travel/TFal_MapForm.h"
#include "windows/crafting/TFal_NormalForm.h"
#include "windows/events/TFal_SelBallForm.h"
#include "windows/organisations/TRov_ExpelGang.h"
#include "windows/headquarters/TZil_ZoneStoreResForm.h"
#include "windows/arts/Tmek_LearnRestriction.h"
#include "windows/lifeskills/Tmek_PickSkillPtForm.h"
#include "windows/arts/Tmek_WuGonTrain.h"
#include "windows/arts/Tmek_WuGonTrainInfo.h"
#include "windows/headquarters/Trov_WeapPowerAdd.h"
#include "windows/rewards/TRD_Online_Laba.h"
#include "windows/rewards/TRov_HappyPoke.h"
#include "windows/rewards/TRov_Laba.h"
#include "windows/rewards/TRov_Laba_Select2.h"
#include "windows/rewards/TRov_Lotto2.h"
#include "windows/rewards/TRov_ShowBmp.h"
#include "windows/rewards/TZUB_KeyKing.h"
#include "windows/rewards/TZUB_Laba.h"
#include "windows/arts/TROV_EditLight.h"
#include "windows/controlbar/Tqo_BirdButton.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/chat/Tqo_NoteForm2.h"
#include "world/trade/ItemMallData.h"
// The item exchange's offers and the daily-login schedule.
#include "testkit/ExchangeScript.h"
#include "world/trade/ExchangeRecords.h"
#include "world/rewards/TDayLoginItemTBManager.h"
#include "world/items/ItemTable.h"
#include "world/npcs/NpcTable.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"

using platform::EventType;

namespace {

constexpr uint16_t kReturn = 13;
constexpr uint16_t kTab = 9;

// Every picture the login-stage and creation windows and the message box
// look up, in the simplified names the default character set uses.
const char* const kStagePictureNames[] = {
    "log010s", "log011s", "log012s", "log013s", "crt007",  "xchgpss", "pserrs",  "dpserrs", "psscopes",
    "dpsscops", "map006s", "map007", "map008",  "map009",  "home18",  "frm016s", "new001s", "new002s",
    "new003s", "new004s", "new005",  "new006",  "new007",  "new008",  "new009",  "new010",  "new011",
    "new012",  "hbd001",  "hgd005",  "add004",  "yes001"};

// One generated folder for every test: "share" (data) and "zedir" (the
// program's folder) under it.
class GeneratedFolder {
 public:
  GeneratedFolder() {
    const std::string command = std::string("\"") + QO_SAMPLEDATA_PATH + "\" \"" + dir_.File("share") + "\" \"" +
                                dir_.File("zedir") + "\" --simplified-only > /dev/null";
    ok_ = std::system(command.c_str()) == 0;
  }
  bool Ok() const { return ok_; }
  const testing_support::TempDir& Dir() const { return dir_; }

 private:
  testing_support::TempDir dir_;
  bool ok_ = false;
};

struct SampleDataClient : ::testing::Test {
  static void SetUpTestSuite() {
    if (platform::FileExists(testkit::kSampleSystemFont)) folder = std::make_unique<GeneratedFolder>();
  }
  static void TearDownTestSuite() { folder.reset(); }

  void SetUp() override {
    if (!folder) GTEST_SKIP() << testkit::kSampleSystemFont << " is not installed";
    ASSERT_TRUE(folder->Ok());
    // The current directory keeps the logs and settings of each test apart.
    cd = std::make_unique<testing_support::ScopedCurrentDir>(work.Path());
    exe = std::make_unique<testing_support::ScopedExecutableFolder>(folder->Dir().File("zedir"));
    testing_support::ResetHeadlessHost();
    // Each test is a fresh run of the program: no session values yet.
    MarkerRow = MarkerColumn = 0;
    SessionCheckByte = 0;
    port = server.Start();
    ASSERT_GT(port, 0);
    InitializeProgramUnits();
    CreateForm1();
    step = Form1->FormCreate({"-r", "QVOL", "-gwsip", "127.0.0.1", "-gwsport", std::to_string(port)});
    Application->ProcessMessages();
    started = true;
  }
  void TearDown() override {
    if (!started) return;
    Form1->FormDestroy();
    FinalizeProgramUnits();
  }

  void Step() {
    clock->Advance(20);
    Application->ProcessMessages();
    Application->RunTimer();
  }
  // Steps the client (the server answers in the same socket polls) until
  // `done` holds.
  bool StepUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 400 && !done(); ++i) {
      Step();
      platform::PollSockets(2);
    }
    return done();
  }
  void Push(EventType type, int x = 0, int y = 0) {
    platform::InputEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.button = platform::mbLeft;
    platform::headless().PushEvent(e);
  }
  // The pointer moves first and a frame is drawn, so the press finds the
  // widget under it, as with a player's mouse.
  void Click(int x, int y) {
    Push(EventType::MouseMove, x, y);
    Step();
    Push(EventType::MouseDown, x, y);
    Push(EventType::MouseUp, x, y);
    Step();
  }
  void Type(const std::string& text) {
    for (char c : text) platform::headless().PushChar(std::string(1, c));
    Step();
  }
  void Key(uint16_t key) {
    platform::headless().PushKey(key);
    Step();
  }
  // The message box's OK button lies at (64, 98) in the box at (300, 200).
  void CloseMessage() { Click(300 + 64 + 24, 200 + 98 + 10); }
  void ToLoginStage() {
    Step();
    Key(kReturn);  // any key leaves the news picture
    ASSERT_EQ(StageCtrl->CurrentStage, Tqo_StageCtrl::kLoginStage);
  }
  void LogIn(const std::string& account, const std::string& password) {
    // The account editor lies at (274, 92) in the window at (105, 170).
    Click(105 + 274 + 10, 170 + 92 + 10);
    Type(account);
    Key(kTab);
    Type(password);
    Key(kReturn);
  }

  std::string Trace() const {
    std::string t;
    for (const auto& r : server.Requests) t += testing_support::ToHex(r.request.substr(0, 24)) + "\n";
    for (const auto& f : server.Faults) t += "fault: " + f + "\n";
    return t + "stage " + std::to_string(StageCtrl->CurrentStage);
  }

  static std::unique_ptr<GeneratedFolder> folder;
  testing_support::TempDir work;
  std::unique_ptr<testing_support::ScopedCurrentDir> cd;
  std::unique_ptr<testing_support::ScopedExecutableFolder> exe;
  testing_support::ScopedFakeClock clock;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};
  int port = 0;
  bool started = false;
  StartupStep step;
};

std::unique_ptr<GeneratedFolder> SampleDataClient::folder;

int GlyphDots(const char* gb) {
  const uint16_t big5 = GbPairToBig5(static_cast<uint8_t>(gb[0]), static_cast<uint8_t>(gb[1]));
  const int glyph = Tqo_Chinese::BIG5ToGlyphIndex(static_cast<uint8_t>(big5 >> 8), static_cast<uint8_t>(big5));
  uint8_t bits[72] = {};
  Tqo_Chinese::GetGlyphBits(bits, 3, Tqo_Chinese::GlyphPosition(3, glyph));
  int dots = 0;
  for (uint8_t b : bits) dots += std::popcount(b);
  return dots;
}

std::string ErrorLogText(const std::string& folder) {
  std::string all;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder + "/log")) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.find("rror") != std::string::npos) {
      std::string text;
      platform::ReadWholeFile(entry.path().string(), text);
      all += text;
    }
  }
  return all;
}

}  // namespace

TEST_F(SampleDataClient, StartUpFindsEveryFileItNeeds) {
  ASSERT_FALSE(step.stop);
  EXPECT_EQ(DataFolder(), folder->Dir().File("share") + "/");
  // Fonts, font-order tables, tables and archives were all found: start-up
  // logged no fault.
  EXPECT_EQ(ErrorLogText(work.Path()), "");
  EXPECT_GT(GlyphDots("账"), 30);
  EXPECT_GT(GlyphDots("号"), 20);
  EXPECT_NE(ItemIndexOf(1001), 0);
  EXPECT_NE(NpcIndexOf(12), 0);
  // The arrival maps' NPCs: their kinds, figures and placements.
  for (uint16_t kind : {uint16_t{20002}, uint16_t{20003}, uint16_t{41264}, uint16_t{20004}, uint16_t{20005}, testkit::kTeacherKind})
    EXPECT_NE(NpcIndexOf(kind), 0) << kind;
  {
    // The rules guide's five pages.
    std::string path, bytes;
    ASSERT_EQ(ReadDataFile("dat\\Simulate.dat", path, bytes), platform::FoundFile::Read);
    EXPECT_EQ(TDru_Simulate::ReadPages(bytes).size(), 5u);
  }
  {
    CreateGlobal(StageLifetime(), Zil_Event, "Zil_Event");
    CreateGlobal(StageLifetime(), Zil_objArray, "Zil_objArray");
    TZil_EventPack& pack = *Zil_Event;
    for (uint16_t map : {1000, 1001, 1303}) {
      Zil_objArray->LoadMapObjects(map);
      // The smith, the guard, the flower girl, the shopkeeper, the pet keeper
      // and the teacher; on map 1000 also the headquarters guard, the
      // summit guard, the jail warden, the mercenary merchant, the
      // appearance NPC, the tournament herald, the escort agency's keeper,
      // the post office's master, the amusement host, the lottery seller,
      // the skills master, the ticket clerk, the timetable keeper, the
      // tournament clerk, the role-play host, the event NPC and the
      // materials merchant.
      ASSERT_EQ(pack.NpcCount, map == 1000 ? 23 : 6) << map;
      EXPECT_EQ(pack.NpcDirectory[1].WanderMode, 1);
      EXPECT_EQ(pack.EventText(pack.NpcDirectory[0].NpcValues[0]), "打铁咯！上好的刀剑！");
    }
    FreeGlobal(&Zil_objArray);
    FreeGlobal(&Zil_Event);
    Tqo_MrgFile figures("rol\\figure.mrg");
    for (int32_t look : testkit::kSampleNpcLooks) EXPECT_GE(figures.IndexOf("f" + std::to_string(look) + "_2"), 0);
    for (int32_t look = testkit::kFirstPetLook; look <= testkit::kLastPetLook; ++look)
      EXPECT_GE(figures.IndexOf("f" + std::to_string(look) + "_2"), 0) << look;
    // The guardian gods' figures, walking beside their character and
    // standing in the god window.
    for (int32_t kind = 1; kind <= 6; ++kind)
      for (const char* action : {"_1", "_2"})
        EXPECT_GE(figures.IndexOf("f" + std::to_string(GuardianGodFigure(kind)) + action), 0) << kind << action;
    // The light preview's targets.
    EXPECT_GE(figures.IndexOf("f" + std::to_string(TROV_EditLight::kTargetLook) + "_2"), 0);
    // The children of the nursery's visit window, walking and standing.
    for (int32_t look = testkit::kFirstChildLook; look <= testkit::kLastChildLook; ++look)
      for (const char* action : {"_1", "_2"})
        EXPECT_GE(figures.IndexOf("f" + std::to_string(look) + action), 0) << look << action;
  }
  // The pet windows' items and pictures.
  for (uint16_t item : {52001, 52019, 54001, 54017}) EXPECT_NE(ItemIndexOf(item), 0) << item;
  EXPECT_EQ(ItemRecord(52011).Price(), testkit::PetDemoPrice(52011));
  // The items the scripted feature lists name.
  for (uint16_t item : testkit::FeatureListDemoItems()) EXPECT_NE(ItemIndexOf(item), 0) << item;
  ASSERT_NE(DirtyWords, nullptr);
  EXPECT_TRUE(DirtyWords->HasDirtyWord(std::string("大") + testkit::kSampleBadWord));
  // The string tables, with the game's given entries at their places.
  EXPECT_EQ(SceneName(0), "高昌");
  EXPECT_EQ(SceneName(kSceneNameCount - 1), "五毒城寨");
  EXPECT_EQ(SceneName(kSceneNameCount), "");
  EXPECT_EQ(RegionName(3), "绝情谷");
  EXPECT_EQ(PlaceLabelName(1), "扬州码头");
  EXPECT_FALSE(RovNpcMartial(kRovNpcMartialCount - 1).Name.empty());
  // The four glow pairs the lanterns' and pets' halos draw are in memory.
  for (int kind = 1; kind <= 4; ++kind)
    for (int frame = 0; frame < 2; ++frame) {
      ASSERT_NE(LightMask(kind, frame), nullptr) << kind;
      EXPECT_GT(LightMask(kind, frame)->Width(), 0) << kind << " " << frame;
    }

  ASSERT_NE(CachePicDB, nullptr);
  Tqo_MrgFile menu("pic\\menu.mrg");
  for (const char* name : kStagePictureNames) {
    EXPECT_GE(CachePicDB->FindPicture(name), 0) << name;
    const std::unique_ptr<Tqo_PlainPic> picture = LoadUiPicture(menu, menu.IndexOf(name));
    ASSERT_NE(picture, nullptr) << name;
    EXPECT_GT(picture->Width(), 0) << name;
  }
  for (const char* name : {"maze", "amuse21", "cwugon1", "cwugon2", "lote06"})  // the feature lists' backgrounds
    EXPECT_GE(CachePicDB->FindPicture(name), 0) << name;
  for (const char* name : {"clrball3", "clrball4", "lote02", "map011", "map012", "cls002"})  // the visit window's
    EXPECT_GE(CachePicDB->FindPicture(name), 0) << name;
  // The quiz windows' pictures.
  for (const char* name : {"ash006", "ash009", "ash010", "Buy002", "Buy003", "ash002", "clrball3", "ash007", "ash008",
                           "lottery2", "lottery3", "Life05", "famark24", "new011"})
    EXPECT_GE(CachePicDB->FindPicture(name), 0) << name;
  for (const char* name : {"pad001", "pad006s", "pad017", "pad021", "pet003", "ash002", "alf001", "map012", "pad012", "pad016", "pad23"})
    EXPECT_GE(CachePicDB->FindPicture(name), 0) << name;
  // The self-made art wizard's pictures.
  for (const char* name : {"cwugon1", "cwugon2", "cwugon3", "cwugon6", "cwugon11", "cwugon12", "cwugon16", "cwugon21",
                           "cwugon25", "cwugon26"})
    EXPECT_GE(CachePicDB->FindPicture(name), 0) << name;
  // The headquarters menu's and the necklace upgrade window's pictures.
  for (const char* name : {"ash002", "cls002", "psn001", "famark24", "advskl01"})
    EXPECT_GE(CachePicDB->FindPicture(name), 0) << name;
  // The child functions menu's pictures.
  for (const char* name : {"lote04", "Life01", "Child01", "cls002"}) EXPECT_GE(CachePicDB->FindPicture(name), 0) << name;
  // The item mall: its pictures and its bulletins.
  for (const auto& [name, width, height] :
       {std::tuple{"GenF001", 800, 600}, std::tuple{"GenF002", 340, 380}, std::tuple{"GenF003", 110, 50},
        std::tuple{"GenSman", 80, 160}, std::tuple{"GenF004", 331, 43}, std::tuple{"GenB001", 330, 30},
        std::tuple{"GenB002", 330, 30}, std::tuple{"GenB003", 270, 30}, std::tuple{"GenB007", 270, 30},
        std::tuple{"GenB008", 144, 20}, std::tuple{"GenB009U", 60, 18}, std::tuple{"GenB009D", 60, 18},
        std::tuple{"GenB010L", 48, 20}, std::tuple{"GenB010R", 48, 20}}) {
    const std::unique_ptr<Tqo_PlainPic> picture = LoadUiPicture(menu, menu.IndexOf(name));
    ASSERT_NE(picture, nullptr) << name;
    EXPECT_EQ(picture->Width(), width) << name;
    EXPECT_EQ(picture->Height(), height) << name;
  }
  EXPECT_GE(CachePicDB->FindPicture("Scr003"), 0);
  ASSERT_TRUE(LoadMallBulletins(ProgramPath("dat\\GenBulletin.dat")));
  ASSERT_EQ(MallBulletins.size(), 3u);
  EXPECT_EQ(MallBulletins[0].Title, "商城开张");
  MallBulletins.clear();
  // The card market, item exchange and daily-login windows: their pictures,
  // the exchange's offers in two tabs and the schedule of every day.
  for (const auto& [name, width, height] :
       {std::tuple{"cser_1", 500, 450}, std::tuple{"cser_2", 15, 27}, std::tuple{"cser_3", 452, 399}}) {
    const std::unique_ptr<Tqo_PlainPic> picture = LoadUiPicture(menu, menu.IndexOf(name));
    ASSERT_NE(picture, nullptr) << name;
    EXPECT_EQ(picture->Width(), width) << name;
    EXPECT_EQ(picture->Height(), height) << name;
  }
  for (const char* name : {"Life07", "yes001", "scr007", "scr008"}) EXPECT_GE(CachePicDB->FindPicture(name), 0) << name;
  {
    const std::vector<ExchangeRecord> offers = LoadExchangeRecords(ProgramPath("dat\\Exchange.dat"));
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[0].Id, testkit::ExchangeScript::kMetOffer);
    EXPECT_EQ(offers[0].Tab, 1);
    EXPECT_EQ(offers[1].Tab, 1);
    EXPECT_EQ(offers[2].Tab, 2);
    EXPECT_EQ(offers[0].Needs[0].Item, testkit::ExchangeScript::kCloth);
    EXPECT_EQ(offers[0].Points, 0u);
    ASSERT_NE(DayLoginItemTBManager, nullptr);
    EXPECT_EQ(DayLoginItemTBManager->Count(), testkit::ExchangeScript::kScheduleDays);
    for (int32_t day = 1; day <= testkit::ExchangeScript::kScheduleDays; ++day)
      EXPECT_NE(DayLoginItemTBManager->FindByKey(day), nullptr) << day;
  }
  // The social and crafting windows: backgrounds of their windows' sizes,
  // both names of a pair, buttons of three frames.
  for (const char* name : {"lvr001s", "lvr001", "lvr007", "tnd001s", "tnd001s1", "tnd005", "clr001", "gstove",
                           "gstove4s", "life05", "MDan1", "market02", "market03", "itmcell", "Beatify", "org001s",
                           "org004", "org013s", "org016", "org017s", "org018", "add025s", "org031", "org033"})
    EXPECT_GE(CachePicDB->FindPicture(name), 0) << name;
  for (const auto& [name, width, height] : {std::tuple{"lvr001s", 613, 237}, std::tuple{"org017", 610, 450},
                                            std::tuple{"org031", 469, 370}, std::tuple{"lvr002s", 270, 25},
                                            std::tuple{"org005", 444, 28}}) {
    const std::unique_ptr<Tqo_PlainPic> picture = LoadUiPicture(menu, menu.IndexOf(name));
    ASSERT_NE(picture, nullptr) << name;
    EXPECT_EQ(picture->Width(), width) << name;
    EXPECT_EQ(picture->Height(), height) << name;
  }
  // The child management window's pictures: the demo children's portraits
  // and the list kinds' strip and check box.
  for (const char* name : {"hbd103", "hgd103", "Life01", "Skl007", "home15", "inf007", "lote04"})
    EXPECT_GE(CachePicDB->FindPicture(name), 0) << name;
  // The wedding windows: both names of a pair, the cards and calendar of
  // their windows' sizes, the shared buttons of three frames.
  for (const char* name : {"mag008", "mag002s", "mag002", "mag001s", "mag001", "mag011s", "mag011", "Buy002", "Buy003"})
    EXPECT_GE(CachePicDB->FindPicture(name), 0) << name;
  for (const auto& [name, width, height] : {std::tuple{"mag008", 352, 255}, std::tuple{"mag002s", 739, 370},
                                            std::tuple{"mag001", 567, 448}, std::tuple{"mag011s", 504, 261},
                                            std::tuple{"Buy003", 168, 30}}) {
    const std::unique_ptr<Tqo_PlainPic> picture = LoadUiPicture(menu, menu.IndexOf(name));
    ASSERT_NE(picture, nullptr) << name;
    EXPECT_EQ(picture->Width(), width) << name;
    EXPECT_EQ(picture->Height(), height) << name;
  }
  // The guardian-god windows: both character sets' buttons; the point
  // window's background reaches the last column its second draw takes.
  for (const char* name : {"m9_005", "m9_006", "m9_007", "m9_008", "m9_009", "m9_010", "m9_011", "m9_012", "m9_013",
                           "m9_014", "m9_015", "m9_022", "Life07"})
    EXPECT_GE(CachePicDB->FindPicture(name), 0) << name;
  const std::unique_ptr<Tqo_PlainPic> godWindow = LoadUiPicture(menu, menu.IndexOf("m9_005"));
  ASSERT_NE(godWindow, nullptr);
  EXPECT_EQ(godWindow->Width(), 445);
  EXPECT_EQ(godWindow->Height(), 410);
  const std::unique_ptr<Tqo_PlainPic> pointWindow = LoadUiPicture(menu, menu.IndexOf("m9_022"));
  ASSERT_NE(pointWindow, nullptr);
  EXPECT_GE(pointWindow->Width(), 249);
  EXPECT_EQ(pointWindow->Height(), 354);
  const std::unique_ptr<Tqo_PlainPic> login = LoadUiPicture(menu, menu.IndexOf("log010s"));
  EXPECT_EQ(login->Width(), 591);
  EXPECT_EQ(login->Height(), 284);

  // The news picture, then the login stage's background and window.
  Step();
  ASSERT_EQ(StageCtrl->CurrentStage, Tqo_StageCtrl::kNewsStage);
  ASSERT_NE(StageCtrl->Background, nullptr);
  EXPECT_EQ(StageCtrl->Background->Width(), 800);
  Key(kReturn);
  ASSERT_EQ(StageCtrl->CurrentStage, Tqo_StageCtrl::kLoginStage);
  ASSERT_NE(StageCtrl->Background, nullptr);
  EXPECT_EQ(StageCtrl->Background->Height(), 600);
  ASSERT_NE(LoginForm, nullptr);
  EXPECT_TRUE(LoginForm->Visible);
  EXPECT_EQ(ErrorLogText(work.Path()), "");
}

TEST_F(SampleDataClient, TheRewardGamesFindEveryPictureTheyLoad) {
  ASSERT_FALSE(step.stop);
  ASSERT_NE(CachePicDB, nullptr);
  // The windows made as the game makes them look their pictures up; each
  // must be found (no role yet: the slot machine's cells are empty).
  const auto found = [](int32_t id) { return id >= 0; };
  {
    TRov_Laba machine;
    EXPECT_TRUE(found(machine.BackgroundPicture) && found(machine.FramePicture) && found(machine.DoublePicture) &&
                found(machine.OverlayPicture));
    for (int32_t strip : machine.StripPictures) EXPECT_TRUE(found(strip));
    for (int32_t cell = 1; cell <= TRov_Laba::kCells; ++cell) EXPECT_TRUE(found(machine.CellPictures[static_cast<size_t>(cell)])) << cell;
    ASSERT_NE(machine.StartButton, nullptr);
    EXPECT_TRUE(found(machine.StartButton->PictureId));
  }
  {
    // Every prize the groups offer, and the fixed ones, has its cell picture.
    TRov_Laba_Select2 groups;
    ASSERT_EQ(groups.Groups.size(), 3u);
    std::vector<int32_t> prizes{0, 1, 2, 3, 4};
    for (const auto& group : groups.Groups) prizes.insert(prizes.end(), group.Layout.Ids.begin(), group.Layout.Ids.end());
    for (int32_t prize : prizes) EXPECT_GE(CachePicDB->FindPicture(TRov_Laba::CellPictureName(prize)), 0) << prize;
    EXPECT_TRUE(found(groups.BackgroundPicture) && found(groups.TrackPicture));
    TRov_Lotto2 lotto;
    EXPECT_TRUE(found(lotto.BackgroundPicture) && found(lotto.TrackPicture));
  }
  {
    TZUB_Laba boxes;
    EXPECT_TRUE(found(boxes.BackgroundPicture) && found(boxes.BoxItemBackgroundPicture) && found(boxes.OverlayPicture) &&
                found(boxes.FramePicture));
    for (int32_t b = 1; b <= TZUB_Laba::kFlagCount; ++b) EXPECT_TRUE(found(boxes.ButtonPictures[static_cast<size_t>(b)])) << b;
    TRD_Online_Laba online;
    EXPECT_TRUE(found(online.BackgroundPicture) && found(online.FramePicture) && found(online.ButtonPicture) &&
                found(online.CollectPicture));
    ASSERT_NE(online.StartButton, nullptr);
    EXPECT_TRUE(found(online.StartButton->PictureId));
    TRov_HappyPoke poke;
    EXPECT_TRUE(found(poke.PictureId));
    EXPECT_TRUE(found(UiPicture(poke.TitlePicture)) && found(UiPicture(poke.PokedPicture)));
    TZUB_KeyKing ranking;
    EXPECT_TRUE(found(ranking.BackgroundPicture) && found(ranking.InnerPicture));
    ASSERT_NE(ranking.Thumb, nullptr);
    EXPECT_TRUE(found(ranking.Thumb->PictureId));
    TRov_ShowBmp opening;
    for (const std::string& name : {opening.ClosedPicture, opening.OpenedPicture, opening.FramesPicture})
      EXPECT_GE(CachePicDB->FindPicture(name), 0) << name;
  }
  // The other character set's names, and the sizes the windows cut and
  // hit-test.
  for (const char* name : {"m10_003", "m10_004", "m10_005", "m10_006", "m10_007", "m10_008", "HaPoke2", "HaPoke6"})
    EXPECT_GE(CachePicDB->FindPicture(name), 0) << name;
  Tqo_MrgFile menu("pic\\menu.mrg");
  for (const auto& [name, width, height] :
       {std::tuple{"LabaForm", 522, 480}, std::tuple{"LabaB1", 184, 41}, std::tuple{"LabaB3", 184, 41},
        std::tuple{"LabaB4", 120, 40}, std::tuple{"m10_001", 720, 600}, std::tuple{"m10_002", 720, 600},
        std::tuple{"m10_015", 120, 120}, std::tuple{"m10_009", 216, 34}, std::tuple{"m10_016", 332, 139},
        std::tuple{"trbox03", 313, 264}, std::tuple{"trbox04", 72, 24}, std::tuple{"trbox07", 140, 30},
        std::tuple{"HaPoke1", 680, 520}, std::tuple{"HaPoke2s", 560, 50}, std::tuple{"cser_1", 500, 450},
        std::tuple{"cser_2", 15, 27}}) {
    const std::unique_ptr<Tqo_PlainPic> picture = LoadUiPicture(menu, menu.IndexOf(name));
    ASSERT_NE(picture, nullptr) << name;
    EXPECT_EQ(picture->Width(), width) << name;
    EXPECT_EQ(picture->Height(), height) << name;
  }
  EXPECT_EQ(ErrorLogText(work.Path()), "");
}

TEST_F(SampleDataClient, TheSmallServiceWindowsFindEveryPictureTheyLoad) {
  ASSERT_FALSE(step.stop);
  ASSERT_NE(CachePicDB, nullptr);
  // The windows made as the game makes them, with the pictures they look up
  // later (the drawn animal, the areas of the small map) asked too; none
  // may be missing from the sample archive.
  CachePicDB->ClearUnfoundNames();
  {
    LBW_DelSKillForm removal;
    Tmek_PickSkillPtForm levels;
    TFal_LogoutStudy study;
    TRov_ExpelGang expel;
    LBW_LotteryHandle lottery;
    TFal_SelBallForm zodiac;
    TFal_BallForm band;
    for (int32_t animal = 1; animal <= TFal_SelBallForm::kAnimals; ++animal) {
      band.Animal = animal;
      band.Reveal();
      EXPECT_GE(band.AnimalPicture, 0) << animal;
      EXPECT_GE(band.BallPicture, 0) << animal;
    }
    TFal_MapForm map;
    std::vector<int32_t> areas;
    for (int32_t place : {1301, 2801, 3301, 8101}) {
      const TFal_MapForm::TPlace at = map.PlaceOnArea(1, place, 10, 10);
      areas.push_back(at.Area);
      EXPECT_GE(map.AreaPicture, 0) << place;
    }
    EXPECT_EQ(areas, (std::vector<int32_t>{1, 2, 3, 4}));
    for (int32_t kind : {TFal_NormalForm::kNote, TFal_NormalForm::kQuestion, TFal_NormalForm::kItemGroup,
                         TFal_NormalForm::kPill, TFal_NormalForm::kPillDetails})
      TFal_NormalForm form(kind);
    for (int32_t kind : {TFal_Inlay::kAttributeInlay, TFal_Inlay::kDiligence, TFal_Inlay::kWeaponInlay,
                         TFal_Inlay::kStoneStrengthen})
      TFal_Inlay inlay(kind);
    TZil_ZoneStoreResForm store;
    Trov_WeapPowerAdd weapon;
    Tmek_WuGonTrain teaching;
    Tmek_WuGonTrainInfo offer;
    Tmek_LearnRestriction conditions;
  }
  // Every form asks for its border set ("brd..."), which no window of these
  // draws; the sample archive has none.
  std::vector<std::string> unfound;
  for (const std::string& name : CachePicDB->UnfoundNames())
    if (name.rfind("brd", 0) != 0) unfound.push_back(name);
  EXPECT_EQ(unfound, std::vector<std::string>{});
  // The sizes the windows cut and hit-test.
  Tqo_MrgFile menu("pic\\menu.mrg");
  for (const auto& [name, width, height] :
       {std::tuple{"skl001s", 400, 345}, std::tuple{"skl002s", 192, 24}, std::tuple{"Skl004s", 144, 20},
        std::tuple{"bok003", 48, 20}, std::tuple{"flw001", 200, 100}, std::tuple{"Band", 800, 101},
        std::tuple{"SMap001", 800, 600}, std::tuple{"SMap002", 1374, 600}, std::tuple{"SMap004", 1100, 650},
        std::tuple{"Btn201", 252, 32}, std::tuple{"Suit002", 40, 20}, std::tuple{"Suit001", 402, 500},
        std::tuple{"Back002", 450, 300}, std::tuple{"teach01", 750, 408}, std::tuple{"teach08", 240, 24},
        std::tuple{"seaf19", 130, 26}}) {
    const std::unique_ptr<Tqo_PlainPic> picture = LoadUiPicture(menu, menu.IndexOf(name));
    ASSERT_NE(picture, nullptr) << name;
    EXPECT_EQ(picture->Width(), width) << name;
    EXPECT_EQ(picture->Height(), height) << name;
  }
  EXPECT_EQ(ErrorLogText(work.Path()), "");
}

TEST_F(SampleDataClient, TheRoastingWindowFindsEveryPictureItLoads) {
  ASSERT_FALSE(step.stop);
  ASSERT_NE(CachePicDB, nullptr);
  CachePicDB->ClearUnfoundNames();
  { TDru_Barbecue roasting; }
  std::vector<std::string> unfound;
  for (const std::string& name : CachePicDB->UnfoundNames())
    if (name.rfind("brd", 0) != 0) unfound.push_back(name);
  EXPECT_EQ(unfound, std::vector<std::string>{});
  // The window cuts the grid's backdrop out of "merc08" and lays the grill
  // places' frames 44 pixels square.
  Tqo_MrgFile menu("pic\\menu.mrg");
  for (const auto& [name, width, height] : {std::tuple{"merc02", 599, 422}, std::tuple{"merc08", 400, 232},
                                            std::tuple{"itmcell", 44, 44}}) {
    const std::unique_ptr<Tqo_PlainPic> picture = LoadUiPicture(menu, menu.IndexOf(name));
    ASSERT_NE(picture, nullptr) << name;
    EXPECT_EQ(picture->Width(), width) << name;
    EXPECT_EQ(picture->Height(), height) << name;
  }
  EXPECT_EQ(ErrorLogText(work.Path()), "");
}

TEST_F(SampleDataClient, TheLotteryLetterWindowsFindEveryPictureTheyLoad) {
  ASSERT_FALSE(step.stop);
  ASSERT_NE(CachePicDB, nullptr);
  CachePicDB->ClearUnfoundNames();
  {
    TN_ChangeGiftForm exchange;
    TN_ChooseWordForm chooser;
    TN_ChangeWordForm trade;
  }
  std::vector<std::string> unfound;
  for (const std::string& name : CachePicDB->UnfoundNames())
    if (name.rfind("brd", 0) != 0) unfound.push_back(name);
  EXPECT_EQ(unfound, std::vector<std::string>{});
  // The confirm and trade pictures are strips of two 70 x 30 frames.
  Tqo_MrgFile menu("pic\\menu.mrg");
  for (const auto& [name, width, height] : {std::tuple{"lottery1", 450, 468}, std::tuple{"clrball7", 140, 30},
                                            std::tuple{"clrball2", 140, 30}, std::tuple{"clrball5", 177, 24}}) {
    const std::unique_ptr<Tqo_PlainPic> picture = LoadUiPicture(menu, menu.IndexOf(name));
    ASSERT_NE(picture, nullptr) << name;
    EXPECT_EQ(picture->Width(), width) << name;
    EXPECT_EQ(picture->Height(), height) << name;
  }
  EXPECT_EQ(ErrorLogText(work.Path()), "");
}

TEST_F(SampleDataClient, TheCoachTicketWindowFindsEveryPictureAndTicketItNeeds) {
  ASSERT_FALSE(step.stop);
  ASSERT_NE(CachePicDB, nullptr);
  CachePicDB->ClearUnfoundNames();
  { TDru_CartTicket ticket; }
  // The border set every window looks up is drawn by none of these.
  std::vector<std::string> unfound;
  for (const std::string& name : CachePicDB->UnfoundNames())
    if (name.rfind("brd", 0) != 0) unfound.push_back(name);
  EXPECT_EQ(unfound, std::vector<std::string>{});
  Tqo_MrgFile menu("pic\\menu.mrg");
  for (const auto& [name, width, height] : {std::tuple{"ctg001s", 738, 351}, std::tuple{"Ctg002", 129, 151},
                                            std::tuple{"Ctg003", 75, 25}, std::tuple{"Ctg004", 291, 30}}) {
    const std::unique_ptr<Tqo_PlainPic> picture = LoadUiPicture(menu, menu.IndexOf(name));
    ASSERT_NE(picture, nullptr) << name;
    EXPECT_EQ(picture->Width(), width) << name;
    EXPECT_EQ(picture->Height(), height) << name;
  }
  // The six tickets priced per stop and the five passes, all in bag 3.
  for (int32_t line = 1; line <= 6; ++line) {
    EXPECT_EQ(TicketPricePerStop(line), line <= 4 ? testkit::kCoachTicketPrice : testkit::kBoatTicketPrice) << line;
    EXPECT_EQ(ItemRecord(CartTicketItem(line)).Kind(), testkit::kCoachTicketKind) << line;
  }
  for (uint16_t pass = kFirstCartPass; pass <= kLastCartPass; ++pass) EXPECT_NE(ItemIndexOf(pass), 0) << pass;
  EXPECT_EQ(ErrorLogText(work.Path()), "");
}

TEST_F(SampleDataClient, TheWorldObjectGroupsFindEveryPictureInTheSizesTheyAreCut) {
  ASSERT_FALSE(step.stop);
  TDru_ItemNpcManager table;
  for (uint8_t group : {TDru_ItemNpcManager::kCampFireGroup, TDru_ItemNpcManager::kWishTreeGroup,
                        TDru_ItemNpcManager::kSandcastleGroup, TDru_ItemNpcManager::kResourceNodeGroup,
                        TDru_ItemNpcManager::kStallGroup}) {
    table.LoadPictureGroup(group);
    EXPECT_TRUE(table.GroupLoaded(group)) << int{group};
  }
  // Every slot of every group holds a picture; the strips hold whole frames.
  struct TSlot {
    std::string name;
    const TDru_ItemNpcManager::TPicture* slot;
    int width, height;  // 0: any size
  };
  std::vector<TSlot> slots;
  for (size_t i = 0; i < table.firePictures.size(); ++i)
    slots.push_back({"fire " + std::to_string(i), &table.firePictures[i], 4 * 96, i == 0 ? 96 : 48});
  for (size_t i = 0; i < table.grillPictures.size(); ++i)
    slots.push_back({"grill " + std::to_string(i), &table.grillPictures[i], 6 * 144, 144});
  slots.push_back({"tree", &table.treePicture, 0, 0});
  for (size_t i = 0; i < table.snowmanPictures.size(); ++i)
    slots.push_back({"snowman " + std::to_string(i), &table.snowmanPictures[i], 0, 0});
  for (size_t i = 0; i < table.lightPictures.size(); ++i)
    slots.push_back({"light " + std::to_string(i), &table.lightPictures[i], 0, 0});
  for (size_t d = 0; d < table.sandcastlePictures.size(); ++d)
    for (size_t i = 0; i < table.sandcastlePictures[d].size(); ++i)
      slots.push_back({"castle " + std::to_string(d) + std::to_string(i), &table.sandcastlePictures[d][i], 0, 0});
  slots.push_back({"castle base", &table.sandcastleBase, 0, 0});
  for (size_t i = 0; i < table.sandcastleEffects.size(); ++i)
    slots.push_back({"effect " + std::to_string(i), &table.sandcastleEffects[i], 13 * 150, 150});
  for (size_t i = 0; i < table.orePictures.size(); ++i)
    slots.push_back({"ore " + std::to_string(i), &table.orePictures[i], 96, 5 * 48});
  for (size_t i = 0; i < table.woodPictures.size(); ++i)
    slots.push_back({"wood " + std::to_string(i), &table.woodPictures[i], 0, 0});
  for (size_t i = 0; i < table.fishPictures.size(); ++i)
    slots.push_back({"fish " + std::to_string(i), &table.fishPictures[i], 48, 5 * 96});
  for (size_t i = 0; i < table.farmPictures.size(); ++i)
    slots.push_back({"farm " + std::to_string(i), &table.farmPictures[i], 0, 0});
  for (size_t i = 0; i < table.stallPictures.size(); ++i)
    slots.push_back({"stall " + std::to_string(i), &table.stallPictures[i], 0, 0});
  slots.push_back({"sign", &table.signPicture, 0, 0});
  for (const TSlot& s : slots) {
    ASSERT_NE(*s.slot, nullptr) << s.name;
    EXPECT_FALSE((*s.slot)->Empty()) << s.name;
    if (s.width == 0) continue;
    EXPECT_EQ((*s.slot)->Width(), s.width) << s.name;
    EXPECT_EQ((*s.slot)->Height(), s.height) << s.name;
  }
  // The stall bubble's pictures are UI pictures.
  ASSERT_NE(CachePicDB, nullptr);
  CachePicDB->ClearUnfoundNames();
  for (const char* name : {"vendor03", "vendor04"}) EXPECT_GE(CachePicDB->FindPicture(name), 0) << name;
  EXPECT_EQ(CachePicDB->UnfoundNames(), std::vector<std::string>{});
  EXPECT_EQ(ErrorLogText(work.Path()), "");
}

TEST_F(SampleDataClient, TheSeaBattleFindsItsFlashesShotsAndFlagInTheSizesTheyAreCut) {
  ASSERT_FALSE(step.stop);
  // The ship manager's two flash archives: every flash kind read from them
  // loads a strip of its whole frames, one under another.
  Tqo_MrgFile first("pic\\DruShip.mrg"), second("pic\\DruShip01.mrg");
  ASSERT_TRUE(first.IsOpen());
  ASSERT_TRUE(second.IsOpen());
  for (uint8_t kind = 1; kind <= 10; ++kind) {
    const std::unique_ptr<TDru_AmmuFire> fire = TDru_AmmuFire::Create(kind, &first, &second);
    ASSERT_NE(fire, nullptr) << int{kind};
    EXPECT_EQ(fire->Picture.Width(), fire->FrameWidth) << TDru_AmmuFire::EntryOf(kind);
    EXPECT_EQ(fire->Picture.Height(), fire->FrameHeight * (fire->LastFrame + 1)) << TDru_AmmuFire::EntryOf(kind);
    // Something to see in the first and the last frame.
    for (int frame : {0, int{fire->LastFrame}}) {
      bool lit = false;
      for (int y = frame * fire->FrameHeight; y < (frame + 1) * fire->FrameHeight && !lit; ++y)
        for (int x = 0; x < fire->FrameWidth && !lit; ++x) lit = fire->Picture.Pixel(x, y) != 0;
      EXPECT_TRUE(lit) << TDru_AmmuFire::EntryOf(kind) << " frame " << frame;
    }
  }
  // The shots' strip (seven rows of four 21 x 17 frames over the shadow)
  // and the pirate flag are UI pictures.
  ASSERT_NE(CachePicDB, nullptr);
  CachePicDB->ClearUnfoundNames();
  for (const char* name : {"seaf64", "seaf78"}) EXPECT_GE(CachePicDB->FindPicture(name), 0) << name;
  EXPECT_EQ(CachePicDB->UnfoundNames(), std::vector<std::string>{});
  Tqo_MrgFile menu("pic\\menu.mrg");
  for (const auto& [name, width, height] : {std::tuple{"seaf64", 4 * 21, 136}, std::tuple{"seaf78", 28, 36}}) {
    const std::unique_ptr<Tqo_PlainPic> picture = LoadUiPicture(menu, menu.IndexOf(name));
    ASSERT_NE(picture, nullptr) << name;
    EXPECT_EQ(picture->Width(), width) << name;
    EXPECT_EQ(picture->Height(), height) << name;
  }
  EXPECT_EQ(ErrorLogText(work.Path()), "");
}

TEST_F(SampleDataClient, ANewAccountSetsItsPasswordsCreatesACharacterAndEntersTheWorld) {
  ASSERT_FALSE(step.stop);
  ToLoginStage();
  LogIn("newbie", "abcde");
  ASSERT_TRUE(StepUntil([] { return DarkCodeForm && DarkCodeForm->Visible; }));
  EXPECT_FALSE(LoginForm->Visible);

  // Editor 0 has the focus; Enter moves on, Enter in the last one submits.
  for (const char* text : {"secret2", "secret2", "second2", "second2"}) {
    Type(text);
    Key(kReturn);
  }
  ASSERT_TRUE(StepUntil([] { return StageCtrl->CurrentStage == Tqo_StageCtrl::kNewRoleStage; }));
  ASSERT_EQ(accounts.Accounts.count("newbie"), 1u);
  EXPECT_EQ(accounts.Accounts["newbie"].password, "secret2");

  // Birthplace 3304, then the attribute page: name, nickname, every point
  // on the first attribute (plus button 0 at (234, 191) in the window at
  // (46, 10)), OK.
  ASSERT_NE(NewRoleForm, nullptr);
  Click(120, 522);
  EXPECT_EQ(NewRoleForm->Birthplace, 3304);
  Type("Hero");
  Key(kTab);
  Type("Nick");
  for (int points = NewRoleForm->FreePoints; points > 0; --points) Click(46 + 234 + 7, 10 + 191 + 7);
  ASSERT_EQ(NewRoleForm->FreePoints, 0);
  Click(46 + 522 + 40, 10 + 457 + 14);
  ASSERT_TRUE(StepUntil([] { return StageCtrl->CurrentStage == Tqo_StageCtrl::kGameStage; }));
  EXPECT_EQ(accounts.Accounts["newbie"].character, "Hero");
  EXPECT_EQ(server.MapNumber, 3304);
  ASSERT_NE(qo_Mans, nullptr);
  ASSERT_NE(qo_Mans->MyRole, nullptr);
  EXPECT_EQ(qo_Mans->MyRole->PlayerName(), "Hero");
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(SampleDataClient, AWrongPasswordIsRefusedAndTheRightOneEntersWithTheCharacter) {
  ASSERT_FALSE(step.stop);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  accounts.ReservedNames = {"gm"};
  ToLoginStage();
  LogIn("Player", "wrong11");
  ASSERT_TRUE(StepUntil([] { return MessageForm && MessageForm->Visible; })) << Trace();
  EXPECT_EQ(MessageForm->Text, "密码错误");
  EXPECT_EQ(LoginForm->LastLoginResult, 8);
  EXPECT_EQ(StageCtrl->CurrentStage, Tqo_StageCtrl::kLoginStage);

  // OK closes the message and empties the password; the account stays.
  CloseMessage();
  ASSERT_TRUE(StepUntil([] { return !MessageForm->Visible; }));
  Key(kTab);
  Type("secret1");
  Key(kReturn);
  ASSERT_TRUE(StepUntil([] { return StageCtrl->CurrentStage == Tqo_StageCtrl::kGameStage; }));
  EXPECT_EQ(qo_Mans->MyRole->PlayerName(), "侠客");
  EXPECT_EQ(accounts.CurrentAccount(), "player");
}

TEST_F(SampleDataClient, ATakenNameIsRefusedAndAnotherOneIsCreated) {
  ASSERT_FALSE(step.stop);
  accounts.Accounts["maker"] = {"maker1", ""};
  accounts.ReservedNames = {"Taken"};
  ToLoginStage();
  LogIn("maker", "maker1");
  ASSERT_TRUE(StepUntil([] { return StageCtrl->CurrentStage == Tqo_StageCtrl::kNewRoleStage; }));
  Click(400, 300);  // outside every birthplace: the first one
  for (int points = NewRoleForm->FreePoints; points > 0; --points) Click(46 + 234 + 7, 10 + 191 + 7 + 34);
  Type("Taken");
  Key(kTab);
  Type("Nick");
  Click(46 + 522 + 40, 10 + 457 + 14);
  ASSERT_TRUE(StepUntil([] { return MessageForm && MessageForm->Visible; }));
  EXPECT_EQ(MessageForm->Text, "此名字已有人使用");
  EXPECT_FALSE(NewRoleForm->Submitted);
  CloseMessage();
  ASSERT_TRUE(StepUntil([] { return !MessageForm->Visible; }));

  // The name editor gets the focus back by a click (at (177, 85)).
  Click(46 + 177 + 60, 10 + 85 + 8);
  Type("2");
  Click(46 + 522 + 40, 10 + 457 + 14);
  ASSERT_TRUE(StepUntil([] { return StageCtrl->CurrentStage == Tqo_StageCtrl::kGameStage; }));
  EXPECT_EQ(accounts.Accounts["maker"].character, "Taken2");
  EXPECT_EQ(server.MapNumber, 1305);
}

// The README's login: "player" with "secret1" enters the world of the test
// server at once, and nothing of it goes to the error log (every file whose
// checksum the login reports is in the sample data).
TEST_F(SampleDataClient, TheReadmesLoginEntersTheWorldWithAnEmptyErrorLog) {
  ASSERT_FALSE(step.stop);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ToLoginStage();
  LogIn("player", "secret1");
  ASSERT_TRUE(StepUntil([] { return StageCtrl->CurrentStage == Tqo_StageCtrl::kGameStage; })) << Trace();
  // The checksum sets go out after the world entry.
  ASSERT_TRUE(StepUntil([this] {
    size_t sets = 0;
    for (const auto& r : server.Requests) sets += r.Opcode() == 0x74;
    return sets >= 2;
  })) << Trace();
  for (int i = 0; i < 50; ++i) Step();
  EXPECT_EQ(ErrorLogText(work.Path()), "");
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(SampleDataClient, TheScriptedWorldsPlayersSectsAndGuildsArriveAfterTheWorldEntry) {
  ASSERT_FALSE(step.stop);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ToLoginStage();
  LogIn("player", "secret1");
  // The own record, the three scripted players and the friend who came online.
  ASSERT_TRUE(StepUntil([] { return PlayerManager && PlayerManager->Count == 5 && OrgManager && OrgManager->Count == 1; }))
      << Trace();
  ASSERT_TRUE(StepUntil([] { return PlayerManager->PlayerOfId(10004)->SectTitle == "护法"; }));
  const Tqo_Player* own = OwnPlayer();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->Name(), "侠客");
  EXPECT_EQ(own->OrgName, "长风镖局");
  EXPECT_EQ(PlayerManager->PlayerOfId(10004)->SectName, "天音门");
  EXPECT_EQ(StageCtrl->FailedMessages, 0u);
  EXPECT_EQ(ErrorLogText(work.Path()).find("dropped"), std::string::npos);
}

TEST_F(SampleDataClient, TheServersGreetingShowsOnTheNoticeLineAndInTheLog) {
  ASSERT_FALSE(step.stop);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ToLoginStage();
  LogIn("player", "secret1");
  ASSERT_TRUE(StepUntil([] { return StageCtrl->CurrentStage == Tqo_StageCtrl::kGameStage; })) << Trace();
  ASSERT_TRUE(StepUntil([] { return NoteLog && NoteLog->ChatLines.size() >= 2; })) << Trace();
  const std::string greeting = testkit::kGreetingText;
  bool noticed = false;
  for (const TSystemMessage& m : NoteLog->SystemMessages) noticed |= m.Text == greeting;
  EXPECT_TRUE(noticed);
  EXPECT_EQ(NoteLog->ChatLines[0].Text, "每日公告: " + greeting);
  EXPECT_EQ(NoteLog->ChatLines[0].Kind, 10);
  EXPECT_EQ(NoteLog->ChatLines[1].Text, "<全>GM200: 看看这把【木剑】！");
  EXPECT_EQ(NoteLog->ChatLines[1].Sender, testkit::kGreetingSender);
  ASSERT_EQ(NoteLog->LineCount, 3);  // the notice takes two lines of 27 bytes
  EXPECT_EQ(NoteLog->LineTexts[2], "<全>GM200: 看看这把【木剑】！");
  EXPECT_EQ(NoteLog->LineLinks[2][0].Name, "【木剑】");
  // The log's and the dialogs' pictures are in the sample data.
  for (const char* name : {"add015", "scr004", "scr005", "scr007", "scr008", "scr009", "org009", "add001", "add009",
                           "yes002", "yes003"})
    EXPECT_GE(CachePicDB->FindPicture(name), 0) << name;
}

TEST_F(SampleDataClient, ATypedWorldLineReachesTheServerAndBothLinesShowAndTheMailBirdFliesIn) {
  ASSERT_FALSE(step.stop);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ToLoginStage();
  LogIn("player", "secret1");
  ASSERT_TRUE(StepUntil([] { return StageCtrl->CurrentStage == Tqo_StageCtrl::kGameStage; })) << Trace();
  ASSERT_TRUE(StepUntil([] { return ControlForm && ControlForm->MailBird->MailWaiting == 1; })) << Trace();
  ASSERT_TRUE(StepUntil([] { return ControlForm->MailBird->Frame == Tqo_BirdButton::kLastFrame; }));
  ASSERT_TRUE(StepUntil([] { return PlayerManager && PlayerManager->Count == 5; }));  // with the friend online
  // The game windows leave the chat editor focused on the near channel.
  EXPECT_EQ(MenuHandler->FocusWidget, static_cast<Tqo_GrBasic*>(ControlForm->ChatEditor));
  ControlForm->SelectChannel(Tqo_ControlForm::kWorld);
  for (int i = 0; i < 110; ++i) Step();  // past the interval since the bar was made
  Type("hello all");
  Key(kReturn);
  ASSERT_TRUE(StepUntil([this] { return !accounts.WorldChat.empty(); })) << Trace();
  EXPECT_EQ(accounts.WorldChat, (std::vector<std::string>{"hello all"}));
  ASSERT_TRUE(StepUntil([] { return NoteLog->ChatLines.size() >= 4; }));
  const size_t n = NoteLog->ChatLines.size();
  EXPECT_EQ(NoteLog->ChatLines[n - 2].Text, "<全>侠客: hello all");  // the echo
  EXPECT_EQ(NoteLog->ChatLines[n - 1].Text, "<全>侠客: hello all");  // the server's line
  EXPECT_EQ(ControlForm->ChatEditor->Text, "");
  // The bird takes the mail request.
  const int32_t s = NoteForm2->Top;
  Click(680 + 20, s - 75 + 10);
  ASSERT_TRUE(StepUntil([this] { return accounts.MailRequests == 1; })) << Trace();
  EXPECT_TRUE(server.Faults.empty());
  for (const char* name : {"yu001", "yu009", "yu017", "yu029", "yu048", "yu058", "add016", "add005", "btn003"})
    EXPECT_GE(CachePicDB->FindPicture(name), 0) << name;
  for (const char* name : {"n003_1s", "n003_3", "n201s", "n013_1"})
    EXPECT_GE(CachePicDB->FindFullScreenPicture(name), 0) << name;
}

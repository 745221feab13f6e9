#include "testkit/SampleData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/Scramble.h"
#include "media/Tqo_Chinese.h"
#include "platform/Files.h"
#include "platform/Surface16.h"
#include "session/ContactFiles.h"
#include "session/Tqo_GameSet.h"
#include "testkit/BattleMapSamples.h"
#include "testkit/BattlePictureSamples.h"
#include "testkit/BattleTextSamples.h"
#include "testkit/ButtonLayouts.h"
#include "testkit/CelebrationPictures.h"
#include "testkit/ChildScript.h"
#include "testkit/DecorationPictures.h"
#include "testkit/QuizSamples.h"
#include "testkit/HeadquartersZonePictures.h"
#include "testkit/HomePictures.h"
#include "testkit/InventoryDemo.h"
#include "testkit/MartialArtsDemo.h"
#include "testkit/GroundPictures.h"
#include "testkit/GuideFile.h"
#include "testkit/AppearancePictures.h"
#include "testkit/AuctionPictures.h"
#include "testkit/CrossServerPictures.h"
#include "testkit/RewardGamePictures.h"
#include "testkit/SmallServicePictures.h"
#include "testkit/ArtWizardPictures.h"
#include "testkit/HeadquartersMenuPictures.h"
#include "testkit/SeaBattlePictures.h"
#include "testkit/SeaHqPictures.h"
#include "testkit/FamousWarPictures.h"
#include "testkit/ReincarnationSamples.h"
#include "testkit/GroundScript.h"
#include "testkit/ContestListScript.h"
#include "testkit/FeatureListScript.h"
#include "testkit/GrowthDemo.h"
#include "testkit/GhostPetPictures.h"
#include "testkit/GuardianPictures.h"
#include "testkit/AdvancedWorkScript.h"
#include "testkit/RoastingScript.h"
#include "testkit/BoostScript.h"
#include "testkit/ManualScript.h"
#include "testkit/FurnaceScript.h"
#include "testkit/BonusScript.h"
#include "testkit/ServiceScript.h"
#include "testkit/PracticeScript.h"
#include "testkit/GunScript.h"
#include "testkit/RepairBoxScript.h"
#include "testkit/RepairScript.h"
// The crafting windows' sample recipes and their items.
#include "testkit/CardSamples.h"
#include "testkit/CartLineSamples.h"
#include "testkit/CoachSamples.h"
#include "testkit/CoachTicketPictures.h"
#include "testkit/CraftData.h"
#include "testkit/StallScript.h"
#include "testkit/HolyBeastDemo.h"
// The tournament prizes and hero roles.
#include "testkit/PrizeHeroPictures.h"
// The item mall.
#include "testkit/MallPictures.h"
#include "testkit/MallScript.h"
// The item exchange, daily-login reward and card market.
#include "testkit/ExchangePictures.h"
#include "testkit/ExchangeScript.h"
#include "testkit/ItemCardItems.h"
#include "testkit/LightChooserPictures.h"
#include "testkit/ListWindowDemo.h"
#include "testkit/MapSprites.h"
#include "testkit/LightPreviewSamples.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/MazeScript.h"
#include "testkit/MazePictures.h"
#include "testkit/PanelListPictures.h"
#include "testkit/PetBankDemo.h"
#include "testkit/MercenaryPictures.h"
#include "testkit/HomeWindowPictures.h"
#include "testkit/PetChoicePictures.h"
#include "testkit/PlayerTradePictures.h"
#include "testkit/ShopPictures.h"
#include "testkit/PetErrandDemo.h"
#include "testkit/PetTables.h"
#include "testkit/PetTradeDemo.h"
#include "testkit/PlugInScript.h"
#include "testkit/RadarPictures.h"
#include "testkit/RoastingPictures.h"
#include "testkit/RoutePictures.h"
#include "testkit/SampleFonts.h"
#include "testkit/SceneMapWriter.h"
#include "testkit/SkillEffectSamples.h"
#include "testkit/WorldObjectPictures.h"
#include "testkit/SkillTables.h"
#include "testkit/SheetPictures.h"
#include "testkit/GroupStripPictures.h"
#include "testkit/SiegePictures.h"
#include "testkit/BoardPictures.h"
#include "testkit/ChildMenuPictures.h"
#include "testkit/SocialAndCraftPictures.h"
#include "testkit/GoodsPictures.h"
#include "testkit/KidsMenuPictures.h"
#include "testkit/ChildVisitPictures.h"
#include "testkit/QuizPictures.h"
#include "testkit/LetterPictures.h"
#include "testkit/StablePictures.h"
#include "testkit/StableScript.h"
#include "testkit/StagePictures.h"
#include "testkit/StudyPictures.h"
#include "testkit/TalkPanelPictures.h"
#include "testkit/TileMapWriter.h"
#include "testkit/WeddingPictures.h"
#include "testkit/WeddingScript.h"
#include "testkit/StorageBagScript.h"
#include "testkit/WorldMapPictures.h"
#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kSmallLine = 15;
constexpr int kLargeLine = 24;
constexpr int kNoWrap = 10000;
constexpr int kShadowed = 2;

platform::Surface16 SurfaceOf(UiPicture& picture) {
  return platform::Surface16{picture.Pixels.data(), picture.Width, picture.Height, picture.Width};
}

// Text drawn into the pictures with the bitmap fonts just built, keyed so
// the picture shows through, with a shadow for legibility.
class Captions {
 public:
  Captions() : renderer_(8, 8, 64, 64) {}

  void Small(UiPicture& picture, int32_t x, int32_t y, const std::string& text, uint16_t colour) {
    renderer_.DrawText(x, y, 1, SurfaceOf(picture), text, kSmallLine, kNoWrap, 0, colour, kShadowed);
  }
  void Large(UiPicture& picture, int32_t x, int32_t y, const std::string& text, uint16_t colour) {
    renderer_.DrawTextLarge(x, y, 1, SurfaceOf(picture), text, kLargeLine, kNoWrap, 0, colour, kShadowed);
  }

 private:
  Tqo_Chinese renderer_;
};

// A full-screen scene: sky fading into the horizon, two ranges of hills.
UiPicture Landscape(uint16_t (*sky)(int y)) {
  UiPicture p("", kScreenWidth, kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y) p.Fill(0, y, kScreenWidth, 1, sky(y));
  const struct {
    int base;
    double height, wave;
    uint16_t colour;
  } ranges[] = {{380, 90, 0.011, Rgb565(70, 88, 110)}, {470, 60, 0.019, Rgb565(40, 60, 52)}};
  for (const auto& r : ranges)
    for (int x = 0; x < kScreenWidth; ++x) {
      const double top = r.base - r.height * (0.6 + 0.4 * std::sin(x * r.wave) * std::cos(x * r.wave * 0.37));
      p.Fill(x, static_cast<int32_t>(top), 1, kScreenHeight, r.colour);
    }
  return p;
}

uint16_t DawnSky(int y) {
  const int t = y * 255 / kScreenHeight;
  return Rgb565(40 + t * 3 / 4, 60 + t / 2, 120 - t / 4);
}

uint16_t DuskSky(int y) {
  const int t = y * 255 / kScreenHeight;
  return Rgb565(20 + t / 2, 24 + t / 3, 60 + t / 5);
}

std::string Jpeg(const UiPicture& p) {
  std::vector<uint8_t> bgr;
  bgr.reserve(p.Pixels.size() * 3);
  for (uint16_t c : p.Pixels) {
    const uint8_t r = static_cast<uint8_t>((c >> 11) << 3), g = static_cast<uint8_t>(((c >> 5) & 63) << 2),
                  b = static_cast<uint8_t>((c & 31) << 3);
    bgr.insert(bgr.end(), {b, g, r});
  }
  return EncodeJpeg(p.Width, p.Height, bgr, 88);
}

std::string SampleDataUnder(const std::string& folder, const std::string& name) {
  return platform::JoinPath(folder, platform::NormalizePath(name));
}

bool WriteFile(const std::string& path, const std::string& data, std::string& error) {
  platform::CreateDirectories(path.substr(0, path.rfind('/')));
  if (platform::WriteFileAtomic(path, data)) return true;
  error = "cannot write " + path;
  return false;
}

// The news picture, shown until a key or a click.
std::string NewsPicture(Captions& captions) {
  UiPicture p = Landscape(&DawnSky);
  p.Fill(150, 200, 500, 130, Rgb565(24, 20, 16));
  p.Frame(154, 204, 492, 122, Rgb565(200, 160, 96));
  captions.Large(p, 346, 222, "QV Online", Rgb565(248, 224, 160));
  captions.Small(p, 320, 258, "示例数据 · 本机测试", Rgb565(232, 216, 184));
  captions.Small(p, 296, 290, "按任意键或点击进入登入画面", Rgb565(248, 248, 248));
  return Jpeg(p);
}

// The help window's pages: one per topic, three for the sect introduction.
struct HelpPage {
  std::string name;
  std::string title;
  int page = 1;
  int pages = 1;
};

std::vector<HelpPage> HelpPages() {
  const char* const kTopics[13] = {"注意事项", "新手说明", "门派介绍", "武功介面", "装备介面", "指令介面", "系统介面",
                                   "学习武功", "生活技能", "安全交易", "商店买卖", "物品拍卖", "组织说明"};
  std::vector<HelpPage> pages;
  for (int topic = 0; topic < 13; ++topic) {
    const std::string number = std::to_string(topic + 1);
    if (topic == 1) pages.push_back({"n201", kTopics[topic]});
    else if (topic == 2)
      for (int page = 1; page <= 3; ++page) pages.push_back({"n003_" + std::to_string(page), kTopics[topic], page, 3});
    else pages.push_back({(topic < 9 ? "n00" : "n0") + number + "_1", kTopics[topic]});
  }
  return pages;
}

std::string HelpPagePicture(Captions& captions, const HelpPage& page) {
  UiPicture p = Landscape(&DawnSky);
  p.Fill(100, 80, 600, 300, Rgb565(24, 20, 16));
  p.Frame(104, 84, 592, 292, Rgb565(200, 160, 96));
  captions.Large(p, 130, 110, page.title, Rgb565(248, 224, 160));
  captions.Small(p, 130, 160, "示例数据的说明页 " + std::to_string(page.page) + "/" + std::to_string(page.pages),
                 Rgb565(232, 216, 184));
  captions.Small(p, 130, 340, page.page < page.pages ? "点击看下一页" : "点击关闭", Rgb565(248, 248, 248));
  return Jpeg(p);
}

std::string StageBackground() { return Jpeg(Landscape(&DuskSky)); }

// The options file of the test server's character (id 10001): the
// defaults with the names over the map objects shown.
std::string DemoOptionsFile() {
  Tqo_GameSet options;
  options.SetDefaults();
  constexpr int kNamesSwitch = 5;
  options.OptionSwitches[kNamesSwitch - 1] = 1;
  constexpr int kSkyLanternSwitch = 13;  // the lanterns' bodies and glows
  options.OptionSwitches[kSkyLanternSwitch - 1] = 1;
  std::string file = options.BuildRecord();
  file.append(options.ResourceKeepFlags.First.begin(), options.ResourceKeepFlags.First.end());
  file.append(options.ResourceKeepFlags.Second.begin(), options.ResourceKeepFlags.Second.end());
  return file;
}

// The bad-word list: scrambled lines.
// The word list is scrambled as the client's text lines are (core), not as the event packs' texts.
std::string BadWordList() { return ::ScrambleText(kSampleBadWord) + "\r\n"; }

// The battle's random table: 256 rows of 256 bytes from a fixed seed.
std::string RandomTable() {
  std::string table(65536, '\0');
  uint32_t x = 0x51564F4C;
  for (char& c : table) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = static_cast<char>(x >> 24);
  }
  return table;
}

// The checksummed files the start-up tables do not already write: the
// login reports the checksum of each (docs/testkit.md, "Sample data"), so
// each must be there for a login without error-log lines. The archives
// below hold no entries (the sample maps' objects and events are in "pic\NpcMrg3.Mrg"
// and "pic\EvtMrg3.Mrg", written with the sample NPCs); the component table
// the demo product's recipe; the move-map table a heading and the demo's two
// arrival towns.
bool WriteChecksummedFiles(const std::string& data, std::string& error) {
  for (const char* archive : {"pic\\EvtMrg2.Mrg", "pic\\NpcMrg2.Mrg"})
    if (!WriteFile(SampleDataUnder(data, archive), MrgWriter().Build(), error)) return false;
  // The "rol" archives hold the listed sample battle map.
  if (!WriteSampleBattleMaps(data, error)) return false;
  if (!WriteFile(SampleDataUnder(data, "Dat\\Cmpnent.Dat"),
                 PlugInDemoRecipeFile() + FurnaceDemoRecipeFile() + RepairDemoRecipeFile() +
                     // The crafting windows' recipes, after the demos' numbered ones.
                     CraftSampleRecipeFile(),
                 error))
    return false;
  // The assistant's move-map table: one heading and the two arrival towns
  // of the demo (map, x, y).
  if (!WriteFile(SampleDataUnder(data, "Dat\\PlugIn_MoveMap.dat"),
                 MoveMapFile({{1, 0, "城镇", 0, 0, 0}, {0, 0, "长安城", 1000, 1100, 1000}, {0, 0, "洛阳城", 1001, 1100, 1000}}),
                 error))
    return false;
  // The supplement item file holds the demo ground's items and the items
  // the scripted feature lists name.
  if (!WriteFile(SampleDataUnder(data, "Dat\\Item4.Dat"), GroundDemoItemFile() + ChildDemoItemFile() + PlugInDemoItemFile() + StableDemoItemFile() + ItemCardDemoItemFile() +
                                                    InventoryDemoItemFile() + PetDemoItemFile() + PetBankDemoItemFile() +
                                                    ListDemoItemFile() + GrowthDemoItemFile() + FeatureListDemoItemFile() +
                                                    HolyBeastDemoItemFile() + AdvancedWorkDemoItemFile() + RoastingDemoItemFile() + PracticeDemoItemFile() +
                                                    BoostDemoItemFile() + GunDemoItemFile() + RepairBoxDemoItemFile() +
                                                    FurnaceDemoItemFile() + BonusDemoItemFile() + RepairDemoItemFile() + WeddingDemoItemFile() +
                                                    GoodsDemoItemFile() + ChildVisitDemoItemFile() +
                                                    StorageBagDemoItemFile() +
                                                    // The treasure box's gems.
                                                    TreasureDemoItemFile() +
                                                    // The martial-art manual.
                                                    ManualDemoItemFile() +
                                                    // The maze map.
                                                    MazeDemoItemFile() +
                                                    // The storage box's and prize box's items.
                                                    ContestListDemoItemFile() +
                                                    // The crafting windows' products, tool and materials.
                                                    CraftDemoItemFile() +
                                                    // The portable stall item.
                                                    StallDemoItemFile() +
                                                    // The card album's cards, album item and reward.
                                                    CardDemoItemFile() +
                                                    // The coach and boat tickets and the passes.
                                                    CoachTicketItemFile() +
                                                    // The ghost item and the ghost's foods.
                                                    GhostPetDemoItemFile(),
                 error))
    return false;
  return WriteFile(SampleDataUnder(data, "FightDat\\RandomTab.Dat"), RandomTable(), error);
}

}  // namespace

bool WriteSampleData(const SampleDataRequest& request, std::string& error) {
  const std::string& data = request.dataFolder;
  FontBuildRequest fonts;
  fonts.fontPath = request.fontPath;
  fonts.dataFolder = data;
  fonts.traditional = request.traditionalFonts;
  if (!BuildBitmapFonts(fonts, error)) return false;
  // The captions are drawn with the simplified fonts just written.
  if (!LoadChineseFonts(SampleDataUnder(data, SmallFontFile(0)), SampleDataUnder(data, LargeFontFile(0)))) {
    error = "the fonts just written do not load";
    return false;
  }
  Captions captions;
  const TLabelPainter label = [&captions](UiPicture& p, int32_t x, int32_t y, const std::string& text,
                                          uint16_t colour) { captions.Small(p, x, y, text, colour); };
  std::vector<UiPicture> pictures = StageWindowPictures(label);
  for (UiPicture& p : GameWindowPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : ControlBarPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : CommandPanelPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : ChoiceWindowPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : MapOverlayPictures()) pictures.push_back(std::move(p));
  for (UiPicture& p : LanternPictures()) pictures.push_back(std::move(p));
  for (UiPicture& p : CelebrationPictures()) pictures.push_back(std::move(p));
  for (UiPicture& p : StableWindowPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : ItemCardPictures()) pictures.push_back(std::move(p));
  for (UiPicture& p : InventoryPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : MartialArtsPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : PetWindowPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : PetBankPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : PetChoicePictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : MercenaryPictures()) pictures.push_back(std::move(p));
  for (UiPicture& p : HomeWindowPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : PlayerTradePictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : ShopPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : PetTradePictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : PetErrandPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : CharacterSheetPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : GroupStripPictures()) pictures.push_back(std::move(p));
  for (UiPicture& p : AppearancePictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : PanelListPictures()) pictures.push_back(std::move(p));
  for (UiPicture& p : MazePictures()) pictures.push_back(std::move(p));
  for (UiPicture& p : StudyPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : GrowthPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : LightPreviewPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : HeadquartersMenuPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : SeaHqPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : SeaBattleUiPictures()) pictures.push_back(std::move(p));
  for (UiPicture& p : FamousWarPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : ReincarnationPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : GuardianPictures(label)) pictures.push_back(std::move(p));
  // The ghost-pet window.
  for (UiPicture& p : GhostPetPictures()) pictures.push_back(std::move(p));
  for (UiPicture& p : HolyBeastPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : LightChooserPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : ArtWizardPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : RoastingPictures()) pictures.push_back(std::move(p));
  for (UiPicture& p : RadarPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : SocialAndCraftPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : SiegePictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : BoardPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : ChildMenuPictures()) pictures.push_back(std::move(p));
  for (UiPicture& p : WeddingPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : GoodsPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : KidsMenuPictures()) pictures.push_back(std::move(p));
  for (UiPicture& p : ChildVisitPictures(label)) pictures.push_back(std::move(p));
  // The quiz event.
  for (UiPicture& p : QuizPictures(label)) pictures.push_back(std::move(p));
  // The lottery letters' exchange and trade windows.
  for (UiPicture& p : LetterPictures(label)) pictures.push_back(std::move(p));
  for (UiPicture& p : BattlePanelUiPictures()) pictures.push_back(std::move(p));
  for (UiPicture& p : TalkPanelPictures()) pictures.push_back(std::move(p));
  for (UiPicture& p : BattleTextUiPictures()) pictures.push_back(std::move(p));
  // The tournament prizes and hero roles.
  for (UiPicture& p : PrizeHeroPictures(label)) pictures.push_back(std::move(p));
  // The item mall.
  for (UiPicture& p : MallPictures(label)) pictures.push_back(std::move(p));
  // The card market, item exchange and daily-login windows.
  for (UiPicture& p : ExchangePictures()) pictures.push_back(std::move(p));
  for (UiPicture& p : WorldMapPictures()) pictures.push_back(std::move(p));
  // The auction hall and the escort agency.
  for (UiPicture& p : AuctionPictures(label)) pictures.push_back(std::move(p));
  // The slot machines, the treasure boxes, the poke board and the ranking.
  for (UiPicture& p : RewardGamePictures(label)) pictures.push_back(std::move(p));
  // The cross-server battle and champion-king windows.
  for (UiPicture& p : CrossServerPictures(label)) pictures.push_back(std::move(p));
  // The skill removal, lottery, zodiac, area map, service and teaching windows.
  for (UiPicture& p : SmallServicePictures(label)) pictures.push_back(std::move(p));
  // The coach ticket window.
  for (UiPicture& p : CoachTicketPictures(label)) pictures.push_back(std::move(p));
  if (!WriteUiArchive(SampleDataUnder(data, "pic\\menu.mrg"), pictures)) {
    error = "cannot write pic/menu.mrg";
    return false;
  }
  if (!WriteMapSprites(data, error)) return false;
  if (!WriteGroundPictures(data, error)) return false;
  if (!WriteBattlePictures(data, error)) return false;
  if (!WriteItemCardPictures(data, error)) return false;
  if (!WriteRoutePictures(data, error)) return false;
  if (!WriteSeaBattlePictures(data, error)) return false;
  if (!WriteDecorationData(data, error)) return false;
  if (!WriteQuizSamples(data, error)) return false;
  if (!WriteHomePictures(data, error)) return false;
  if (!WriteHomeCatalogues(data, error)) return false;
  if (!WriteHeadquartersZoneData(data, error)) return false;
  if (!WriteSecondWorldObjectArchive(data, error)) return false;
  if (!WriteCelebrationData(data, request.programFolder, error)) return false;
  if (!WriteSampleSkillShowPicture(data, error) || !WriteSampleEffectScripts(data, error)) return false;
  if (!WriteRadarSounds(data, error)) return false;
  if (!WriteSampleMusic(data, error)) return false;
  if (!WriteSampleButtonLayouts(data, error)) return false;
  if (!WriteLightPreviewArchives(data, error)) return false;
  if (!WriteLightChooserArchive(data, label, error)) return false;

  MrgWriter news;
  const std::string newsPicture = NewsPicture(captions);
  news.Add("ver001s", newsPicture);
  news.Add("ver001", newsPicture);
  for (const HelpPage& page : HelpPages()) {
    const std::string picture = HelpPagePicture(captions, page);
    news.Add(page.name + "s", picture);
    news.Add(page.name, picture);
  }
  if (!news.Write(SampleDataUnder(data, "pic\\newinfo.mrg"))) {
    error = "cannot write pic/newinfo.mrg";
    return false;
  }
  const std::string background = StageBackground();
  if (!WriteFile(SampleDataUnder(request.programFolder, "backpic.jpg"), background, error) ||
      !WriteFile(SampleDataUnder(request.programFolder, "backpic_gat.jpg"), background, error))
    return false;
  // The coach lines' waiting cursor.
  if (!WriteCoachSamples(request.programFolder, error)) return false;
  return WriteSampleWorld(request, error);
}

bool WriteSampleWorld(const SampleDataRequest& request, std::string& error) {
  const std::string& data = request.dataFolder;
  if (!WriteTileMapData(data, error)) return false;
  if (!WriteSampleSceneMap(data, error)) return false;
  if (!WriteFile(SampleDataUnder(data, "dat\\ChildLine.dat"), ChildScript::RouteFile(), error) ||
      !WriteFile(SampleDataUnder(data, "dat\\CityChild.dat"), ChildScript::CityWalkFile(), error))
    return false;
  // The server move's list: the loopback server in use and a second one.
  if (!WriteFile(SampleDataUnder(request.programFolder, "server.ini"), kSampleServerList, error)) return false;
  if (!WriteFile(SampleDataUnder(request.programFolder, "dat\\tip.dat"), EncodeTipsFile(SampleTips()), error)) return false;
  // The card album's sets and bonuses.
  if (!WriteFile(SampleDataUnder(request.programFolder, "dat\\Qvcard1.dat"), CardSampleSetFile(), error) ||
      !WriteFile(SampleDataUnder(request.programFolder, "dat\\Qvcard2.dat"), CardSampleBonusFile(), error))
    return false;
  if (!WriteFile(SampleDataUnder(data, "dat\\Simulate.dat"), EncodeGuideFile(SampleGuidePages()), error)) return false;
  // The coach lines' stations, line records and paths.
  if (!WriteFile(SampleDataUnder(data, "dat\\CartSta.dat"), CartSampleStationFile(), error) ||
      !WriteFile(SampleDataUnder(data, "dat\\CartRoot.dat"), CartSampleLineFile(), error) ||
      !WriteFile(SampleDataUnder(data, "dat\\CartPath.dat"), CartSamplePathFile(), error))
    return false;
  // The item mall's bulletins.
  if (!WriteFile(SampleDataUnder(request.programFolder, "dat\\GenBulletin.dat"), MallScript::BulletinFile(), error))
    return false;

  if (!WriteStartupData(data) || !WriteSampleMapNpcs(data)) {
    error = "cannot write the start-up tables or the expansion archives under " + data;
    return false;
  }
  // The item exchange's offers and the daily-login schedule of all its
  // days (in place of the start-up tables' single day).
  if (!WriteFile(SampleDataUnder(request.programFolder, "dat\\Exchange.dat"), ExchangeScript::ExchangeFile(), error) ||
      !WriteFile(SampleDataUnder(data, "dat\\DayLoginItem.dat"), ExchangeScript::DayLoginFile(), error))
    return false;
  // No corrections of the built-in code-point tables; the files are there
  // so start-up finds them.
  if (!WriteFile(SampleDataUnder(data, "dat\\FontAr.dat"), "", error) ||
      !WriteFile(SampleDataUnder(data, "dat\\FontAr_BIG5.dat"), "", error) ||
      !WriteFile(SampleDataUnder(data, "Dat\\DirtyWord.Dat"), BadWordList(), error) || !WriteChecksummedFiles(data, error))
    return false;
  // The remembered-login file is emptied at every login into this folder.
  if (!platform::CreateDirectories(SampleDataUnder(data, "prlfile"))) {
    error = "cannot create " + SampleDataUnder(data, "prlfile");
    return false;
  }
  constexpr int32_t kTestServerCharacter = 10001;
  return WriteFile(SampleDataUnder(data, "prlfile\\" + OptionsFileName(kTestServerCharacter)), DemoOptionsFile(), error) &&
         WriteFile(SampleDataUnder(data, "prlfile\\" + FriendFileName(kTestServerCharacter)), ListDemoFriendFile(), error);
}

}  // namespace testkit

// The labels over a full battle: 250 players (each with a sect, a guild,
// two conditions and hit points) and 250 NPCs (an NPC-table sect, one
// condition and hit points), all on the screen, every one of them carrying
// everything the label walk draws over a fighter at once: both gauge bars,
// a damage and a counter popup, a hit text ("Miss" on every second
// fighter), the four floating texts, the martial-art name, the four number
// popups and a full number list of 29 values (a third of them split in
// state 20), some under the cursor with a sign over them; the own fighter
// carries a reloading firearm and one player the rising "+" text. The
// picture frames (bars, marks, digit pictures) go through a sink that draws
// nothing. The texts draw nothing either (no font is loaded), so the runs
// with glyphs:0 time the walk's own work as the 5 % budget means it; the
// runs with glyphs:1 also draw every text onto the work picture with a
// dense bitmap font, as the labels do in play, to show what the glyphs
// add.
//
// The counter "tick_share" is one frame's DrawFighterLabels as a share of
// the 20 ms main tick (at most 0.05 on one core for glyphs:0); "texts" and
// "sheets" are the texts and picture frames one frame asked for, so a part
// of the walk that stops drawing shows. The runs: the numbers as text or as
// digit pictures (the options' default), the detail view (the control key
// held) off or on, and the detail view of a game master (the fighters' ids
// over them). Meaningful only in a Release build.
//
// Every frame does the same work: the popups' ages stay below their end
// ages, the game clock stands still (the buff timers never end) and the
// "+" text's rise count is put back before each frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "BenchSupport.h"
#include "battle/model/BattleClocks.h"
#include "battle/model/StyledTextObserver.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/SharedPictures.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_Mem8bit.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/Tqo_GameSet.h"
#include "support/TestSupport.h"
#include "testkit/FakeClock.h"
#include "testkit/FontWriter.h"
#include "testkit/MrgWriter.h"
#include "testkit/NullDrawSink.h"
#include "testkit/PictureEncoders.h"
#include "testkit/WorldTableWriters.h"
#include "world/npcs/NpcTable.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace fighter_labels_bench {

constexpr int32_t kOwnId = 5000;
constexpr int32_t kGameMasterId = 150;  // inside the staff band
constexpr uint16_t kNpcKind = 700;
constexpr int32_t kFirstNpcId = 100000000;
constexpr int32_t kSide = TVH_Fight::kSideSlots;
constexpr int32_t kFirearm = 14905;
constexpr int32_t kListValues = 29;
constexpr int32_t kDigitPictures = 14;
constexpr uint8_t kPlusRise = 5;

// A picture of one colour, w x h, as an archive entry and as a picture.
std::string Plain(int32_t w, int32_t h) {
  return testkit::EncodeMem8bit(w, h, 0, 0, std::vector<uint16_t>(static_cast<size_t>(w) * static_cast<size_t>(h), 0x07E0));
}
std::unique_ptr<Tqo_Mem8bit> PlainPicture(int32_t w, int32_t h) { return testkit::PlainMem8bit(w, h, 0x07E0, true); }

struct TRun {
  bool pictureNumbers;
  bool detail;
  bool gameMaster;
  bool glyphs;
};

class LabelledBattle {
 public:
  explicit LabelledBattle(const TRun& run) {
    platform::SetClock(&clock);
    SetProgramStartTime();
    clock.Advance(5000);
    platform::SetFreeMemoryBytes(1ull << 32);
    if (run.glyphs) {
      testkit::BitmapFontWriter fonts;
      std::mt19937 rng(11);
      fonts.SetDots([&](testkit::GlyphKind, int, int, int) { return rng() % 5 < 2; });
      fonts.Write(dir.File("s.fnt"), dir.File("l.fnt"));
      LoadChineseFonts(dir.File("s.fnt"), dir.File("l.fnt"));
    }
    dir.Write("Dat/Npc3.Dat", testkit::NpcFileHeader() + testkit::NpcFileRecord(kNpcKind, "山贼", 0, 26));
    dir.Write("Dat/Npc4.Dat", testkit::NpcFileHeader());
    WritePictures();
    SetDataFolders(dir.Path() + "/");
    LoadNpcTable(0);
    BuildNpcIdIndex();
    LoadBattlePictures();
    if (!WorkPicture) CreateSharedPictures();
    if (run.glyphs) CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 256, 64, 1024, 64);
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
    GameSet->OptionSwitches[Tqo_GameSet::kJumpNumbersSwitch - 1] = 1;
    GameSet->OptionSwitches[Tqo_GameSet::kPictureNumbersSwitch - 1] = run.pictureNumbers ? 1 : 0;
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    CreateGlobal(StageLifetime(), PlayerManager, "PlayerManager");
    CreateGlobal(StageLifetime(), OrgManager, "OrgManager");
    CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
    const int32_t ownId = run.gameMaster ? kGameMasterId : kOwnId;
    qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(ownId));
    for (int32_t n = 1; n <= kDigitPictures; ++n)
      qo_Mans->FlashSheets[static_cast<size_t>(n)] = PlainPicture(15, 12 * 15);
    CreateGlobal(StageLifetime(), Role, "Role");
    Role->RoleId = ownId;
    OrgManager->OrgAt(OrgManager->AddOrg(31))->Name = "长风镖局";
    VH->warKind = 1;
    VH->EnterBattle();
    LoadThirteenPictures();
    TVH_Fight& f = *VH_Fight;
    f.warKind = 1;
    f.gmViewFlag = run.detail ? 1 : 0;
    f.TargetIdFilter = 0;
    for (int32_t slot = 0; slot < kSide; ++slot) {
      const int32_t id = slot == 0 ? ownId : kOwnId + slot;
      PlayerManager->AddPlayer(id);
      Tqo_Player* record = PlayerManager->PlayerOfId(id);
      record->SectId = static_cast<uint16_t>(10 + slot % 28);
      record->OrgId = 31;
      Tqo_Man* man = slot == 0 ? qo_Mans->MyRole : qo_Mans->ManAt(qo_Mans->AddMan(id));
      man->Player = record;
      Human& a = f.sideA[static_cast<size_t>(slot)];
      a.inUse = 1;
      a.characterId = a.fighterId = id;
      a.name = "侠客" + std::to_string(slot);
      a.camp = 1;
      a.curHp = 1234;
      a.maxHp = 5678;
      a.status[2] = 1;
      a.status[23] = 120;
      a.drawX = slot % 25 * 30 - 100;
      a.drawY = slot / 25 * 50 + 40;
      Dress(a, slot);
      Human& b = f.sideB[static_cast<size_t>(slot)];
      b.inUse = 1;
      b.characterId = kNpcKind;
      b.fighterId = kFirstNpcId + slot * 100000 + kNpcKind;
      b.npcIndex = NpcIndexOf(kNpcKind);
      b.name = "山贼";
      b.camp = 2;
      b.curHp = 800;
      b.maxHp = 800;
      b.status[5] = 1;
      b.drawX = slot % 25 * 30 - 90;
      b.drawY = slot / 25 * 50 + 60;
      Dress(b, kSide + slot);
    }
    // The own fighter's firearm, three seconds into its reload.
    Human& own = f.sideA[0];
    own.weaponItem = kFirearm;
    own.reloadTimer.Make();
    own.reloadTimer->start -= 3.0 / 86400.0;
    f.countA = f.countB = kSide;
    f.BuildCombinedList();
    // The "+" text over the fifth player, started a second ago.
    VH->PlusText.CharacterId = f.sideA[5].characterId;
    VH->PlusText.Running = 1;
    VH->PlusText.StartMs = GameClockMs() - 1000;
    VH->PlusText.Text = "1500";
  }
  ~LabelledBattle() {
    EndAllLifetimes();
    FreeBattlePictures();
    SetDataFolders("");
    platform::SetFreeMemoryBytes(0);
    platform::SetClock(nullptr);
  }

  // Before each frame: the "+" text rises again from the same count.
  void Rearm() {
    VH->PlusText.Running = 1;
    VH->PlusText.Rise = kPlusRise;
  }

  testkit::FakeClock clock;
  testing_support::TempDir dir;

 private:
  // The pictures the walk draws frames of, each large enough for every
  // frame asked of it, so that every draw reaches the sink.
  void WritePictures() {
    testkit::MrgWriter archive;
    archive.Add("Chip2", Plain(960, 132));
    archive.Add("TalkWin2", Plain(160, 40));
    archive.Add("arrow1", Plain(6 * 28, 2 * 27));
    archive.Add("Tiger", Plain(3 * 29, 33));
    archive.Add("Beast1", Plain(8 * 36, 36));
    archive.Add("Status9", Plain(8 * 80, 60));
    archive.Write(dir.File("FightPic/FightPic.mrg"));
    testkit::MrgWriter signs;
    for (int32_t n = 1; n <= 7; ++n) signs.Add("Thirteen" + std::to_string(n) + "s", Plain(60, 40));
    signs.Write(dir.File("pic/Thirteen.mrg"));
  }

  // Everything the label walk draws over fighter n (0..499) at once, at
  // ages that never reach their ends.
  static void Dress(Human& h, int32_t n) {
    h.actionGauge = static_cast<uint8_t>(n % 36);
    h.underCursor = n % 7 == 0 ? 1 : 0;
    h.signKind = n % 10 == 0 ? static_cast<uint8_t>(1 + n / 10 % 7) : 0;
    h.signLift = 20;
    // The damage popup (its attached NPC kind and value) and the counter
    // popup (every fourth one the word "反击").
    h.tallyLabelCode = static_cast<int16_t>(kNpcKind);
    h.tallyLabelValue = 1;
    h.tallyLabelFrame = static_cast<uint8_t>(n % 29);
    h.tallyLabelTotal = 100 + n;
    h.gainLabelFrame = static_cast<uint8_t>(1 + n % 28);
    h.gainLabelValue = n % 4 == 0 ? 0 : 50 + n;
    // The hit text, and the four floating texts with their colour codes.
    h.label1Frame = 1;
    h.label1Text = n % 2 == 0 ? "Miss" : "会心一击";
    h.label1X = h.drawX + 120;
    h.label1Y = h.drawY + 30;
    const std::string texts[4] = {"气血回复", "内力回复", "中毒", "封穴"};
    h.label2Text = texts[0];
    h.label3Text = texts[1];
    h.label4Text = texts[2];
    h.label5Text = texts[3];
    h.label2Frame = static_cast<uint8_t>(1 + n % 36);
    h.label3Frame = static_cast<uint8_t>(1 + (n + 9) % 36);
    h.label4Frame = static_cast<uint8_t>(1 + (n + 18) % 36);
    h.label5Frame = static_cast<uint8_t>(1 + (n + 27) % 36);
    h.label2X = h.label3X = h.label4X = h.label5X = h.drawX + 110;
    h.label2Y = h.drawY + 10;
    h.label3Y = h.drawY + 20;
    h.label4Y = h.drawY + 30;
    h.label5Y = h.drawY + 40;
    // The martial-art name (every fifth a plain attack, not named).
    h.skillLabelFrame = 1;
    h.skillLabel = "太极剑法";
    h.skillLabelCode = n % 5 == 0 ? 800001 : 210305;
    h.skillLabelX = h.drawX + 100;
    h.skillLabelY = h.drawY;
    // The four number popups and the full number list.
    for (size_t k = 0; k < h.numberPopups.size(); ++k)
      h.numberPopups[k] = {static_cast<uint8_t>(1 + (n + 7 * static_cast<int32_t>(k)) % 27),
                           100 + n * static_cast<int32_t>(k + 1)};
    h.splitState = n % 3 == 0 ? 20 : 0;
    h.hpChanged = 1;
    for (int32_t j = 0; j < kListValues; ++j)
      h.hitTrail[static_cast<size_t>(j)] = j % 3 == 0 ? -(120 + j * 7) : 35 + (j * n) % 400 + 1;
  }
};

// The null sink, counting the picture frames and texts that reached it.
class TCountingSink : public NullSink {
 public:
  int32_t Text(int32_t x, int32_t y, std::string_view text, int32_t lineHeight, int32_t wrap, uint16_t colour,
               uint16_t second, bool bold) override {
    ++texts;
    return NullSink::Text(x, y, text, lineHeight, wrap, colour, second, bold);
  }
  void SheetKeyed(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source) override {
    ++sheets;
    NullSink::SheetKeyed(sheet, x, y, source);
  }
  void SheetAdditive(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source, const TRect& clip) override {
    ++sheets;
    NullSink::SheetAdditive(sheet, x, y, source, clip);
  }
  int64_t sheets = 0, texts = 0;
};

// Counts the texts of a frame.
class TTextCounter : public TStyledTextObserver {
 public:
  void StyledText(int32_t, int32_t, int32_t, const std::string&, int32_t, uint16_t) override { ++texts; }
  int64_t texts = 0;
};

// The walk over the 500 fighters must draw at least a name line and the
// number list over each: fewer texts (or digit pictures) than that means a
// part of it stopped drawing, and the time would not be the one claimed.
constexpr int64_t kLeastDrawsPerFrame = int64_t{TVH_Fight::kCombinedSlots} * (1 + kListValues);

void BM_FighterLabels500(benchmark::State& state) {
  const TRun run{state.range(0) != 0, state.range(1) != 0, state.range(2) != 0, state.range(3) != 0};
  LabelledBattle battle(run);
  TCountingSink sink;
  TScopedDrawSink installed(sink);
  // One counted frame first.
  TTextCounter counter;
  TStyledTextObserver* before = SetStyledTextObserver(&counter);
  battle.Rearm();
  VH->DrawFighterLabels();
  SetStyledTextObserver(before);
  const int64_t texts = counter.texts + sink.texts, sheets = sink.sheets;
  if (texts + sheets < kLeastDrawsPerFrame) {
    state.SkipWithError("the label walk drew less than a name and a number list over every fighter");
    return;
  }
  for (auto _ : state) {
    battle.Rearm();
    VH->DrawFighterLabels();
    benchmark::DoNotOptimize(WorkPicture);
  }
  ReportTickShare(state);
  state.counters["texts"] = static_cast<double>(texts);
  state.counters["sheets"] = static_cast<double>(sheets);
}
BENCHMARK(BM_FighterLabels500)
    ->ArgNames({"pictures", "detail", "gm", "glyphs"})
    ->Args({1, 0, 0, 0})
    ->Args({1, 1, 0, 0})
    ->Args({1, 1, 1, 0})
    ->Args({0, 0, 0, 0})
    ->Args({0, 1, 1, 0})
    ->Args({1, 0, 0, 1})
    ->Args({1, 1, 1, 1})
    ->Args({0, 0, 0, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace fighter_labels_bench

// One paint of the pet errands window at its purchase errand (mode 0) with
// the whole shop catalogue listed (238 entries) and the pet carrying 100
// items: the busy flags kept, the background, the errand icon, the pet's
// line and the totals, the 36 slots and the scroll bars. The counter
// "tick_share" is one paint's time as a share of the 20 ms tick: it must
// stay at most 0.02 (400 us). Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/Tqo_GameSet.h"
#include "support/TestSupport.h"
#include "testkit/FontWriter.h"
#include "testkit/PetBankDemo.h"
#include "testkit/PetErrandDemo.h"
#include "testkit/PetTables.h"
#include "testkit/SheetPictures.h"
#include "testkit/StagePictures.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/pets/Trov_PetLifeSkillForm.h"
#include "world/items/ItemTable.h"
#include "world/pets/Rux_ItemType.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace pet_errands_bench {

constexpr int32_t kOwnId = 5000;
constexpr int32_t kPetItems = 100;
constexpr uint16_t kFirstPetItem = 30001;

class PetErrandsWorld {
 public:
  PetErrandsWorld() {
    testkit::BitmapFontWriter fonts;
    std::mt19937 rng(11);
    fonts.SetDots([&](testkit::GlyphKind, int, int, int) { return rng() % 5 < 2; });
    fonts.Write(dir_.File("s.fnt"), dir_.File("l.fnt"));
    LoadChineseFonts(dir_.File("s.fnt"), dir_.File("l.fnt"));
    std::vector<testkit::UiPicture> pictures = testkit::PetErrandPictures();
    for (testkit::UiPicture& p : testkit::StageWindowPictures()) pictures.push_back(std::move(p));
    for (testkit::UiPicture& p : testkit::CommandPanelPictures()) pictures.push_back(std::move(p));
    for (testkit::UiPicture& p : testkit::PetWindowPictures()) pictures.push_back(std::move(p));
    for (testkit::UiPicture& p : testkit::PetBankPictures()) pictures.push_back(std::move(p));
    for (testkit::UiPicture& p : testkit::CharacterSheetPictures()) pictures.push_back(std::move(p));
    testkit::WriteUiArchive(dir_.File("pic/menu.mrg"), pictures);
    // Every catalogue number and the pet's items, tradeable.
    std::string items = testkit::ItemFileHeader();
    std::vector<uint16_t> numbers;
    for (uint32_t n = 1; n < 65536; ++n)
      if (Trov_PetLifeSkillForm::IsCatalogueNumber(static_cast<uint16_t>(n))) numbers.push_back(static_cast<uint16_t>(n));
    for (int32_t i = 0; i < kPetItems; ++i) numbers.push_back(static_cast<uint16_t>(kFirstPetItem + i));
    for (const uint16_t n : numbers) items += testkit::ItemFileRecord(n, "物品" + std::to_string(n), 0, 120, 0, 0, 1);
    dir_.Write("Dat\\Item3.dat", items);
    SetDataFolders(dir_.Path() + "/");
    LoadItemTable(0);
    BuildItemIdIndex();
    for (const uint16_t n : numbers) ItemTable[ItemIndexOf(n)].Bytes[TItemRecord::kTransferClass] = 1;
    CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
    CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 256, 64, 1024, 64);
    CreateStandardDialogs();
    CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
    GameSet->SetDefaults();
    CreateGlobal(ProgramLifetime(), Session, "Session");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->CreateWorld();
    Role->RoleId = kOwnId;
    OwnMan()->SetId(kOwnId);
    Role->Pets[1].Carried = 1;
    Role->CurrentPet = 1;
    Role->SetPetKind(52001);
    Role->SetPetName("小黄狗");
    Role->SetPetMoney(500000);
    for (int32_t skill = 2; skill <= 7; ++skill) Role->SetPetSkill(skill, 200);
    for (int32_t i = 0; i < kPetItems; ++i) {
      Rux_ItemType& e = Session->PetErrandItems[static_cast<size_t>(i)];
      e.ItemNumber = static_cast<uint16_t>(kFirstPetItem + i);
      e.Extra = static_cast<uint16_t>(i);
      e.Key = 200;
    }
    form = CreateGlobalWindow(PetLifeSkillForm, "PetLifeSkillForm", true);
  }
  ~PetErrandsWorld() {
    EndAllLifetimes();
    SetDataFolders("");
  }

  testing_support::TempDir dir_;
  Trov_PetLifeSkillForm* form = nullptr;
};

void BM_PetErrandsPaint(benchmark::State& state) {
  PetErrandsWorld world;
  Trov_PetLifeSkillForm& w = *world.form;
  if (w.Mode != 0 || w.CatalogueCount != Trov_PetLifeSkillForm::kCatalogueLimit || w.PetItemCount != kPetItems)
    state.SkipWithError("the catalogue or the pet's items are not full");
  Tqo_PlainPic frame(800, 600);
  // The mouse over the left list's first slot.
  const TPaintContext ctx{frame.View(), w.Left + 80, w.Top + 118, nullptr};
  RunWithShare(state, "tick_share", [&] {
    w.Paint(ctx);
    benchmark::DoNotOptimize(frame.Pixels());
    benchmark::ClobberMemory();
  }, kTickSeconds);
}
BENCHMARK(BM_PetErrandsPaint)->Unit(benchmark::kMicrosecond);

}  // namespace pet_errands_bench

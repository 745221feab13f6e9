// The martial-arts window rebuilds itself from the role and the catalogue
// whenever the active art changes, a battle starts or the skill list is
// replaced: RefreshSkills with 50 learned arts, each filed under up to three
// categories (a few unique arts and special techniques among them), the
// sword category chosen. The counter tick_share is its time over the 20 ms
// tick (budget 0.02). Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "testkit/SkillTables.h"
#include "windows/arts/Tqo_WugonForm.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

namespace martial_arts_bench {

constexpr int32_t kArts = 50;

void BM_MartialArtsRefresh(benchmark::State& state) {
  CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
  CreateGlobal(StageLifetime(), Role, "Role");
  std::vector<testkit::SkillNameSpec> names;
  std::vector<testkit::SkillAttributeSpec> attributes;
  for (int32_t i = 0; i < kArts; ++i) {
    const bool unique = i % 17 == 5;
    const uint32_t id = unique ? 5500 + static_cast<uint32_t>(i % 30) : 1001 + static_cast<uint32_t>(i) * 7;
    names.push_back({id, "武学" + std::to_string(i)});
    testkit::SkillAttributeSpec a;
    a.id = id;
    a.category = unique ? 1 : 0;
    a.windowFlag = i % 9 == 0 ? 1 : 0;
    a.weaponClasses = {static_cast<uint8_t>(1 + i % 15), static_cast<uint8_t>(1 + (i * 7) % 15),
                       static_cast<uint8_t>(i % 3 == 0 ? 6 : 0)};
    attributes.push_back(a);
    Role->Arts[static_cast<size_t>(i)].SkillId = static_cast<uint16_t>(id);
    Role->Arts[static_cast<size_t>(i)].Level = static_cast<uint16_t>(10 + i);
  }
  KFManager->LoadNameTable(testkit::EncodeSkillNames(names));
  KFManager->LoadAttributeTable(testkit::EncodeSkillAttributes(attributes));
  Role->ArtCount = kArts;
  for (int32_t m = 0; m < Tqo_Role::kEquippedArts; ++m)
    Role->EquippedArts[static_cast<size_t>(m)] = static_cast<int16_t>(Role->Arts[static_cast<size_t>(m * 3)].SkillId);
  CreateGlobal(StageLifetime(), WugonForm, "WugonForm");
  WugonForm->RefreshSkills();
  WugonForm->ChosenPosition = 2;
  RunWithShare(state, "tick_share", [&] {
    WugonForm->RefreshSkills();
    benchmark::DoNotOptimize(WugonForm->RowTexts.data());
    benchmark::ClobberMemory();
  }, kTickSeconds);
  EndAllLifetimes();
}
BENCHMARK(BM_MartialArtsRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace martial_arts_bench

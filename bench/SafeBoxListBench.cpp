// The safe box's contents at the box's limit: the message [185] 36 with
// 5000 records (each a different item of a full item table) taken into the
// stage's safe-box entries with their names, and every entry a line of
// the list dialog "请选择欲提领物品" (name padded to 24 bytes, "x " count).
//
// One iteration closes the dialog and handles the message again, as the
// server's answer to a player opening the box. The counter "tick_share"
// is one message as a share of the 20 ms tick: it must stay at most 0.05.
// Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "handlers/WorldMessages.h"
#include "media/DataFolders.h"
#include "session/StageStorage.h"
#include "session/Tqo_GameSet.h"
#include "support/TestSupport.h"
#include "testkit/WorldTableWriters.h"
#include "windows/dialogs/TDru_Form.h"
#include "world/items/ItemTable.h"

namespace safe_box_list_bench {

constexpr int32_t kRecords = 5000;
constexpr uint8_t kSafeBoxList = 36;

std::string Le16(uint32_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)}; }

class SafeBoxWorld {
 public:
  SafeBoxWorld() {
    std::string items = testkit::ItemFileHeader();
    for (int32_t i = 1; i <= kRecords; ++i)
      items += testkit::ItemFileRecord(static_cast<uint16_t>(20000 + i), "宝物" + std::to_string(i), 20, 100, 0, 0, 1);
    dir_.Write("Dat\\Item3.dat", items);
    SetDataFolders(dir_.Path() + "/");
    LoadItemTable(0);
    BuildItemIdIndex();
    CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
    GameSet->SetDefaults();
    CreateGlobal(StageLifetime(), Dru_Form, "Dru_Form");
    // Sub-code, then (item, extra, state, count) per record.
    message_ = std::string(1, static_cast<char>(kSafeBoxList));
    for (int32_t i = 1; i <= kRecords; ++i)
      message_ += Le16(static_cast<uint32_t>(20000 + i)) + Le16(0) + std::string(1, '\0') +
                  Le16(static_cast<uint32_t>(i % 99 + 1));
  }
  ~SafeBoxWorld() {
    EndAllLifetimes();
    SetDataFolders("");
  }

  const std::string& Message() const { return message_; }

 private:
  testing_support::TempDir dir_;
  std::string message_;
};

void BM_SafeBoxListFill(benchmark::State& state) {
  SafeBoxWorld world;
  TDru_Form& dialog = *Dru_Form;
  RunWithShare(state, "tick_share", [&] {
    dialog.Close();
    OnCartAndMentor(world.Message());
    benchmark::DoNotOptimize(dialog.Lines.data());
    benchmark::ClobberMemory();
  }, kTickSeconds);
  state.counters["lines"] = static_cast<double>(dialog.Lines.size());
  if (!dialog.Shown || dialog.Lines.size() != static_cast<size_t>(kRecords) ||
      StageStorage.BankRecords.size() != static_cast<size_t>(kRecords))
    state.SkipWithError("the dialog does not list every entry");
}
BENCHMARK(BM_SafeBoxListFill)->Unit(benchmark::kMicrosecond);

}  // namespace safe_box_list_bench

// The cross-server battle's two largest messages: the ranking of 1,000
// records of 59 bytes (59), which clears and refills the ranking and
// shows it in the history window, and the table list of 500 records (57)
// into the 500 emptied game tables (the emptying is inside the timing, as
// the list arrives after the tables went). The counter "tick_share" is
// each one's time as a share of the 20 ms tick (it must stay at most
// 0.05); the list followed by the battle list's Refresh at most 0.02.
// Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "handlers/MessageRoutines.h"
#include "session/TGameSession.h"
#include "testkit/LittleEndian.h"
#include "windows/events/Trov_EventWindows.h"

namespace cross_server_tables_bench {

std::string Field(const std::string& text, size_t capacity) {
  std::string f = testkit::Byte(static_cast<int>(text.size())) + text;
  f.resize(capacity + 1, '\0');
  return f;
}

std::string RankingMessage() {
  std::string m = testkit::Byte(59) + testkit::Le16(1000);
  for (uint32_t i = 1; i <= 1000; ++i)
    m += testkit::Le32(i) + testkit::Le16(0) + Field("天下", 15) + testkit::Le32(i) + Field("侠客" + std::to_string(i), 16) +
         testkit::Le32(i * 3) + testkit::Le32(i) + std::string(8, '\0');
  return m;
}

std::string TableListMessage() {
  std::string m = testkit::Byte(57) + testkit::Le16(500);
  for (uint32_t i = 1; i <= 500; ++i)
    m += testkit::Le32(100000 + i) + Field("天下", 15) + Field("桌" + std::to_string(i), 16) + testkit::Byte(1) +
         testkit::Byte(16);
  return m;
}

void BM_CrossServerRanking1000(benchmark::State& state) {
  CreateGlobal(ProgramLifetime(), Session, "Session");
  const std::string message = RankingMessage();
  RunWithShare(state, "tick_share", [&] { HandleActivityMessage(message); }, kTickSeconds);
  state.counters["rows"] = Rov_WCGHistoryForm ? static_cast<double>(Rov_WCGHistoryForm->Lines.size()) : 0;
  EndAllLifetimes();
}
BENCHMARK(BM_CrossServerRanking1000)->Unit(benchmark::kMicrosecond);

void BM_CrossServerTableList500(benchmark::State& state) {
  CreateGlobal(ProgramLifetime(), Session, "Session");
  const std::string message = TableListMessage();
  RunWithShare(state, "tick_share", [&] {
    Session->CrossServerTables.Clear();
    HandleActivityMessage(message);
  }, kTickSeconds);
  state.counters["tables"] = Session->CrossServerTables.UsedCount();
  EndAllLifetimes();
}
BENCHMARK(BM_CrossServerTableList500)->Unit(benchmark::kMicrosecond);

// The list of 500 battles followed by the battle list's rebuild (at most
// 0.02 of the tick).
void BM_CrossServerBattleListRefresh500(benchmark::State& state) {
  CreateGlobal(ProgramLifetime(), Session, "Session");
  const std::string message = TableListMessage();
  TRov_WCGForm form;
  RunWithShare(state, "tick_share", [&] {
    Session->CrossServerTables.Clear();
    HandleActivityMessage(message);
    form.Refresh();
  }, kTickSeconds);
  state.counters["rows"] = static_cast<double>(form.CreatorIds.size());
  EndAllLifetimes();
}
BENCHMARK(BM_CrossServerBattleListRefresh500)->Unit(benchmark::kMicrosecond);

}  // namespace cross_server_tables_bench

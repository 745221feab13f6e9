#include "support/LifetimeCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Lifetime.h"
#include "core/ProgramRandom.h"

namespace testing_support {

namespace {

TGlobalPointerTable linkedTable = nullptr;

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

class LifetimeListener : public ::testing::EmptyTestEventListener {
  // Runs after the fixture's destructor and while the test is still the
  // current one, so the failure is the test's own.
  void OnTestEnd(const ::testing::TestInfo&) override { CheckNothingLeftAlive(); }
};

}  // namespace

bool CheckNothingLeftAlive() {
  std::string report;
  for (TLifetime* lifetime : {&ProgramLifetime(), &SurfaceLifetime(), &StageLifetime()})
    if (!lifetime->Empty()) report += std::string("\n  the ") + lifetime->Name() + " lifetime holds " + Joined(lifetime->Names());
  EndAllLifetimes();
  // What is still set now no lifetime recorded: it is not ours to free, so
  // the globals are only cleared.
  const std::span<const TGlobalPointer> table = linkedTable ? linkedTable() : std::span<const TGlobalPointer>();
  const std::vector<std::string> held = HeldGlobalPointers(table);
  if (!held.empty()) report += "\n  global pointers set outside any lifetime: " + Joined(held);
  for (const TGlobalPointer& global : table)
    if (global.held()) global.clear();
  // A hook left set would answer the next test's draws (often through
  // references to the finished test's locals).
  if (ProgramRandomHookSet()) {
    report += "\n  the program random hook";
    SetProgramRandomHook(nullptr);
  }
  if (report.empty()) return true;
  ADD_FAILURE() << "the test left objects alive:" << report;
  return false;
}

void InstallLifetimeListener(TGlobalPointerTable table) {
  linkedTable = table;
  ::testing::UnitTest::GetInstance()->listeners().Append(new LifetimeListener());
}

}  // namespace testing_support

// The lifetimes of the global objects: one list each, freed last created
// first, early frees and re-creation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Lifetime.h"

namespace {

std::vector<std::string> events;

struct Probe {
  explicit Probe(std::string name) : Name(std::move(name)) { events.push_back("make " + Name); }
  ~Probe() { events.push_back("free " + Name); }
  std::string Name;
};

// Globals of the test's own, in the three lifetimes.
Probe* ProbeA = nullptr;
Probe* ProbeB = nullptr;
Probe* ProbeC = nullptr;
Probe* ProbeD = nullptr;

// Frees ProbeB while it is freed itself.
struct Chain {
  ~Chain() {
    events.push_back("free chain");
    FreeGlobal(&ProbeB);
  }
};
Chain* ChainHolder = nullptr;

class Lifetimes : public ::testing::Test {
 protected:
  Lifetimes() { events.clear(); }
  ~Lifetimes() override { EndAllLifetimes(); }
};

}  // namespace

TEST_F(Lifetimes, EndingFreesTheLastCreatedFirstAndClearsTheGlobals) {
  CreateGlobal(StageLifetime(), ProbeA, "ProbeA", "a");
  CreateGlobal(StageLifetime(), ProbeB, "ProbeB", "b");
  CreateGlobal(StageLifetime(), ProbeC, "ProbeC", "c");
  EXPECT_EQ(StageLifetime().Names(), (std::vector<std::string>{"ProbeA", "ProbeB", "ProbeC"}));
  StageLifetime().End();
  EXPECT_EQ(events, (std::vector<std::string>{"make a", "make b", "make c", "free c", "free b", "free a"}));
  EXPECT_EQ(ProbeA, nullptr);
  EXPECT_EQ(ProbeB, nullptr);
  EXPECT_EQ(ProbeC, nullptr);
  EXPECT_TRUE(StageLifetime().Empty());
}

TEST_F(Lifetimes, FreeingOneEarlyRemovesOnlyItsRecord) {
  CreateGlobal(SurfaceLifetime(), ProbeA, "ProbeA", "a");
  CreateGlobal(SurfaceLifetime(), ProbeB, "ProbeB", "b");
  EXPECT_TRUE(FreeGlobal(&ProbeA));
  EXPECT_EQ(ProbeA, nullptr);
  EXPECT_FALSE(SurfaceLifetime().Holds(&ProbeA));
  EXPECT_FALSE(FreeGlobal(&ProbeA));  // nothing recorded any more
  EXPECT_EQ(SurfaceLifetime().Names(), std::vector<std::string>{"ProbeB"});
  SurfaceLifetime().End();
  EXPECT_EQ(events, (std::vector<std::string>{"make a", "make b", "free a", "free b"}));
}

TEST_F(Lifetimes, CreatingIntoAHeldGlobalFreesTheOldObjectFirst) {
  CreateGlobal(ProgramLifetime(), ProbeA, "ProbeA", "old");
  CreateGlobal(StageLifetime(), ProbeB, "ProbeB", "b");
  // The new one may belong to another lifetime: the old record goes.
  CreateGlobal(StageLifetime(), ProbeA, "ProbeA", "new");
  EXPECT_EQ(ProbeA->Name, "new");
  EXPECT_TRUE(ProgramLifetime().Empty());
  EXPECT_EQ(StageLifetime().Names(), (std::vector<std::string>{"ProbeB", "ProbeA"}));
  StageLifetime().End();
  EXPECT_EQ(events, (std::vector<std::string>{"make old", "make b", "free old", "make new", "free new", "free b"}));
}

TEST_F(Lifetimes, AnObjectThatFreesAnotherWhileItGoesFreesItOnce) {
  CreateGlobal(ProgramLifetime(), ProbeB, "ProbeB", "b");
  CreateGlobal(ProgramLifetime(), ProbeC, "ProbeC", "c");
  CreateGlobal(ProgramLifetime(), ChainHolder, "ChainHolder");
  ProgramLifetime().End();
  EXPECT_EQ(events, (std::vector<std::string>{"make b", "make c", "free chain", "free b", "free c"}));
  EXPECT_EQ(ChainHolder, nullptr);
  EXPECT_TRUE(ProgramLifetime().Empty());
}

TEST_F(Lifetimes, AllLifetimesEndStageFirstThenSurfaceThenProgram) {
  CreateGlobal(ProgramLifetime(), ProbeA, "ProbeA", "program");
  CreateGlobal(SurfaceLifetime(), ProbeB, "ProbeB", "surface");
  CreateGlobal(StageLifetime(), ProbeC, "ProbeC", "stage");
  CreateGlobal(ProgramLifetime(), ProbeD, "ProbeD", "program 2");
  EndAllLifetimes();
  EXPECT_EQ(events, (std::vector<std::string>{"make program", "make surface", "make stage", "make program 2",
                                              "free stage", "free surface", "free program 2", "free program"}));
}

TEST_F(Lifetimes, ARecordWithoutAGlobalRunsItsRoutineAtTheEndOnly) {
  static int released = 0;
  released = 0;
  SurfaceLifetime().Record("pictures", nullptr, [](void*) { ++released; });
  EXPECT_FALSE(FreeGlobal(nullptr));
  EXPECT_EQ(released, 0);
  EXPECT_EQ(SurfaceLifetime().Names(), std::vector<std::string>{"pictures"});
  SurfaceLifetime().End();
  EXPECT_EQ(released, 1);
}

TEST_F(Lifetimes, AGlobalNoLifetimeRecordedIsLeftAlone) {
  Probe own("own");
  ProbeA = &own;
  EXPECT_FALSE(FreeGlobal(&ProbeA));
  EXPECT_EQ(ProbeA, &own);
  ProbeA = nullptr;
}

TEST_F(Lifetimes, AFreeLaterClearsTheGlobalAtOnceAndFreesAtTheNextRun) {
  CreateGlobal(StageLifetime(), ProbeA, "ProbeA", "a");
  CreateGlobal(StageLifetime(), ProbeB, "ProbeB", "b");
  Probe* held = ProbeA;
  EXPECT_TRUE(FreeGlobalLater(ProbeA));
  EXPECT_EQ(ProbeA, nullptr);
  EXPECT_EQ(held->Name, "a");  // still alive while its own code runs
  EXPECT_EQ(events, (std::vector<std::string>{"make a", "make b"}));
  // A new object in the same global is not touched by the deferred free.
  CreateGlobal(StageLifetime(), ProbeA, "ProbeA", "a2");
  EXPECT_FALSE(StageLifetime().Empty());
  RunDeferredFrees();
  EXPECT_EQ(events, (std::vector<std::string>{"make a", "make b", "make a2", "free a"}));
  EXPECT_EQ(ProbeA->Name, "a2");
  RunDeferredFrees();  // nothing twice
  EXPECT_EQ(events.size(), 4u);
  EXPECT_FALSE(FreeGlobalLater(ProbeC));  // nothing held
}

TEST_F(Lifetimes, AFreeLaterStillPendingGoesWithItsLifetime) {
  CreateGlobal(StageLifetime(), ProbeA, "ProbeA", "a");
  EXPECT_TRUE(FreeGlobalLater(ProbeA));
  EXPECT_EQ(StageLifetime().Names(), std::vector<std::string>{"ProbeA"});
  EXPECT_EQ(StageLifetime().Count(), 1u);  // a deferred free is still held
  CreateGlobal(StageLifetime(), ProbeB, "ProbeB", "b");
  EXPECT_EQ(StageLifetime().Count(), 2u);
  StageLifetime().End();
  EXPECT_EQ(events, (std::vector<std::string>{"make a", "make b", "free a", "free b"}));  // the deferred free first
  EXPECT_TRUE(StageLifetime().Empty());
  EXPECT_EQ(StageLifetime().Count(), 0u);
}

TEST_F(Lifetimes, AGlobalNoLifetimeRecordedIsNotFreedLater) {
  Probe own("own");
  ProbeA = &own;
  EXPECT_FALSE(FreeGlobalLater(ProbeA));
  EXPECT_EQ(ProbeA, &own);
  ProbeA = nullptr;
}

TEST_F(Lifetimes, EndingAfterAMarkFreesOnlyWhatWasMadeSinceLastFirst) {
  CreateGlobal(StageLifetime(), ProbeA, "ProbeA", "a");
  const uint64_t mark = StageLifetime().Mark();
  CreateGlobal(StageLifetime(), ProbeB, "ProbeB", "b");
  CreateGlobal(StageLifetime(), ProbeC, "ProbeC", "c");
  StageLifetime().EndAfter(mark);
  EXPECT_EQ(events, (std::vector<std::string>{"make a", "make b", "make c", "free c", "free b"}));
  EXPECT_NE(ProbeA, nullptr);
  EXPECT_EQ(ProbeB, nullptr);
  EXPECT_EQ(ProbeC, nullptr);
  EXPECT_EQ(StageLifetime().Names(), (std::vector<std::string>{"ProbeA"}));
  // The mark still holds for the next run over what it kept.
  CreateGlobal(StageLifetime(), ProbeB, "ProbeB", "b2");
  StageLifetime().EndAfter(mark);
  EXPECT_EQ(ProbeB, nullptr);
  EXPECT_EQ(StageLifetime().Names(), (std::vector<std::string>{"ProbeA"}));
}

TEST_F(Lifetimes, AnEarlyFreeBeforeTheMarkLeavesWhatFollowsItToTheMark) {
  CreateGlobal(StageLifetime(), ProbeA, "ProbeA", "a");
  CreateGlobal(StageLifetime(), ProbeB, "ProbeB", "b");
  const uint64_t mark = StageLifetime().Mark();
  CreateGlobal(StageLifetime(), ProbeC, "ProbeC", "c");
  EXPECT_TRUE(FreeGlobal(&ProbeA));
  StageLifetime().EndAfter(mark);
  EXPECT_EQ(ProbeC, nullptr);
  EXPECT_NE(ProbeB, nullptr);
  EXPECT_EQ(StageLifetime().Names(), (std::vector<std::string>{"ProbeB"}));
}

TEST_F(Lifetimes, EndingAfterAMarkFreesWhatAFreeRoutineMakesAndWhatWasFreedLater) {
  CreateGlobal(StageLifetime(), ProbeA, "ProbeA", "a");
  const uint64_t mark = StageLifetime().Mark();
  CreateGlobal(StageLifetime(), ProbeB, "ProbeB", "b");
  CreateGlobal(StageLifetime(), ChainHolder, "ChainHolder");
  CreateGlobal(StageLifetime(), ProbeC, "ProbeC", "c");
  EXPECT_TRUE(FreeGlobalLater(ProbeC));
  StageLifetime().EndAfter(mark);
  EXPECT_EQ(events, (std::vector<std::string>{"make a", "make b", "make c", "free c", "free chain", "free b"}));
  EXPECT_EQ(ChainHolder, nullptr);
  EXPECT_TRUE(StageLifetime().Holds(&ProbeA));
  EXPECT_EQ(StageLifetime().Names(), (std::vector<std::string>{"ProbeA"}));
}

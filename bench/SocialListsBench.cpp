// The directory's two largest lists: a player list of 1,500 records (64)
// and a party list of 2,000 parties (69), whose end rebuilds the walking
// groups of a map holding 300 characters in 50 parties. The lists repeat
// every iteration, so the players are read anew and the parties made anew,
// as when the server sends them again. The counter "tick_share" is the
// pair's time as a share of the 20 ms tick (it must stay at most 0.10).
// Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "handlers/social/PartyMessages.h"
#include "handlers/social/SocialMessages.h"
#include "platform/Clock.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"
#include "testkit/SocialLists.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PartyManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int32_t kFirstSocialId = 100000;
constexpr int32_t kPlayers = 1500, kParties = 2000, kOnMap = 300, kPartiesOnMap = 50;

struct SocialWorld {
  SocialWorld() {
    platform::SetClock(&clock);
    SetProgramStartTime();
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    CreateGlobal(StageLifetime(), PlayerManager, "PlayerManager");
    CreateGlobal(StageLifetime(), FactionManager, "FactionManager");
    CreateGlobal(StageLifetime(), OrgManager, "OrgManager");
    CreateGlobal(StageLifetime(), PartyManager, "PartyManager");
    CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
    CreateGlobal(StageLifetime(), Role, "Role");
    CreateGlobal(StageLifetime(), GroupManager, "GroupManager");
    std::vector<testkit::ScriptedPlayer> players;
    for (int32_t i = 0; i < kPlayers; ++i) {
      testkit::ScriptedPlayer p;
      p.id = static_cast<uint32_t>(kFirstSocialId + i);
      p.name = "侠客" + std::to_string(i);
      p.partyId = static_cast<int16_t>(i < kOnMap ? 1 + i % kPartiesOnMap : 0);
      players.push_back(p);
    }
    playerList = testkit::PlayerListPayload(players);
    // The first party of every map party is led by its first member.
    for (int32_t party = 1; party <= kParties; ++party) {
      const int32_t leader = party <= kPartiesOnMap ? kFirstSocialId + party - 1 : kFirstSocialId + kPlayers + party;
      const std::string name = "队" + std::to_string(party);
      partyList += Int16ToBytes(static_cast<uint16_t>(party)) + Int32ToBytes(static_cast<uint32_t>(leader)) +
                   static_cast<char>(name.size()) + name;
    }
    OnPlayerList(playerList);
    for (int32_t i = 0; i < kOnMap; ++i) {
      Tqo_Man* man = qo_Mans->ManAt(qo_Mans->AddMan(kFirstSocialId + i));
      man->Player = PlayerManager->PlayerOfId(kFirstSocialId + i);
    }
    qo_Mans->MyRole = qo_Mans->ManAt(0);
    Role->RoleId = kFirstSocialId;
  }
  ~SocialWorld() {
    EndAllLifetimes();
    platform::SetClock(nullptr);
  }
  void Apply() {
    OnPlayerList(playerList);
    OnPartyList(partyList);
  }
  testkit::FakeClock clock;
  std::string playerList, partyList;
};

void BM_PlayerAndPartyListsWithTheGroupRebuild(benchmark::State& state) {
  SocialWorld world;
  for (auto _ : state) world.Apply();
  state.counters["tick_share"] = benchmark::Counter(static_cast<double>(state.iterations()) / 50.0,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["groups"] = GroupManager ? GroupManager->Count : 0;
}
BENCHMARK(BM_PlayerAndPartyListsWithTheGroupRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace

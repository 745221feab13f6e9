// The control bar's event routines: whether the own character stands in the
// event area the server announced, the battle an event NPC starts for the
// own side, and the random swap of the event NPCs' places.
#include <algorithm>
#include <array>
#include <vector>

#include "battle/model/TVH.h"
#include "core/ProgramRandom.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TControlBarState.h"
#include "world/role/RoleRequests.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/role/Tqo_Role.h"

namespace {

struct TMapRange {
  int32_t From, To;
};

// The maps of the four event areas.
const std::array<std::vector<TMapRange>, 4> kEventAreas = {{
    {{3300, 3305}, {3307, 3307}, {3309, 3317}, {3320, 3321}},
    {{1300, 1306}, {1309, 1317}},
    {{2800, 2805}, {2822, 2829}},
    {{8100, 8107}, {8115, 8117}, {8120, 8124}},
}};

// The event area of a map (1-4), 0 for none.
int32_t EventAreaOfMap(int32_t map) {
  for (size_t area = 0; area < kEventAreas.size(); ++area)
    for (const TMapRange& r : kEventAreas[area])
      if (map >= r.From && map <= r.To) return static_cast<int32_t>(area) + 1;
  return 0;
}

struct TEventBattle {
  uint16_t From, To;
  uint8_t Side;
  int32_t Battle;
  bool Random;  // battle id + a random 0 or 1
};

constexpr TEventBattle kEventBattles[] = {
    {60028, 60028, 2, 18003, false}, {60029, 60029, 2, 18004, false}, {60030, 60030, 1, 18001, false},
    {60031, 60031, 1, 18002, false}, {60032, 60034, 2, 18011, true},  {60035, 60037, 2, 18014, true},
    {60038, 60040, 1, 18005, true},  {60041, 60043, 1, 18008, true},  {60044, 60053, 2, 18018, false},
    {60054, 60063, 1, 18017, false},
};

constexpr int32_t kBattleSerials = 99999;

// The numbers 1..n in random order.
std::vector<int32_t> ShuffledNumbers(int32_t n) {
  std::vector<int32_t> numbers;
  for (int32_t i = 1; i <= n; ++i) numbers.push_back(i);
  for (int32_t i = n - 1; i > 0; --i)
    std::swap(numbers[static_cast<size_t>(i)], numbers[static_cast<size_t>(ProgramRandom(i + 1))]);
  return numbers;
}

}  // namespace

bool TControlBarState::IsInEventArea() const {
  const Tqo_Man* own = OwnMan();
  const int32_t area = own ? EventAreaOfMap(own->MapNo) : 0;
  return area != 0 && InvasionCity == area;
}

void TControlBarState::StartEventNpcFight(int32_t look, int32_t firstValue, int32_t extra, int32_t secondValue) {
  const auto look16 = static_cast<uint16_t>(look);
  for (const TEventBattle& b : kEventBattles) {
    if (look16 < b.From || look16 > b.To) continue;
    if (EventSide != b.Side || !MsgSender) return;
    const int32_t battle = b.Battle + (b.Random ? ProgramRandom(2) : 0);
    SendFightRequest(0, 1, 1, look16 & 0xFF, 3, look16 >> 8, extra, battle, ProgramRandom(kBattleSerials),
                     firstValue, secondValue, OwnRoleId());
    return;
  }
}

void TControlBarState::ShuffleEventNpcs(int32_t kind) {
  if (!NPCManager || (kind != 1 && kind != 2)) return;
  const int32_t places = kind == 1 ? 4 : 5;
  const auto matches = [kind](uint16_t look) {
    return look != 0 && (kind == 1 ? look == 41231 : look == 41073 || look == 41074);
  };
  const std::vector<int32_t> order = ShuffledNumbers(places);
  // A place no NPC stood on is no place: an NPC sent there stays put.
  struct TPlace {
    bool Filled = false;
    int32_t X = 0, Y = 0;
  };
  std::vector<TPlace> place(static_cast<size_t>(places) + 1);
  int32_t found = 0;
  for (int32_t slot = 0; slot < NPCManager->Top && found < places; ++slot) {
    const Tqo_NPC* npc = NPCManager->NpcAt(slot);
    if (!npc || !matches(npc->KindId)) continue;
    place[static_cast<size_t>(order[static_cast<size_t>(found++)])] = {true, npc->X, npc->Y};
  }
  int32_t taken = 0;
  for (int32_t slot = 0; slot < NPCManager->Top && taken < places; ++slot) {
    Tqo_NPC* npc = NPCManager->NpcAt(slot);
    if (!npc || !npc->Visible || !matches(npc->KindId)) continue;
    const TPlace& p = place[static_cast<size_t>(++taken)];
    if (!p.Filled) continue;
    npc->X = npc->TargetX = p.X;
    npc->Y = npc->TargetY = p.Y;
  }
}

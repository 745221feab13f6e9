// When a map NPC is shown: the per-kind rules, the map and clock rules of
// the visibility evaluation, and the clock's changes of shichen and ke.
#include "session/TCommandPanelState.h"
#include "session/TControlBarState.h"
#include "world/npcs/EventSpotTables.h"
#include "world/npcs/NpcRules.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/social/Tqo_PlayerManager.h"


namespace {

// Kinds shown by a server-set switch of the command panel (switches
// 462..467).
constexpr struct {
  uint16_t Kind;
  uint8_t Switch;  // index into NpcSwitches
} kSwitchedKinds[] = {{38414, 5}, {60913, 0}, {60916, 1}, {60935, 2}, {60967, 3}, {60983, 4}};

// Kind 60007 is hidden on its fixed spots while the event switch is off.
constexpr struct {
  uint16_t Map;
  int32_t X, Y;
} kEventFixedSpots[] = {{1300, 320, 400}, {2800, 540, 1420}, {3300, 1000, 480}, {8100, 920, 400}};

// The contest NPCs of map 2806: (kind, number) and the stage that shows it.
constexpr struct {
  uint16_t Kind, Number;
  uint8_t Stage;
} kContestNpcs[] = {{41269, 6, 1}, {41270, 9, 2}, {41271, 7, 3}, {41272, 10, 4},
                    {41273, 11, 5}, {41274, 12, 6}, {41275, 8, 7}};

// Kinds whose daily window the placement's time groups give, anywhere.
constexpr uint16_t kDailyWindowKinds[] = {13009, 15013, 22026, 30024};

template <typename T, size_t N>
bool NpcVisibilityListed(const T (&list)[N], int32_t value) {
  for (const T& v : list)
    if (v == value) return true;
  return false;
}

bool NightKind(uint16_t kind) {
  return npc_rules::In(kind, 39001, 39008) || npc_rules::In(kind, 39010, 39019) || kind == 39029 || kind == 39030;
}

bool EventSwitchOn() { return ControlBarState && ControlBarState->InvasionActive != 0; }

bool DailyWindowNpc(const Tqo_NPC& npc, uint16_t map) {
  if (map == 2402 && (npc.Number == 16 || npc.Number == 17 || npc.Number == 21)) return true;
  if (map == 4000 && npc.Number == 124) return true;
  return NpcVisibilityListed(kDailyWindowKinds, npc.KindId);
}

// The shichen s lies in the window from f to u, over midnight when f >= u
// (so f = u means always).
bool NpcVisibilityInWindow(uint8_t s, uint8_t f, uint8_t u) { return f < u ? (f <= s && s <= u) : (s >= f || s <= u); }

}  // namespace

bool Tqo_NPC::ApplyKindRule() {
  const uint16_t map = npc_rules::OwnMap();
  if (map == 2807 && KindId == 38708) return true;
  for (const auto& k : kSwitchedKinds)
    if (k.Kind == KindId) {
      Visible = CommandPanelState ? CommandPanelState->NpcSwitches[k.Switch] : 0;
      return Visible == 0;
    }
  if (npc_rules::PracticeKind(KindId)) {
    if (ApplyPracticeCounter() != 0) return false;
    return true;
  }
  if (npc_rules::CostumeKind(KindId) || npc_rules::EventPigKind(KindId)) return true;
  if (const int record = PlacedNpcRecordOf(KindId); record >= 0) {
    if (!IsEventSpotMap(map) || !PlayerManager) return true;
    const TPlacedNpcRecord& r = PlayerManager->PlacedNpcs[static_cast<size_t>(record)];
    if (r.Kind != KindId || r.Map != map) return true;
    X = HomeX = r.X;
    Y = HomeY = r.Y;
    Visible = 1;
    return false;
  }
  if (npc_rules::In(KindId, 59005, 59010)) {
    // Byte 0 of the flag block is not a kind's.
    Visible = PlayerManager ? PlayerManager->SpecialNpcFlags[static_cast<size_t>(KindId - 59004)] : 0;
    return Visible == 0;
  }
  if (KindId == 60007) {
    if (EventSwitchOn()) return false;
    for (const auto& spot : kEventFixedSpots)
      if (spot.Map == map && spot.X == HomeX && spot.Y == HomeY) return true;
    return false;
  }
  if (KindId == 60375) {
    if (!ControlBarState || ControlBarState->EventMap != map) return true;
    if (const TEventSpot* p = WanderingSpotOnMap(map)) {
      X = HomeX = p->X;
      Y = HomeY = p->Y;
    }
    Visible = 1;
    return false;
  }
  if (KindId == 60862) {
    if (!EventSwitchOn()) return true;
    if (map == 3300 && ControlBarState->InvasionCity == 1) Visible = 1;
    return false;
  }
  return false;
}

uint16_t Tqo_NPC::ApplyPracticeCounter() {
  if (!npc_rules::PracticeKind(KindId)) return 0;
  const uint16_t counter = ControlBarState && PracticeSlot >= 1 && PracticeSlot <= 24
                               ? ControlBarState->PracticeCounters[PracticeSlot - 1u]
                               : 0;
  Visible = counter != 0 ? 1 : 0;
  return counter;
}

void Tqo_NPC::EvaluateVisibility() {
  const uint16_t map = npc_rules::OwnMap();
  const uint8_t s = npc_rules::Shichen(), ke = npc_rules::Ke();
  Visible = 1;
  if (ApplyKindRule()) Visible = 0;
  auto onlyWhen = [this](bool shown) {
    if (!shown) Visible = 0;
  };
  if ((map == 3000 || map == 5000 || map == 6000 || map == 8000) && KindId == 56483) {
    Visible = s <= 1 ? 1 : 0;
    return;
  }
  if (map == 8000 && (KindId == 39003 || KindId == 39007)) Visible = 0;
  if ((map == 1304 || map == 3301 || map == 8101 || map == 10702) && KindId == 39035) Visible = 0;
  if (map == 2801 && KindId == 39003) Visible = 0;
  if (map == 2806 && npc_rules::In(KindId, 41269, 41275)) {
    Visible = 0;
    for (const auto& c : kContestNpcs)
      if (c.Kind == KindId && c.Number == Number && ControlBarState && ControlBarState->ContestStage == c.Stage)
        Visible = 1;
    return;
  }
  if (map == 3313 && KindId == 38536) return onlyWhen(s == 0 && npc_rules::In(ke, 1, 3));
  if (map == 9113 && KindId == 22085) return onlyWhen(s == 0 && ke == 0);
  if (map == 3324 && KindId == 23005) return onlyWhen(s == 8 && ke == 3);
  if (map == 2822 && (Number == 5 || Number == 6)) return onlyWhen(s == 10 || s == 11);
  if (map == 5000 && npc_rules::In(Number, 141, 144)) return onlyWhen(s == 0);
  if (map == 5000 && Number == 145) return onlyWhen(s < 2 || s > 9);
  if ((map == 6000 && Number == 144) || (map == 3000 && Number == 115)) onlyWhen(s < 2 || s > 9);
  if (map == 15 && KindId == 26049) onlyWhen(s == 8);
  if (DailyWindowNpc(*this, map)) onlyWhen(NpcVisibilityInWindow(s, ShowFrom[3], ShowUntil[3]));
  if (NightKind(KindId) && s == 0) Visible = 0;
}

void Tqo_NPC::SetVisible(uint8_t visible) {
  Visible = visible;
  if (npc_rules::OwnMap() == 8000 && (KindId == 39003 || KindId == 39007)) Visible = 0;
}

void Tqo_NPCManager::RefreshVisibility() {
  if (npc_rules::HousingView()) return;
  for (int32_t i = 0; i < Top; ++i)
    if (Tqo_NPC* npc = NpcAt(i)) npc->EvaluateVisibility();
}

void Tqo_NPCManager::OnShichenChanged(uint8_t s) {
  const uint16_t map = npc_rules::OwnMap();
  const uint32_t now = npc_rules::Now();
  for (int32_t i = 0; i < Top; ++i) {
    Tqo_NPC* npc = NpcAt(i);
    if (!npc) continue;
    const uint16_t kind = npc->KindId, number = npc->Number;
    if (map == 2822 && (number == 5 || number == 6)) npc->Show(s == 10 || s == 11);
    if (map == 5000 && npc_rules::In(number, 141, 144)) npc->Show(s == 0);
    if (map == 5000 && number == 145) npc->Show(s < 2 || s > 9);
    if ((map == 6000 && number == 144) || (map == 3000 && number == 115)) npc->Show(s < 2 || s > 9);
    if (map == 15 && kind == 26049) npc->Show(s == 8);
    if (DailyWindowNpc(*npc, map)) {
      if (s == npc->ShowFrom[3]) {
        npc->Visible = 1;
        npc->FrameClock = npc->StopTime = now;
      }
      if (s == (npc->ShowUntil[3] + 1) % 12) {
        npc->Halt();
        npc->Visible = 0;
      }
    }
    if (NightKind(kind)) {
      if (s == 0) {
        npc->SetVisible(0);
        npc->Halt();
      } else if (s == 1) {
        npc->FrameClock = npc->StopTime = now;
        npc->SetVisible(1);
      }
    }
    if (kind == 56483) npc->Show(s == 0);
  }
}

void Tqo_NPCManager::OnKeChanged() {
  const uint16_t map = npc_rules::OwnMap();
  const uint8_t s = npc_rules::Shichen(), ke = npc_rules::Ke();
  for (int32_t i = 0; i < Top; ++i) {
    Tqo_NPC* npc = NpcAt(i);
    if (!npc) continue;
    const uint16_t kind = npc->KindId;
    if (map == 3313 && kind == 38536) npc->Show(s == 0 && npc_rules::In(ke, 1, 3));
    if (map == 3324 && kind == 23005) npc->Show(s == 8 && ke == 3);
    if ((map == 9113 && kind == 22085) || (map == 3501 && kind == 58021)) npc->Show(s == 0 && ke == 0);
  }
}

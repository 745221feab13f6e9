#include "handlers/contests/ContestEventMessages.h"

#include <array>
#include <cstdint>

#include "core/ProtocolError.h"
#include "handlers/services/CardMarketMessages.h"
#include "handlers/contests/ChampionKingMessages.h"
#include "handlers/contests/ContestSettingMessages.h"
#include "handlers/contests/ContestSmallMessages.h"
#include "handlers/contests/ContestEventNpcMessages.h"
#include "handlers/housing/HolyBeastMessages.h"
#include "handlers/contests/HorseRaceMessages.h"
#include "handlers/contests/PrizeFlagMessages.h"
#include "handlers/contests/PrizeHeroMessages.h"
#include "handlers/contests/SparringMessages.h"
#include "handlers/contests/EventBattleCounterMessages.h"
#include "handlers/contests/EventBattleEffectMessages.h"
#include "handlers/contests/EventBattleFighterMessages.h"
#include "handlers/contests/EventBattleGridMessages.h"
#include "handlers/services/StorageBoxMessages.h"
#include "handlers/contests/TournamentMessages.h"
#include "handlers/contests/ZodiacMessages.h"
#include "net/TPayloadReader.h"
#include "session/TControlBarState.h"
#include "windows/chat/NpcTalkTables.h"
#include "windows/crafting/TFal_Inlay.h"
#include "windows/chat/TDru_NpcTalk.h"
#include "windows/rewards/TDru_Laba.h"
#include "world/FeatureListHooks.h"

namespace contest_event {

// The strengthening result (result byte, new level byte) goes to an open
// socketing window; without one it is dropped.
void OnStrengthenResult(const std::string& fields) {
  TPayloadReader r(fields);
  const uint8_t result = r.Byte(0), level = r.Byte(1);
  if (Fal_Inlay) Fal_Inlay->ApplyStrengthenResult(result, level);
}

// One handling: the sub-code and the fields after it.
using THandling = void (*)(uint8_t sub, const std::string& fields);

struct TRow {
  uint8_t Sub;
  THandling Handling;
};

constexpr int32_t kTreasureKind = 1, kRebirthTreasureKind = 15, kUsedItemKind = 19, kReceivedItemKind = 46;

void FeatureList(int32_t kind, const std::string& fields) { FeatureListHooks.Fill(0, kind, fields); }

const TRow kRows[] = {
    // The sign-up results and the contest bout's end.
    {3, OnContestSignUpResult},
    {4, OnContestSignUpResult},
    {10, [](uint8_t, const std::string& f) { OnContestBoutOver(f); }},
    {12, OnContestSignUpResult},
    {13, OnContestSignUpResult},
    // The tournament answers and histories.
    {5, [](uint8_t, const std::string& f) { OnMartialAnswer(f); }},
    {6, [](uint8_t, const std::string& f) { OnMartialHistory(f); }},
    // The prize order of the top three.
    {7, [](uint8_t, const std::string& f) { OnPrizeOrder(f); }},
    {8, [](uint8_t, const std::string& f) { OnSectAnswer(f); }},
    {9, [](uint8_t, const std::string& f) { OnSectHistory(f); }},
    {14, OnTeamAnswer},
    {15, OnTeamAnswer},
    {16, OnTeamAnswer},
    {17, OnTeamAnswer},
    {18, OnTeamAnswer},
    {19, OnTeamAnswer},
    {20, [](uint8_t, const std::string& f) { OnTeamHistory(f); }},
    // The team tournament's hero roles.
    {21, [](uint8_t, const std::string& f) { OnHeroRolesOpened(f); }},
    {22, [](uint8_t, const std::string& f) { OnHeroRolesUpdated(f); }},
    {23, [](uint8_t, const std::string& f) { OnHeroRoleTaken(f); }},
    {24, [](uint8_t, const std::string& f) { OnHeroRolesRewritten(f); }},
    // The server's corrections of the fighters in special battles.
    {27, [](uint8_t, const std::string& f) { OnBattleCarriers(f); }},
    {28, OnBattleItemTimer},
    {29, OnOwnInnerPower},
    {30, OnBattleHitPoints},
    {31, OnHeroSkillState},
    {32, [](uint8_t, const std::string& f) { OnCaptureScores(f); }},
    {37, [](uint8_t, const std::string& f) { OnHeroForms(f); }},
    {38, [](uint8_t, const std::string& f) { OnHeroFormKillTally(f); }},
    {40, OnBattleItemTimer},
    {41, OnOwnInnerPower},
    {42, OnBattleHitPoints},
    {43, OnHeroSkillState},
    {45, [](uint8_t, const std::string& f) { OnFighterEffectAnimation(f); }},
    {47, [](uint8_t, const std::string& f) { OnSkillCostSwitch(f); }},
    {70, [](uint8_t, const std::string& f) { OnBattleBoost(f); }},
    {75, [](uint8_t, const std::string& f) { OnBossAction(f); }},
    // What the server puts on the special battles' grid.
    {25, [](uint8_t, const std::string& f) { OnGridObjects(f); }},
    {26, [](uint8_t, const std::string& f) { OnGridObject(f); }},
    {48, OnMarker},
    {49, OnMarker},
    {55, [](uint8_t, const std::string& f) { OnTrapLaid(f); }},
    {57, [](uint8_t, const std::string& f) { OnTrapSprung(f); }},
    {58, [](uint8_t, const std::string& f) { OnTrapGridReload(f); }},
    {60, [](uint8_t, const std::string& f) { OnTrapRemoved(f); }},
    {72, [](uint8_t, const std::string& f) { OnSiegeBuildings(f); }},
    {73, [](uint8_t, const std::string& f) { OnBuildingHitPoints(f); }},
    // Sparring and duel invitations (33 single, 35 group) and outcomes.
    {33, OnSparringInvitation},
    {34, OnSparringOutcome},
    {35, OnSparringInvitation},
    {36, OnSparringOutcome},
    // The event opening times (80 the horse race's) and the race.
    {39, OnEventOpeningTime},
    {71, OnEventOpeningTime},
    {80, OnEventOpeningTime},
    {81, [](uint8_t, const std::string& f) { OnRaceLineUp(f); }},
    {82, [](uint8_t, const std::string& f) { OnRaceSprintAllowance(f); }},
    {83, [](uint8_t, const std::string& f) { OnRaceStart(f); }},
    {84, [](uint8_t, const std::string& f) { OnRacerSpeed(f); }},
    {85, [](uint8_t, const std::string& f) { OnRaceStanding(f); }},
    {86, [](uint8_t, const std::string& f) { OnRacerMove(f); }},
    // The other contest events.
    {44, [](uint8_t, const std::string& f) { OnContestReward(f); }},
    {46, [](uint8_t, const std::string& f) { OnContestDialogue(f); }},
    {51, [](uint8_t, const std::string& f) { OnHolyBeastStages(f); }},
    {52, [](uint8_t, const std::string& f) { OnWorkMasterRefusal(f); }},
    {53, [](uint8_t sub, const std::string& f) { OnHolyBeastFeeding(sub, f); }},
    {54, [](uint8_t sub, const std::string& f) { OnHolyBeastFeeding(sub, f); }},
    {56, [](uint8_t, const std::string& f) { OnContestDropRequest(f); }},
    {59, [](uint8_t, const std::string& f) { OnWarKind15Kills(f); }},
    // Rings and summons.
    {90, [](uint8_t, const std::string& f) { OnRingOffered(f); }},
    {91, [](uint8_t, const std::string& f) { OnRingAnswered(f); }},
    {92, [](uint8_t, const std::string& f) { OnSummons(f); }},
    {93, [](uint8_t, const std::string& f) { OnSummonsAnswered(f); }},
    {94, [](uint8_t, const std::string& f) { OnOwnRingSlot(f); }},
    {97, [](uint8_t, const std::string& f) { FeatureList(kTreasureKind, f); }},
    // The uncovered pieces of the maze map.
    {98, [](uint8_t, const std::string& f) { OnMazeMarks(f); }},
    {99, [](uint8_t, const std::string& f) { OnOwnMapFlag(f); }},
    // The card market's offers.
    {105, [](uint8_t, const std::string& f) { OnCardOffers(f); }},
    {106, [](uint8_t, const std::string& f) { OnCardSaleResult(f); }},
    {107, [](uint8_t, const std::string& f) { OnCardWithdrawalResult(f); }},
    {108, [](uint8_t, const std::string& f) { OnCardPurchaseResult(f); }},
    {114, [](uint8_t, const std::string& f) { FeatureList(kRebirthTreasureKind, f); }},
    {151, [](uint8_t, const std::string& f) { OnPrizeAndFlags(f); }},
    {153, [](uint8_t, const std::string& f) { FeatureList(kUsedItemKind, f); }},
    // The special battles' counters, marked cells and boss banners.
    {121, OnBattleCounter},
    {122, OnBattleCounter},
    {123, OnBattleCounter},
    {124, OnMemoryPuzzle},
    {125, OnMemoryPuzzle},
    {126, OnMemoryPuzzle},
    {127, OnMemoryPuzzle},
    {128, OnMemoryPuzzle},
    {129, OnMemoryPuzzle},
    {130, [](uint8_t, const std::string& f) { OnVillagerCounts(f); }},
    {133, OnBossMessage},
    {134, OnBossMessage},
    {135, OnBossMessage},
    {136, OnBossMessage},
    {137, OnBossMessage},
    {138, OnBossMessage},
    {140, OnBossMessage},
    {141, OnBossMessage},
    {149, OnSideScores},
    {152, [](uint8_t, const std::string& f) { OnKillTally(f); }},
    {200, [](uint8_t, const std::string& f) { OnPickupCount(f); }},
    {201, [](uint8_t, const std::string& f) { OnCellMarks(f); }},
    {202, [](uint8_t, const std::string& f) { OnTorchCell(f); }},
    {215, OnSideScores},
    // Fighter effects and the war-god battle.
    {118, [](uint8_t, const std::string& f) { OnFighterAura(f); }},
    {119, [](uint8_t, const std::string& f) { OnFighterAuraPair(f); }},
    {131, [](uint8_t, const std::string& f) { OnBossDisplayState(f); }},
    {132, [](uint8_t, const std::string& f) { OnHatePoints(f); }},
    {189, [](uint8_t, const std::string& f) { OnBattleMode(f); }},
    {191, [](uint8_t, const std::string& f) { OnStateText(f); }},
    {190, [](uint8_t, const std::string& f) { OnSideCells(f); }},
    {196, OnClearStateValues},
    {197, OnClearStateValues},
    {207, [](uint8_t, const std::string& f) { OnWarGod(f); }},
    // The champion-king contest (handlers/contests/ChampionKingMessages.h).
    {170, [](uint8_t, const std::string& f) { OnKingTeams(f); }},
    {171, [](uint8_t, const std::string& f) { OnKingTeamChanged(f); }},
    {172, [](uint8_t, const std::string& f) { OnKingTeamCleared(f); }},
    {175, [](uint8_t, const std::string& f) { OnKingPrizes(f); }},
    {176, [](uint8_t, const std::string&) { OnKingBoxClosed(); }},
    // The storage boxes' contents, withdrawals and item changes.
    {177, [](uint8_t, const std::string& f) { OnStorageBoxContents(f); }},
    {178, [](uint8_t, const std::string& f) { OnStorageBoxWithdrawn(f); }},
    {179, [](uint8_t, const std::string& f) { OnStorageBoxItemsChanged(f); }},
    {154, [](uint8_t, const std::string& f) { FeatureList(kReceivedItemKind, f); }},
    // The switched event NPCs (switch 1 is also the festival flag).
    {183, OnEventNpcSwitch},
    {185, OnEventNpcSwitch},
    {198, OnEventNpcSwitch},
    {203, OnEventNpcSwitch},
    {205, OnEventNpcSwitch},
    {213, OnEventNpcSwitch},
    // The city invasion, the roaming NPCs and the staged event of map 2806.
    {100, [](uint8_t, const std::string& f) { OnInvasionState(f); }},
    {101, [](uint8_t, const std::string& f) { OnInvasionPlacements(f); }},
    {102, [](uint8_t, const std::string& f) { OnInvasionRemaining(f); }},
    {103, [](uint8_t, const std::string& f) { OnInvasionCity(f); }},
    {104, [](uint8_t, const std::string& f) { OnInvasionLabels(f); }},
    {112, [](uint8_t, const std::string& f) { OnRoamingNpcs(f); }},
    {173, [](uint8_t, const std::string& f) { OnStagedEventStep(f); }},
    {174, [](uint8_t, const std::string& f) { OnStagedEventStage(f); }},
    // The prize of machine 4's spin (item id).
    {184, [](uint8_t, const std::string& f) { OnSlotMachinePrize(f); }},
    // The socketing window's strengthening result: result, new level.
    {210, [](uint8_t, const std::string& f) { OnStrengthenResult(f); }},
    // The zodiac draw and the own prize flag (forms 2 and 3).
    {212, [](uint8_t, const std::string& f) { OnZodiacMessage(f); }},
    // The one-field settings and notices (handlers/contests/ContestSettingMessages.h).
    {109, OnCharacterMarks},
    {187, OnCharacterMarks},
    {188, OnCharacterMarks},
    {110, [](uint8_t, const std::string& f) { OnWoundStatus(f); }},
    {111, [](uint8_t, const std::string& f) { OnWoundModeSwitches(f); }},
    {113, [](uint8_t, const std::string&) { OnSceneEffectEnd(); }},
    {115, [](uint8_t, const std::string&) { OnForcedFight(); }},
    {116, [](uint8_t, const std::string& f) { OnAutoPracticeChoices(f); }},
    {117, [](uint8_t, const std::string& f) { OnControlBarEventByte(f); }},
    {120, [](uint8_t, const std::string&) { OnForcedUnequip(); }},
    {142, [](uint8_t sub, const std::string&) { OnBossNotice(sub); }},
    {143, [](uint8_t sub, const std::string&) { OnBossNotice(sub); }},
    {144, [](uint8_t sub, const std::string&) { OnBossNotice(sub); }},
    {145, [](uint8_t sub, const std::string&) { OnBossNotice(sub); }},
    {146, [](uint8_t sub, const std::string&) { OnBossNotice(sub); }},
    {147, [](uint8_t sub, const std::string&) { OnBossNotice(sub); }},
    {148, [](uint8_t sub, const std::string&) { OnBossNotice(sub); }},
    {181, [](uint8_t sub, const std::string&) { OnBossNotice(sub); }},
    {182, [](uint8_t sub, const std::string&) { OnBossNotice(sub); }},
    {150, [](uint8_t, const std::string& f) { OnOwnRanks(f); }},
    {180, [](uint8_t, const std::string& f) { OnMiniGameDraw(f); }},
    {186, [](uint8_t, const std::string& f) { OnOfferingRecords(f); }},
    {192, OnKillScore},
    {204, OnKillScore},
    {193, [](uint8_t, const std::string& f) { OnPlayerTags(f); }},
    {194, [](uint8_t, const std::string& f) { OnBattleSkillSlots(f); }},
    {195, [](uint8_t, const std::string&) { OnContestServerMode(); }},
    {206, [](uint8_t, const std::string& f) { OnRemainingValidTime(f); }},
    {208, [](uint8_t, const std::string& f) { OnTitleExclusions(f); }},
    {209, [](uint8_t, const std::string& f) { OnSuitRecords(f); }},
    {214, [](uint8_t, const std::string& f) { OnKillScoreRanking(f); }},
};

// Sub-codes 3..215 each select one entry (index sub-code - 3).
constexpr uint8_t kFirstSub = 3, kLastSub = 215;
constexpr size_t kEntries = kLastSub - kFirstSub + 1;

// The handling of each sub-code (nullptr: none), built once from the rows.
const std::array<THandling, kEntries>& Handlings() {
  static const std::array<THandling, kEntries> table = [] {
    std::array<THandling, kEntries> t{};
    for (const TRow& row : kRows)
      if (row.Sub >= kFirstSub && row.Sub <= kLastSub) t[row.Sub - kFirstSub] = row.Handling;
    return t;
  }();
  return table;
}

}  // namespace contest_event

void OnContestEvent(const std::string& payload) {
  TPayloadReader r(payload);
  if (r.Size() == 0) return;
  const uint8_t sub = r.SubCode();
  if (sub < contest_event::kFirstSub || sub > contest_event::kLastSub) return;
  if (const contest_event::THandling handling = contest_event::Handlings()[sub - contest_event::kFirstSub])
    handling(sub, r.Rest(1));
}

void OnSlotMachinePrize(const std::string& fields) {
  const TPayloadReader r(fields);
  const uint16_t prize = r.Word(0);
  if (Dru_Laba) Dru_Laba->SetPrizeItem(prize);
}

void OnMazeMarks(const std::string& fields) {
  if (!ControlBarState) return;
  constexpr int32_t kMazeMarks = 18;
  for (int32_t n = 0; n < kMazeMarks; ++n) ControlBarState->SwitchFlags[static_cast<size_t>(n)] = 0;
  for (const char c : fields) {
    const uint8_t mark = static_cast<uint8_t>(c);
    if (mark >= 1 && mark <= kMazeMarks) ControlBarState->SwitchFlags[mark - 1u] = 1;
  }
}

void OnContestDialogue(const std::string& fields) {
  TPayloadReader r(fields);
  const uint8_t variant = r.Byte(0);
  const uint8_t stage = r.Byte(1);
  if (stage < 1 || stage > 10) throw TProtocolError("opcode 169/46: a stage outside 1-10");
  const int32_t kind = npc_talk_tables::StoryKindOf(variant, stage);
  if (kind == 0) throw TProtocolError("opcode 169/46: a talk kind outside 17-40");
  OpenNewNpcTalk(kind);
}

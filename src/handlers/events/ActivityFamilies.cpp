#include "handlers/events/ActivityFamilies.h"

#include "handlers/role/AttributeWeaponMessages.h"
#include "handlers/events/BattleEffectMessages.h"
#include "handlers/events/CrossServerMessages.h"
#include "handlers/events/EventNpcMessages.h"
#include "handlers/events/LotteryMessages.h"
#include "handlers/events/QuizWarMessages.h"
#include "net/TPayloadReader.h"

void HandleQuizAndWarMessage(const TPayloadReader& message) {
  switch (message.SubCode()) {
    case 12: OnQuizQuestion(message); break;
    case 13: OnQuizAnswerResult(message); break;
    case 14: OnQuizEnded(message); break;
    case 15: OnQuizScore(message); break;
    case 16: OnQuizPrizes(message); break;
    case 17: OnQuizRegistration(message); break;
    case 45: OnQuizRunning(message); break;
    case 31: OnWarSlotList(message); break;
    case 32: OnWarOpenResult(message); break;
    case 33: OnWarJoinedAsMember(message); break;
    case 34: OnWarMemberJoined(message); break;
    case 35: OnWarMemberLeft(message); break;
    case 36: OnWarBattlefield(message); break;
    case 37: OnWarSlotClosed(message); break;
    case 38: OnWarKills(message); break;
    case 39: OnWarSpoils(message); break;
    case 40: OnWarLeftBattle(message); break;
    case 41: OnWarTooFew(message); break;
    case 46: OnWarCampNotice(message); break;
    default: break;
  }
}
void HandleCrossServerMessage(const TPayloadReader& message) {
  switch (message.SubCode()) {
    case 47: OnCrossOwnSeat(message); break;
    case 48: OnCrossSeatTaken(message); break;
    case 49: OnCrossSeatLeft(message); break;
    case 50: OnCrossPlaceCamp(message); break;
    case 51: OnCrossPlaceClosed(message); break;
    case 52: OnCrossSeatExpelled(message); break;
    case 53: OnCrossTableState(message); break;
    case 54: OnCrossTableCreated(message); break;
    case 55: OnCrossTableClosed(message); break;
    case 57: OnCrossTableList(message); break;
    case 58: OnCrossCharacterResults(message); break;
    case 59: OnCrossRanking(message); break;
    case 60:
    case 61: OnCrossPlaceConfirmed(message); break;
    case 62: OnCrossTableChat(message); break;
    case 64: OnCrossServerSkills(message); break;
    case 65: OnCrossTableValues(message); break;
    case 68: OnCrossRankingSearch(message); break;
    default: break;
  }
}
void HandleEventNpcMessage(const TPayloadReader& message) {
  switch (message.SubCode()) {
    case 18: OnEventNpcSpots(message); break;
    case 19: OnCityEventNpcsHidden(message); break;
    case 20: OnCityEventNpcsShown(message); break;
    case 21: OnPracticeSpotValues(message); break;
    case 22: OnEventNpcFight(message); break;
    case 23: OnTrainingResults(message); break;
    case 90: OnNpcArrivalNotice(message); break;
    case 92: OnWanderingNpc(message); break;
    case 93: OnNpcHpOverrides(message); break;
    case 79: OnBattleEffectsSet(message); break;
    case 81: OnBattleEffectAmount(message); break;
    case 84: OnBattleEffectHit(message); break;
    case 85: OnBattleEffectsCleared(message); break;
    case 87: OnFighterMarks(message); break;
    case 88: OnBattleByte(message); break;
    case 91: OnBattleSwitch(message); break;
    case 74: OnRaisedWeaponGained(message); break;
    case 75: OnRaisedWeaponRecords(message); break;
    case 77: OnRaisedWeaponValues(message); break;
    case 83: OnRaisedWeaponRemoved(message); break;
    case 105: OnAncientWeaponGained(message); break;
    case 106: OnAncientWeaponRecords(message); break;
    case 107: OnAncientWeaponValues(message); break;
    case 108: OnAncientWeaponRemoved(message); break;
    default: break;
  }
}
void HandleLotteryMessage(const TPayloadReader& message) {
  if (message.SubCode() == 125) OnExchangeResult(message);
}

#include "handlers/ActivityFamilies.h"

#include "handlers/QuizWarMessages.h"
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
void HandleCrossServerMessage(const TPayloadReader&) {}
void HandleEventNpcMessage(const TPayloadReader&) {}
void HandleLotteryMessage(const TPayloadReader&) {}

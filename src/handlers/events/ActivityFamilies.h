#pragma once
// The families of the activity message: each routine takes its message
// (the sub-code byte first).
//
// - HandleQuizAndWarMessage: the quiz event (12-17, 45) and the famous-sect
//   war (31-41, 46), one routine a sub-code (handlers/events/QuizWarMessages.h).
// - HandleCrossServerMessage: the cross-server tables, seats, ranking and
//   chat (47-55, 57-62, 64, 65, 68), one routine a sub-code
//   (handlers/events/CrossServerMessages.h).
// - HandleEventNpcMessage: the event NPCs, event fights and training tables
//   (18-23, 90, 92, 93: handlers/events/EventNpcMessages.h), the battle effects
//   (79, 81, 84, 85, 87, 88, 91: handlers/events/BattleEffectMessages.h) and the
//   attribute weapons (74, 75, 77, 83, 105-108:
//   handlers/role/AttributeWeaponMessages.h).
// - HandleLotteryMessage: the exchange result 125
//   (handlers/events/LotteryMessages.h).
class TPayloadReader;

void HandleQuizAndWarMessage(const TPayloadReader& message);
void HandleCrossServerMessage(const TPayloadReader& message);
void HandleEventNpcMessage(const TPayloadReader& message);
void HandleLotteryMessage(const TPayloadReader& message);

#include "handlers/ActivityFamilies.h"

#include "net/TPayloadReader.h"

void HandleQuizAndWarMessage(const TPayloadReader&) {}
void HandleCrossServerMessage(const TPayloadReader&) {}
void HandleEventNpcMessage(const TPayloadReader&) {}
void HandleLotteryMessage(const TPayloadReader&) {}

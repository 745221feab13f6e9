#include "session/TGameSession.h"

bool TGameSession::TestFlagBit(int32_t) const { return false; }
void TGameSession::SetFlagBit(int32_t, bool) {}
bool TGameSession::TestRewardFlagBit(int32_t) const { return false; }
void TGameSession::SetRewardFlagBit(int32_t, bool) {}

#include "session/ConfessionRecords.h"

TConfessionRecords ConfessionRecords;
std::array<int32_t, 2> ConfessionReplyValues{};

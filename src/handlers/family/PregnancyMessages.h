#pragma once
// The pregnancy sub-codes of message 191 and the naming of a new child:
// births (61), the dates of the next pregnancy (62, 95), the midwife's
// lists (63, 64), a child given to the system (66), the child view (67,
// 84), the naming question (85), the list dialog's close (96), the marks
// of expecting players (99, 100) and the wrong-password notice (102). The
// other children's sub-codes are handlers/family/ChildMessages.h's.
//
// The dates are the 8-byte floating dates of the calendar: one that is not
// a number, infinite or outside years 1..9999 (IsCalendarDate,
// core/TextUtils.h) is a protocol error and is never shown. Fixed fields
// are read before anything changes; the id lists of 99 and 100 apply the
// ids before one cut short.
#include <cstdint>
#include <string>

bool IsPregnancySubCode(uint8_t subCode);

// The whole payload of message 191, its sub-code first (a pregnancy one).
void HandlePregnancyMessage(const std::string& payload);

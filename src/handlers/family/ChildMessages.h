#pragma once
// The children's sub-codes 65-103 of message 191: the own child's record
// and items, the other children's appearance, renames, activities, work,
// equipment and the notices of the child window's settings. Each body is
// read whole into a plain record before anything changes, so a body cut
// short (a record under 39 or 1777 bytes, an item entry under 5) stops
// with TProtocolError and changes nothing; lists of records read to the end
// of the payload apply their whole records, and a trailing partial record
// is then a TProtocolError.
#include <cstdint>
#include <string>

// Sub-codes 65..103 are the children's (some of them unused); others are
// not.
inline bool IsChildSubCode(uint8_t subCode) { return subCode >= 65 && subCode <= 103; }

// The whole payload of message 191, its sub-code first (one of the
// children's).
void HandleChildMessage(const std::string& payload);

#pragma once
// The sea headquarters' messages of opcode 194 (sub-codes 1 to 5): the
// stored layout, the device records, the editing answers, the holy beast's
// state and the feeding contribution. The base bonus levels (sub-code 6)
// stay with OnSeaZoneBase (handlers/FeatureMessages.h), which hands the
// other sub-codes here.
#include <cstdint>
#include <string>

// `sub` is the payload's first byte, `body` the rest. False for a sub-code
// that is not one of these. A body too short for its fields is dropped
// whole (a protocol error the dispatcher logs).
bool OnSeaHeadquartersMessage(uint8_t sub, const std::string& body);

#pragma once
// The two chat permission bytes: the server's mute messages clear and set
// them; start-up allows both (1).
#include <cstdint>

extern uint8_t ChatPermission1;
extern uint8_t ChatPermission2;

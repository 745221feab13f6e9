#pragma once
// The requests of the cross-server battle's tables ([31] family). Plain
// routines: each builds its bytes and queues them on the connection.
#include <cstdint>

// [31 24 02] + uint8 seat: the creator's answer to a seat expelled while
// its player was not ready.
void SendCrossSeatExpelReply(uint8_t seat);

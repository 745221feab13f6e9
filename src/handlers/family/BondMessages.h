#pragma once
// The attribute-point window's messages (176) and the partner bond (179);
// the handlers are declared with the world's messages (WorldMessages.h).
#include <cstdint>

// The answer to the partner invitation: [90 02] + the pending inviter's id
// + 1 (yes) or 2 (no).
void OnPartnerInviteAnswer(bool ok, int32_t tag);

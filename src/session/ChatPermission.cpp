#include "session/ChatPermission.h"

uint8_t PublicChatAllowed = 0;
uint8_t ChatAllowed = 0;

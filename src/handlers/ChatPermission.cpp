#include "handlers/ChatPermission.h"

uint8_t ChatPermission1 = 0;
uint8_t ChatPermission2 = 0;

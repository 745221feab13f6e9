#include "windows/Tqo_ChannelPop.h"

Tqo_ChannelPop* ChannelPop = nullptr;

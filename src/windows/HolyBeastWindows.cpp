#include "windows/HolyBeastWindows.h"

TGYT_FeedStBeast* GYT_FeedStBeast = nullptr;
TGYT_RewardFeedForm* GYT_RewardFeedForm = nullptr;

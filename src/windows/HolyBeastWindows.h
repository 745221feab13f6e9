#pragma once
// The sea headquarters' two windows: the holy-beast feeding window and the
// money input that sets the purchase amount (the leader's).
#include "windows/ServiceWindows.h"

// Least version: shown when opened; no beast, food list or feeding request
class TGYT_FeedStBeast : public TServiceWindow {};
// Least version: shown when opened; no amount is typed or sent
class TGYT_RewardFeedForm : public TServiceWindow {};

extern TGYT_FeedStBeast* GYT_FeedStBeast;
extern TGYT_RewardFeedForm* GYT_RewardFeedForm;

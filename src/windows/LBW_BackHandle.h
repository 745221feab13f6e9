#pragma once
// The reward bag: what the server's reward-bag messages fill; no window.
class LBW_BackHandle {};

extern LBW_BackHandle* BackHandle;

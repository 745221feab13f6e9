#pragma once
// The reward bag's object, created and freed with the game windows. It holds
// nothing yet.
// Least version: an empty object; the reward bag holds nothing
class LBW_BackHandle {};

extern LBW_BackHandle* BackHandle;

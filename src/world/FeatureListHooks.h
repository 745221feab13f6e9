#pragma once
// The shared feature list window as the model (the NPC click, the NPC
// services, the weapon check after an equipment change) and the server's
// messages that open a feature list reach it: filled and shown by feature
// kind. The views set the hook when the game stage's windows are made and
// clear it when the stage ends.
#include <cstdint>
#include <string>

#include "core/Hook.h"

struct TFeatureListHooks {
  // The window filled for the mode, feature kind and text.
  THook<void(int32_t mode, int32_t kind, const std::string& text)> Fill{"FeatureListHooks.Fill"};

  void Clear() { Fill.Clear(); }
};
extern TFeatureListHooks FeatureListHooks;

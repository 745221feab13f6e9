#pragma once
// The light-effect preview's steps that the scene controller takes in
// scene mode 10: it draws the preview scene instead of the map, then steps
// its timeline, once a frame. The preview's unit sets them for the game
// stage (InstallLightPreviewHooks, windows/arts/TROV_EditLight.h); they do
// nothing while no preview exists.
#include "core/Hook.h"

struct TLightPreviewHooks {
  // The preview scene onto the work picture.
  THook<void()> Draw{"LightPreviewHooks.Draw"};
  // One step of the preview's timeline (after Draw).
  THook<void()> Animate{"LightPreviewHooks.Animate"};
};
extern TLightPreviewHooks LightPreviewHooks;

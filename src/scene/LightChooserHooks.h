#pragma once
// The light-effect chooser's scene (scene mode 11): the scene controller
// draws and animates it each frame and the window manager hands it the
// mouse, through these hooks. The chooser's unit sets them for the game
// stage (InstallLightChooserHooks, windows/arts/TDru_BuildLight.h); each does
// nothing while no chooser exists.
#include <cstdint>

#include "core/Hook.h"

struct TLightChooserHooks {
  // The chooser's scene onto the work picture.
  THook<void()> Draw{"LightChooserHooks.Draw"};
  // The chooser's animation step of the scene update.
  THook<void()> Animate{"LightChooserHooks.Animate"};
  // Presses and releases (button, screen x, y) and moves of the mouse.
  THook<void(uint8_t, int32_t, int32_t)> MouseDown{"LightChooserHooks.MouseDown"};
  THook<void(uint8_t, int32_t, int32_t)> MouseUp{"LightChooserHooks.MouseUp"};
  THook<void(int32_t, int32_t)> MouseMove{"LightChooserHooks.MouseMove"};
};
extern TLightChooserHooks LightChooserHooks;

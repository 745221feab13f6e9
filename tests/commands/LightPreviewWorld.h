#pragma once
// The command-panel world with the light preview's data: the background
// "g10002" of "pic\SceneBG.mrg" (unless the test leaves it out), the gauge
// "chip2" of "FightPic\FightPic.mrg" and the sample lights of
// "pic\KongFu6.mrg" (1..8) and "pic\KongFu7.mrg" (9..16 and 81); the
// preview's hooks are set, the work picture (800 x 600) exists, and the
// own 气 is 100 of 100.
#include <cstdint>
#include <string>

#include "commands/CommandTestSupport.h"

namespace command_test {

class LightPreviewWorld : public CommandWorld {
 protected:
  explicit LightPreviewWorld(bool withBackground = true);
  ~LightPreviewWorld() override;

  // Animate once a frame, `ms` of game clock apart, until the timeline has
  // made `steps` steps more or `frames` frames have passed.
  void RunSteps(int32_t steps, int32_t ms = 10, int32_t frames = 10000);
  // The system buttons' and the news window's last shown state the hooks
  // were given (-1 never).
  int32_t SysButtonsShown = -1;
  int32_t NewsShown = -1;
};

}  // namespace command_test

#include "testkit/TalkPanelPictures.h"

namespace testkit {

std::vector<UiPicture> TalkPanelPictures() {
  UiPicture panel("tlk002", 593, 377, Rgb565(36, 28, 20));
  const uint16_t frame = Rgb565(170, 140, 90);
  const uint16_t box = Rgb565(20, 16, 12);
  panel.Frame(2, 2, 589, 373, frame);
  panel.Fill(48, 56, 124, 124, box);
  panel.Frame(47, 55, 126, 126, frame);
  panel.Fill(205, 48, 330, 170, box);
  panel.Fill(205, 235, 343, 108, box);
  panel.Frame(204, 234, 345, 110, frame);
  return {panel};
}

}  // namespace testkit

#pragma once
// The command panel's information lists in the sample data: the list
// pictures ("amuse21" of the tips and the feature lists, "add010" of the
// light shadows, "add011" of the timed effects, "lote02" of the prize
// exchange, "maze" of the virtual goods' exchange) and the tips file
// "dat\tip.dat" of the program folder with three tips.
#include <string>
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

struct TipSpec {
  std::string number;  // at most 5 bytes are read
  std::string title;   // at most 40
  std::string text;    // at most 255
};

// A tips file: a 16-bit value (0), the 16-bit count, one 559-byte record a
// tip (three short strings, each a length byte and its room, then 256
// bytes the client does not read).
std::string EncodeTipsFile(const std::vector<TipSpec>& tips);
const std::vector<TipSpec>& SampleTips();

std::vector<UiPicture> PanelListPictures();

}  // namespace testkit

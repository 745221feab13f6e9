#include "testkit/CoachSamples.h"

#include <cstdlib>

#include "platform/Files.h"
#include "testkit/CursorWriter.h"
#include "testkit/WorldTableWriters.h"
#include "world/travel/CartLines.h"
#include "world/travel/CartTickets.h"

namespace testkit {

namespace coach_samples {

// An hourglass, its sand in the upper or the lower bulb.
CursorImage Hourglass(bool sandAbove) {
  CursorImage image;
  image.width = image.height = 32;
  image.hotX = image.hotY = 16;
  image.argb.assign(32 * 32, 0);
  for (int y = 4; y < 28; ++y) {
    const int half = 2 + std::abs(y - 16) * 10 / 12;
    for (int x = 16 - half; x <= 16 + half; ++x) {
      const bool edge = x == 16 - half || x == 16 + half || y == 4 || y == 27;
      const bool sand = sandAbove ? (y > 6 && y < 14) : (y > 20 && y < 27);
      uint32_t colour = 0xFFF0F0E0u;
      if (edge) colour = 0xFF604020u;
      else if (sand) colour = 0xFFE0B040u;
      image.argb[static_cast<size_t>(y * 32 + x)] = colour;
    }
  }
  return image;
}

std::string Under(const std::string& folder, std::string name) {
  for (char& c : name)
    if (c == '\\') c = '/';
  return folder + "/" + name;
}

}  // namespace coach_samples

std::string CoachWaitingCursor() { return EncodeAni({coach_samples::Hourglass(true), coach_samples::Hourglass(false)}, 20); }

std::string CoachTicketItemFile() {
  static const char* const kPassNames[] = {"车船通行证一", "车船通行证二", "车船通行证三", "车船通行证四", "车船通行证五"};
  std::string file;
  for (int32_t line = 1; line <= 6; ++line)
    file += ItemFileRecord(CartTicketItem(line), std::string(LineNames(line)) + (line <= 4 ? "车票" : "船票"),
                           kCoachTicketKind, line <= 4 ? kCoachTicketPrice : kBoatTicketPrice);
  for (uint16_t pass = kFirstCartPass; pass <= kLastCartPass; ++pass)
    file += ItemFileRecord(pass, kPassNames[pass - kFirstCartPass], kCoachTicketKind);
  return file;
}

bool WriteCoachSamples(const std::string& programFolder, std::string& error) {
  const std::string path = coach_samples::Under(programFolder, "cursor\\cur40_02.ani");
  if (!platform::CreateDirectories(coach_samples::Under(programFolder, "cursor")) ||
      !platform::WriteFileAtomic(path, CoachWaitingCursor())) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace testkit

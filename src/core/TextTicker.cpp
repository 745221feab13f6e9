#include "core/TextTicker.h"

#include <algorithm>

namespace {
constexpr int64_t kTickerLeadMin = 6, kTickerLeadMax = 255;

bool TickerLeadByte(char c) { return static_cast<uint8_t>(c) >= 0x80; }
}  // namespace

int32_t TickerLead(int64_t queued, int32_t position, int32_t cells) {
  const int64_t remaining = queued - position;
  return static_cast<int32_t>(std::clamp<int64_t>(cells - remaining, kTickerLeadMin, kTickerLeadMax));
}

bool StepTicker(std::string_view text, int32_t lead, int32_t& position, uint32_t& lastStep, uint32_t now,
                uint32_t interval) {
  const size_t length = static_cast<size_t>(std::max(lead, 0)) + text.size();
  const size_t pos = static_cast<size_t>(std::max(position, 0));
  const size_t blanks = static_cast<size_t>(std::max(lead, 0));
  const bool wide = pos >= blanks && pos < length && TickerLeadByte(text[pos - blanks]);
  const uint32_t since = now - lastStep;
  if (!wide && since > interval) {
    position += 1;
    lastStep = now;
  } else if (wide && since > 2u * interval) {
    position += 2;
    lastStep = now;
  }
  return static_cast<size_t>(std::max(position, 0)) >= length;
}

std::string_view ClipTickerText(std::string_view text, int32_t n) {
  if (n <= 0) return {};
  if (static_cast<size_t>(n) >= text.size()) return text;
  size_t at = 0;
  while (at < text.size()) {
    const size_t width = TickerLeadByte(text[at]) ? 2 : 1;
    if (at + width > static_cast<size_t>(n)) break;
    at += width;
  }
  return text.substr(0, at);
}

void LayOutTicker(int32_t position, int32_t cells,
                  const std::function<bool(size_t, std::string_view&, int32_t&)>& line,
                  const std::function<void(size_t, std::string_view, int32_t)>& draw) {
  int32_t room = cells;
  int32_t end = 0;
  std::string_view text;
  int32_t lead = 0;
  for (size_t i = 0; line(i, text, lead); ++i) {
    std::string_view piece;
    int32_t cell = 0;
    if (i == 0) {
      const std::string_view cut = ClipTickerText(text, room + position - lead);
      if (position < lead) {
        piece = cut;
        cell = lead - position;
      } else {
        piece = cut.substr(std::min(cut.size(), static_cast<size_t>(position - lead)));
      }
    } else {
      cell = end + lead;
      piece = ClipTickerText(text, room - lead);
    }
    draw(i, piece, cell);
    end = cell + static_cast<int32_t>(piece.size());
    if (end >= cells) break;
    room -= end;
  }
}

const uint16_t kNoticeTextColours[5] = {0xFFFF, 0xFFE0, 0x0841, 0x0000, 0x0000};
const uint16_t kNoticeShadeColours[5] = {0x0000, 0xF800, 0x07FF, 0x0000, 0x0000};

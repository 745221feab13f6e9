// The small area map's place rules on every map number and arbitrary
// positions. The input is a list of positions (x and y, 32-bit each; every
// field reads 0 past the end, an empty input is one position (0, 0)), then
// scroll tags (a byte each, any value). For every map number 0..65535 with
// the positions in turn, IsOnSmallMap and PlaceOnArea in modes 1 and 2 run
// (AddressSanitizer: no place-table look-up outside its table), and:
// - of the maps below 100 only map 8 is on a small map;
// - the area is 0..4, and an area of 0 comes with the position (0, 0);
// - modes 1 and 2 give the same place;
// - mode 1 makes a found area current with that area's picture size and
//   leaves the current area alone for a map without a place;
// - a fixed place does not move with the position: the place of (0, 0)
//   and of the input's position differ only by the scaled position, which
//   is never more than 0.10625 x |position| + 1 away;
// then after each scroll tag the view lies inside the current picture.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzInput.h"
#include "windows/travel/TFal_MapForm.h"

namespace small_map_places {

struct TPosition {
  int32_t X, Y;
};

int64_t Abs(int64_t v) { return v < 0 ? -v : v; }

void CheckPlace(const TFal_MapForm::TPlace& place) {
  if (place.Area < 0 || place.Area > TFal_MapForm::kAreas) std::abort();
  if (place.Area == 0 && (place.At.X != 0 || place.At.Y != 0)) std::abort();
}

void CheckView(const TFal_MapForm& map) {
  if (map.ViewX < 0 || map.ViewY < 0) std::abort();
  if (map.AreaWidth >= TFal_MapForm::kViewWidth && map.ViewX > map.AreaWidth - TFal_MapForm::kViewWidth) std::abort();
  if (map.AreaHeight >= TFal_MapForm::kViewHeight && map.ViewY > map.AreaHeight - TFal_MapForm::kViewHeight)
    std::abort();
}

}  // namespace small_map_places

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace small_map_places;
  TFuzzInput in(data, size);
  std::vector<TPosition> positions;
  const size_t count = 1 + (size > 0 ? in.U8() % 16 : 0);
  for (size_t i = 0; i < count; ++i) positions.push_back({in.I32(), in.I32()});
  TFal_MapForm map;  // no pictures, no window manager: only its rules run
  for (int32_t number = 0; number <= 0xFFFF; ++number) {
    const TPosition& p = positions[static_cast<size_t>(number) % positions.size()];
    if (TFal_MapForm::IsOnSmallMap(number) && number / 100 == 0 && number != 8) std::abort();
    const TFal_MapForm::TPlace two = map.PlaceOnArea(2, number, p.X, p.Y);
    CheckPlace(two);
    const int32_t before = map.Area;
    const TFal_MapForm::TPlace one = map.PlaceOnArea(1, number, p.X, p.Y);
    CheckPlace(one);
    if (one.Area != two.Area || one.At != two.At) std::abort();
    if (one.Area != 0) {
      static constexpr int32_t kWidths[] = {1374, 820, 1100, 1374}, kHeights[] = {600, 600, 650, 600};
      if (map.Area != one.Area || map.AreaWidth != kWidths[one.Area - 1] || map.AreaHeight != kHeights[one.Area - 1])
        std::abort();
    } else if (map.Area != before) {
      std::abort();
    }
    const TFal_MapForm::TPlace origin = TFal_MapForm::PlaceOf(number, 0, 0);
    if (origin.Area != one.Area) std::abort();
    if (Abs(int64_t{one.At.X} - origin.At.X) > Abs(p.X) * 17 / 160 + 1) std::abort();
    if (Abs(int64_t{one.At.Y} - origin.At.Y) > Abs(p.Y) * 17 / 160 + 1) std::abort();
    map.Scroll(0);
    CheckView(map);
  }
  while (in.More()) {
    map.Scroll(in.U8());
    CheckView(map);
  }
  return 0;
}

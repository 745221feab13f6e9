#include "text/BookTables.h"

#include <algorithm>
#include <initializer_list>

namespace {

struct TSpan {
  uint16_t First, Last;
};

template <size_t N>
std::array<uint16_t, N> Expand(std::initializer_list<TSpan> spans) {
  std::array<uint16_t, N> out{};
  size_t n = 0;
  for (const TSpan& s : spans)
    for (uint32_t v = s.First; v <= s.Last && n < N; ++v) out[n++] = static_cast<uint16_t>(v);
  return out;
}

// The canons pair with the secret books by position: canon slot p is bound
// from secret book p. Slots 160 (57861) and 200 hold no canon, so the
// canon list skips them; the position of canon i of the list is i, i + 1
// after the first gap and i + 2 after the second.
constexpr size_t kFirstGap = 160, kSecondGap = 200;

size_t CanonSlotOf(size_t listIndex) {
  if (listIndex < kFirstGap) return listIndex;
  if (listIndex + 1 < kSecondGap) return listIndex + 1;
  return listIndex + 2;
}

}  // namespace

const std::array<uint16_t, kSecretBookCount>& SecretBookList() {
  static const std::array<uint16_t, kSecretBookCount> list = Expand<kSecretBookCount>({
      {57001, 57001}, {57004, 57004}, {57007, 57018}, {57021, 57026}, {57040, 57040}, {57043, 57043},
      {57045, 57046}, {57048, 57049}, {57051, 57053}, {57062, 57062}, {57065, 57066}, {57068, 57069},
      {57071, 57071}, {57074, 57074}, {57169, 57169}, {57075, 57082}, {57084, 57086}, {57094, 57095},
      {57097, 57102}, {57104, 57108}, {57111, 57112}, {57114, 57117}, {57119, 57121}, {57123, 57123},
      {57170, 57172}, {57124, 57128}, {57131, 57134}, {57136, 57136}, {57138, 57138}, {57140, 57141},
      {57143, 57148}, {57150, 57150}, {57152, 57156}, {57158, 57158}, {57161, 57162}, {57164, 57165},
      {57168, 57168}, {57002, 57002}, {57005, 57006}, {57019, 57020}, {57028, 57030}, {57033, 57033},
      {57036, 57036}, {57041, 57042}, {57044, 57044}, {57047, 57047}, {57050, 57050}, {57064, 57064},
      {57067, 57067}, {57070, 57070}, {57072, 57073}, {57090, 57091}, {57173, 57173}, {57096, 57096},
      {57103, 57103}, {57109, 57110}, {57174, 57178}, {57129, 57129}, {57139, 57139}, {57142, 57142},
      {57149, 57149}, {57179, 57193}, {57151, 57151}, {57157, 57157}, {57054, 57054}, {57194, 57196},
      {57198, 57280},
  });
  return list;
}

const std::array<uint16_t, kCanonCount>& CanonList() {
  static const std::array<uint16_t, kCanonCount> list = Expand<kCanonCount>({
      {57701, 57860}, {57862, 57900}, {33553, 33557}, {33624, 33635}, {33742, 33742}, {33788, 33813},
  });
  return list;
}

uint16_t CanonSourceBook(uint16_t item) {
  const auto& canons = CanonList();
  const auto at = std::find(canons.begin(), canons.end(), item);
  if (item == 0 || at == canons.end()) return 0;
  return SecretBookList()[CanonSlotOf(static_cast<size_t>(at - canons.begin()))];
}

bool SecretBookExcluded(uint16_t item) {
  static constexpr TSpan kExcluded[] = {
      {57003, 57003}, {57027, 57027}, {57031, 57032}, {57034, 57035}, {57037, 57039}, {57055, 57060},
      {57087, 57089}, {57092, 57093}, {57113, 57113}, {57122, 57122}, {57130, 57130}, {57137, 57137},
      {57159, 57160}, {57163, 57163},
  };
  return std::any_of(std::begin(kExcluded), std::end(kExcluded),
                     [item](const TSpan& s) { return item >= s.First && item <= s.Last; });
}

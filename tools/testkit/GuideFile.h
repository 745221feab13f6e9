#pragma once
// The master, disciple and sect rules guide file "dat\Simulate.dat" of the
// sample data and the tests: a signed 32-bit page count, then 1799-byte
// pages (a byte the client skips, the page text as a 256-byte short
// string, five 256-byte choice texts, five target bytes, a skipped byte,
// the example text as a 256-byte short string).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

struct GuidePageSpec {
  std::string text;
  std::array<std::string, 5> choices;
  std::array<uint8_t, 5> targets{};  // 0 final answer, 1 nothing, n page n
  std::string example;               // sections separated by "@"
};

// The file of the pages; `count` is written as the page count (the pages'
// number when it is -1, so a test can make the count disagree).
std::string EncodeGuideFile(const std::vector<GuidePageSpec>& pages, int64_t count = -1);
// The sample guide: five pages; page 1 turns to 2 and 3, page 3 to 4 and
// 5; pages 2, 4 and 5 have a final answer; page 5's first choice is the
// final answer "我已明白门派规范".
const std::vector<GuidePageSpec>& SampleGuidePages();

}  // namespace testkit

#include "testkit/GuideFile.h"

#include <algorithm>

namespace testkit {

namespace guide_file {

constexpr size_t kPageBytes = 1799, kFieldBytes = 256;

// A short string in its 256-byte field: the length byte, then at most 255
// bytes.
std::string Field(const std::string& text) {
  const size_t n = std::min<size_t>(text.size(), kFieldBytes - 1);
  std::string field(1, static_cast<char>(n));
  field += text.substr(0, n);
  field.resize(kFieldBytes, '\0');
  return field;
}

}  // namespace guide_file

std::string EncodeGuideFile(const std::vector<GuidePageSpec>& pages, int64_t count) {
  using namespace guide_file;
  const uint32_t n = static_cast<uint32_t>(count < 0 ? static_cast<int64_t>(pages.size()) : count);
  std::string file;
  for (int shift = 0; shift < 32; shift += 8) file += static_cast<char>(n >> shift & 0xFF);
  for (const GuidePageSpec& page : pages) {
    std::string record(1, '\0');
    record += Field(page.text);
    for (const std::string& choice : page.choices) record += Field(choice);
    for (uint8_t target : page.targets) record += static_cast<char>(target);
    record += '\0';
    record += Field(page.example);
    record.resize(kPageBytes, '\0');
    file += record;
  }
  return file;
}

const std::vector<GuidePageSpec>& SampleGuidePages() {
  static const std::vector<GuidePageSpec> pages = {
      {"师徒与门派规范：收徒、拜师与自创门派都有它的规矩，请选择想了解的项目。",
       {"收徒与拜师的规范", "自创门派的规范", "暂时不看"},
       {2, 3, 1},
       "例一：收徒前先读规范@例二：拜师前先读规范@例三：创派前先读规范@说明事项：选项可回上页重看"},
      {"收徒与拜师：师父可收徒弟，徒弟随师父学习基本功；背叛师门会受处罚。",
       {"我明白了", "看自创门派的规范"},
       {0, 3},
       "例一：甲收乙为徒@例二：乙学基本功@例三：乙背叛师门@说明事项：背叛者名声下降"},
      {"自创门派：门派有掌门、师兄姊、门派人员与见习生，各有其权利与指令。",
       {"门派人员的权利", "开山立派的条件"},
       {4, 5},
       "例一：掌门订规范@例二：师兄姊封号@例三：人员看状况@说明事项：见习生权利较少"},
      {"门派人员的权利：可用门频、看门派状况、捐款与投票。",
       {"看开山立派的条件", "我明白了"},
       {5, 0},
       "例一：捐款给门派@例二：查推举票@例三：并派投票@说明事项：掌门可罢免"},
      {"开山立派：在线五百小时、名声与江湖历练各三千、实战经验八百万、三项基本功八十级、自创一套武功、五百万两与十名徒弟的支持。",
       {"我已明白门派规范", "还想再看看"},
       {0, 1},
       "例一：条件不足者@例二：徒弟支持度@例三：设立金扣除@说明事项：徒弟六十秒内同意"},
  };
  return pages;
}

}  // namespace testkit

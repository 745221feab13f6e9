#include "testkit/QuizSamples.h"

#include <algorithm>

#include "platform/Files.h"
#include "testkit/LittleEndian.h"

namespace testkit {

namespace {

void PutShortString(std::string& record, size_t offset, size_t room, const std::string& text, uint8_t key) {
  const std::string cut = text.substr(0, room);
  record[offset] = static_cast<char>(cut.size());
  const std::string masked = UnmaskQuizText(cut, key);
  std::copy(masked.begin(), masked.end(), record.begin() + static_cast<std::ptrdiff_t>(offset + 1));
}

QuizRecord Question(const std::string& question, const std::string& a1, const std::string& a2, const std::string& a3,
                    const std::string& a4) {
  QuizRecord q;
  q.Question = question;
  q.Answers = {a1, a2, a3, a4};
  return q;
}

}  // namespace

std::string EncodeQuizFile(const std::vector<QuizRecord>& records, uint8_t key) {
  std::string out = Le32(static_cast<uint32_t>(records.size()));
  for (const QuizRecord& q : records) {
    std::string record(kQuizRecordBytes, '\0');
    PutShortString(record, 0, kQuizQuestionRoom, q.Question, key);
    for (size_t a = 0; a < 4; ++a) PutShortString(record, 101 + 31 * a, kQuizAnswerRoom, q.Answers[a], key);
    out += record;
  }
  return out;
}

std::vector<QuizRecord> SampleQuizRecords(int32_t kind) {
  std::vector<QuizRecord> out;
  switch (kind) {
    case 1:
      // Every fifth record has a correct catch-all, every seventh a
      // fourth-answer catch-all; the others are plain sums.
      for (int n = 1; n <= 60; ++n) {
        const std::string sum = std::to_string(n) + " 加 " + std::to_string(n) + " 等于多少？";
        if (n % 5 == 0)
          out.push_back(Question("第" + std::to_string(n) + "题：下列哪些是武林门派？", "以上皆是", "少林", "武当", "峨嵋"));
        else if (n % 7 == 0)
          out.push_back(Question(sum, std::to_string(2 * n), std::to_string(2 * n + 1), std::to_string(2 * n - 1), "以上皆非"));
        else
          out.push_back(Question(sum, std::to_string(2 * n), std::to_string(2 * n + 2), std::to_string(2 * n - 2),
                                 std::to_string(3 * n)));
      }
      return out;
    case 2:
      for (int n = 1; n <= 20; ++n)
        out.push_back(Question("灯谜" + std::to_string(n) + "：一口咬掉牛尾巴（打一字）", "告", "吉", "舌", "古"));
      return out;
    case 3: out.push_back(Question("南瓜是什么颜色？", "橙色", "蓝色", "紫色", "黑色")); return out;
    case 4: out.push_back(Question("新年第一天叫什么？", "元旦", "端午", "中秋", "重阳")); return out;
    case 5: out.push_back(Question("七夕是哪一天？", "七月初七", "八月十五", "五月初五", "正月十五")); return out;
    case 6: out.push_back(Question("中秋节吃什么？", "月饼", "粽子", "汤圆", "饺子")); return out;
    case 7: out.push_back(Question("重阳节登高插什么？", "茱萸", "杨柳", "艾草", "菖蒲")); return out;
    default: return out;
  }
}

bool WriteQuizSamples(const std::string& dataFolder, std::string& error) {
  for (int32_t kind = 1; kind <= kQuizKinds; ++kind) {
    const std::string path = platform::JoinPath(dataFolder, platform::NormalizePath(QuizFileName(kind)));
    platform::CreateDirectories(path.substr(0, path.rfind('/')));
    if (!platform::WriteFileAtomic(path, EncodeQuizFile(SampleQuizRecords(kind), QuizFileKey(kind)))) {
      error = "cannot write " + path;
      return false;
    }
  }
  return true;
}

}  // namespace testkit

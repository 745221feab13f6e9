#include "world/events/QuizFiles.h"

#include <algorithm>

#include "core/FileLog.h"
#include "media/DataFolders.h"
#include "platform/Files.h"

namespace {

struct TQuizFile {
  const char* Name;
  uint8_t Key;
};

// Kinds 1..7; the two festival quizzes of kinds 6 and 7 share their key.
constexpr TQuizFile kQuizFiles[kQuizKinds] = {
    {"dat\\stitch.dat", 0x5A},   {"dat\\lightQAs.dat", 0x3C}, {"dat\\PumpkinQA.dat", 0x6B},
    {"dat\\HappyYear.dat", 0x71}, {"dat\\LoverQA.dat", 0x4D},  {"dat\\MedFall.dat", 0x27},
    {"dat\\Quorin.dat", 0x27},
};

// Question numbers are 16-bit: a file never needs more records.
constexpr int64_t kMaxQuizRecords = 65535;
constexpr size_t kStringOffsets[5] = {0, 101, 132, 163, 194};

std::string ReadShortString(std::string_view record, size_t offset, size_t room, uint8_t key) {
  const size_t length = std::min<size_t>(static_cast<uint8_t>(record[offset]), room);
  return UnmaskQuizText(record.substr(offset + 1, length), key);
}

}  // namespace

const char* QuizFileName(int32_t kind) { return kind >= 1 && kind <= kQuizKinds ? kQuizFiles[kind - 1].Name : ""; }

uint8_t QuizFileKey(int32_t kind) { return kind >= 1 && kind <= kQuizKinds ? kQuizFiles[kind - 1].Key : 0; }

std::string UnmaskQuizText(std::string_view text, uint8_t key) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(static_cast<uint8_t>(c) ^ key);
  return out;
}

std::vector<QuizRecord> DecodeQuizFile(std::string_view bytes, uint8_t key) {
  std::vector<QuizRecord> records;
  if (bytes.size() < 4) {
    if (!bytes.empty()) WriteErrorLog("quiz file: " + std::to_string(bytes.size()) + " bytes hold no record count");
    return records;
  }
  const auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])); };
  const int32_t count = static_cast<int32_t>(b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24);
  const size_t present = (bytes.size() - 4) / kQuizRecordBytes;
  size_t n = count < 0 ? 0 : std::min<size_t>(static_cast<size_t>(count), present);
  n = std::min<size_t>(n, kMaxQuizRecords);
  if (count < 0 || static_cast<size_t>(count) != n)
    WriteErrorLog("quiz file: the count " + std::to_string(count) + " does not match its " + std::to_string(present) +
                  " records; " + std::to_string(n) + " are read");
  records.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const std::string_view record = bytes.substr(4 + kQuizRecordBytes * i, kQuizRecordBytes);
    QuizRecord q;
    q.Question = ReadShortString(record, kStringOffsets[0], kQuizQuestionRoom, key);
    for (size_t a = 0; a < 4; ++a) q.Answers[a] = ReadShortString(record, kStringOffsets[a + 1], kQuizAnswerRoom, key);
    records.push_back(std::move(q));
  }
  return records;
}

bool ReadQuizFile(int32_t kind, std::vector<QuizRecord>& records) {
  records.clear();
  const char* name = QuizFileName(kind);
  if (!*name) return false;
  const std::string path = DataPath(name);
  if (!platform::FileExists(path)) {
    WriteErrorLog(std::string("quiz file ") + name + " is missing");
    return false;
  }
  std::string data, fault;
  if (!platform::ReadBoundedFile(path, 4 + kMaxQuizRecords * static_cast<int64_t>(kQuizRecordBytes), data, fault)) {
    WriteErrorLog(std::string("quiz file ") + name + " is not read: " + fault);
    return false;
  }
  records = DecodeQuizFile(data, QuizFileKey(kind));
  return true;
}

bool IsCatchAllAnswer(std::string_view answer) { return answer == "以上皆非" || answer == "以上皆是"; }

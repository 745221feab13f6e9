// The quiz data files: arbitrary file bytes decoded with each quiz kind's
// key. Never a read past the bytes (AddressSanitizer), never more records
// than the whole records the bytes carry (nor than a non-negative count
// says), never a string longer than its room, and the unmasking undone by
// the same key. A broken rule traps.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "world/events/QuizFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const size_t whole = size < 4 ? 0 : (size - 4) / kQuizRecordBytes;
  for (int32_t kind = 1; kind <= kQuizKinds; ++kind) {
    const uint8_t key = QuizFileKey(kind);
    const std::vector<QuizRecord> records = DecodeQuizFile(bytes, key);
    if (records.size() > whole) __builtin_trap();
    if (size >= 4) {
      const int32_t count = static_cast<int32_t>(data[0] | data[1] << 8 | data[2] << 16 | static_cast<uint32_t>(data[3]) << 24);
      if (count >= 0 && records.size() > static_cast<size_t>(count)) __builtin_trap();
    }
    for (const QuizRecord& q : records) {
      if (q.Question.size() > kQuizQuestionRoom) __builtin_trap();
      for (const std::string& a : q.Answers) {
        if (a.size() > kQuizAnswerRoom) __builtin_trap();
        if (UnmaskQuizText(UnmaskQuizText(a, key), key) != a) __builtin_trap();
      }
    }
  }
  return 0;
}

#pragma once
// The quiz data files of the seven quiz kinds: a 32-bit little-endian
// record count, then 225-byte records of five length-prefixed strings
// (the question in 101 bytes, the four answers in 31 bytes each, answer 1
// the correct one). The characters are stored XOR-ed with a one-byte key
// of the file; the length bytes are plain. docs/formats.md has the file
// names and keys.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct QuizRecord {
  std::string Question;                // at most 100 characters
  std::array<std::string, 4> Answers;  // at most 30 characters each
};

constexpr size_t kQuizRecordBytes = 225;
constexpr size_t kQuizQuestionRoom = 100, kQuizAnswerRoom = 30;
constexpr int32_t kQuizKinds = 7;
// The lantern riddles' file is kind 2's.
constexpr int32_t kLanternQuizKind = 2;

// The file name under the data folder ("dat\..."), or "" outside 1..7.
const char* QuizFileName(int32_t kind);
// The file's mask key (kinds 6 and 7 share one); 0 outside 1..7.
uint8_t QuizFileKey(int32_t kind);

// Every character XOR the key (also the masking: it is its own inverse).
std::string UnmaskQuizText(std::string_view text, uint8_t key);

// The records of a file's bytes, unmasked. A length byte above its
// string's room is cut to the room; a count above the records present (or
// below 0) reads the whole records there are, with one error-log line.
std::vector<QuizRecord> DecodeQuizFile(std::string_view bytes, uint8_t key);

// Reads and unmasks kind's file; false (logged) when it is missing or
// unreadable, `records` then empty.
bool ReadQuizFile(int32_t kind, std::vector<QuizRecord>& records);

// "以上皆非" or "以上皆是", exactly as given (the caller trims when the rule
// asks for it).
bool IsCatchAllAnswer(std::string_view answer);

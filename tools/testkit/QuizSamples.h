#pragma once
// The sample quiz files of the seven quiz kinds (docs/formats.md "Quiz
// data files"): the stitching file with 60 records, some of them with the
// catch-all answers, the lantern riddles, and a few questions for each
// festival quiz. Answer 1 is always the correct one.
#include <cstdint>
#include <string>
#include <vector>

#include "world/events/QuizFiles.h"

namespace testkit {

// The file bytes: the count, then the 225-byte records, every character
// masked with `key`; texts longer than their room are cut.
std::string EncodeQuizFile(const std::vector<QuizRecord>& records, uint8_t key);
// The sample records of a kind (1..7).
std::vector<QuizRecord> SampleQuizRecords(int32_t kind);
// The seven files under the data folder.
bool WriteQuizSamples(const std::string& dataFolder, std::string& error);

}  // namespace testkit

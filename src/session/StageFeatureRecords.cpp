#include "session/StageFeatureRecords.h"

TStageFeatureRecords StageFeatureRecords;

std::string RecordName(const uint8_t* record, size_t at, size_t recordBytes) {
  if (at >= recordBytes) return {};
  size_t length = record[at];
  if (length > recordBytes - at - 1) length = recordBytes - at - 1;
  return std::string(reinterpret_cast<const char*>(record + at + 1), length);
}

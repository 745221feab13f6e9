#pragma once
// Helpers of the media tests: a temporary data folder, the program's error
// log captured in it, and archive fixtures.
#include <cstdint>
#include <string>
#include <vector>

#include "media/Tqo_MemSur.h"

#include "support/TestSupport.h"
#include "testkit/FakeClock.h"

namespace media_test {

// A temporary folder that is the data folder (and program folder) while the
// object lives, with the program logs open on the fake clock.
class DataFolderFixture {
 public:
  DataFolderFixture();
  ~DataFolderFixture();
  const testing_support::TempDir& Dir() const { return dir_; }
  std::string File(const std::string& name) const { return dir_.File(name); }
  // The error log's text so far.
  std::string ErrorLogText() const { return logs_.ErrorText(); }
  // The injected clock.
  testkit::FakeClock& Clock() { return *clock_; }

 private:
  testing_support::ScopedFakeClock clock_;
  testing_support::TempDir dir_;
  testing_support::ScopedProgramLogs logs_;
};

// The pixels of a picture row by row.
std::vector<uint16_t> PixelsOf(const Tqo_MemSur& picture);

// Writes an archive of (name, data) entries into the data folder.
void WriteArchive(const DataFolderFixture& f, const std::string& path,
                  const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace media_test

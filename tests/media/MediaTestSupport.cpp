#include "MediaTestSupport.h"

#include <gtest/gtest.h>

#include "media/DataFolders.h"
#include "testkit/MrgWriter.h"

namespace media_test {

DataFolderFixture::DataFolderFixture() { SetDataFolders(dir_.Path()); }

DataFolderFixture::~DataFolderFixture() { SetDataFolders(""); }

std::vector<uint16_t> PixelsOf(const Tqo_MemSur& picture) {
  std::vector<uint16_t> out;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) out.push_back(picture.Pixel(x, y));
  return out;
}

void WriteArchive(const DataFolderFixture& f, const std::string& path,
                  const std::vector<std::pair<std::string, std::string>>& entries) {
  testkit::MrgWriter writer;
  for (const auto& e : entries) ASSERT_TRUE(writer.Add(e.first, e.second)) << e.first;
  ASSERT_TRUE(writer.Write(f.File(path)));
}

}  // namespace media_test

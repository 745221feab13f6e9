#include <gtest/gtest.h>

#include <cctype>

#include "media/DataFolders.h"
#include "platform/Files.h"
#include "shell/DataChecksums.h"
#include "support/TestSupport.h"

using testing_support::Bytes;
using testing_support::TempDir;

namespace {

uint32_t Sum(const std::string& path, uint8_t mode) {
  uint32_t sum = 99;
  std::string fault;
  EXPECT_TRUE(FileChecksum(path, mode, sum, fault)) << fault;
  return sum;
}

}  // namespace

TEST(DataChecksums, ModesOfOneFile) {
  TempDir dir;
  dir.Write("a.bin", Bytes({0x1F, 0x80, 0x03}));
  EXPECT_EQ(Sum(dir.File("a.bin"), 0), 18u);  // F + 0 + 3
  EXPECT_EQ(Sum(dir.File("a.bin"), 1), 60u);  // -3E + 80 - 06
  EXPECT_EQ(Sum(dir.File("a.bin"), 2), 12u);  // |-F + 0 + 3|
  EXPECT_EQ(Sum(dir.File("a.bin"), 3), 0u);
  dir.Write("empty.bin", "");
  EXPECT_EQ(Sum(dir.File("empty.bin"), 1), 0u);
}

TEST(DataChecksums, ThePlaceCountStartsAgainAtEveryBlock) {
  TempDir dir;
  // 8,000 bytes of 1 in mode 2: 2,666 x (+1), 2,667 x (-1), 2,667 x (+2).
  dir.Write("block.bin", std::string(8000, '\x01'));
  EXPECT_EQ(Sum(dir.File("block.bin"), 2), 5333u);
  // Byte 8,001 is at place 1 of the next block (-1), not at place 8,001 (+1).
  dir.Write("next.bin", std::string(8001, '\x01'));
  EXPECT_EQ(Sum(dir.File("next.bin"), 2), 5332u);
  // Mode 1: an odd place subtracts twice the byte, cut to 8 bits.
  dir.Write("odd.bin", std::string(8001, '\x81'));
  EXPECT_EQ(Sum(dir.File("odd.bin"), 1), 4000u * 0x81 - 4000u * 2 - 2);
}

TEST(DataChecksums, FaultsAreReportedNotHidden) {
  TempDir dir;
  uint32_t sum = 5;
  std::string fault;
  EXPECT_FALSE(FileChecksum(dir.File("missing.dat"), 0, sum, fault));
  EXPECT_EQ(sum, 0u);
  EXPECT_NE(fault.find("missing.dat"), std::string::npos);

  // Mode 1 over 80 FF pairs adds 255 a pair: past 2^31 - 1 at 8,421,505 pairs.
  std::string big;
  big.reserve(2 * 8421505);
  for (int i = 0; i < 8421505; ++i) big += "\x80\xFF";
  dir.Write("big.bin", big);
  fault.clear();
  EXPECT_FALSE(FileChecksum(dir.File("big.bin"), 1, sum, fault));
  EXPECT_NE(fault.find("32-bit"), std::string::npos);
  // One pair fewer stays inside the range.
  dir.Write("big.bin", big.substr(0, big.size() - 2));
  EXPECT_EQ(Sum(dir.File("big.bin"), 1), 8421504u * 255);
}

TEST(DataChecksums, SetOfSeventeenFilesInOrder) {
  TempDir dir;
  SetDataFolders(dir.Path());
  ChecksumSet none = DataFilesChecksum(2);
  EXPECT_EQ(none.bytes, std::string(kChecksumSetBytes, '\0'));
  EXPECT_EQ(none.faults.size(), 17u);

  // Written in upper case: the names are found regardless of case.
  for (std::string name : kChecksumFiles) {
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    dir.Write(name, Bytes({0x0F}));
  }
  dir.Write("DAT\\EFFECT.DAT", Bytes({0x0F, 0x0F, 0x01, 0x02}));
  ChecksumSet set = DataFilesChecksum(0);
  EXPECT_TRUE(set.faults.empty());
  ASSERT_EQ(set.bytes.size(), kChecksumSetBytes);
  EXPECT_EQ(set.bytes.substr(0, 4), Bytes({15, 0, 0, 0}));
  EXPECT_EQ(set.bytes.substr(60, 4), Bytes({33, 0, 0, 0}));  // "Dat\Effect.dat", 16th
  EXPECT_EQ(DataFilesChecksum(3).bytes, std::string(kChecksumSetBytes, '\0'));

  platform::RemoveFile(dir.File("ROL/TLK.MRG"));
  ChecksumSet one = DataFilesChecksum(0);
  ASSERT_EQ(one.faults.size(), 1u);
  EXPECT_NE(one.faults[0].find("Tlk.mrg"), std::string::npos);
  EXPECT_EQ(one.bytes.substr(40, 4), Bytes({0, 0, 0, 0}));  // 11th
  EXPECT_EQ(one.bytes.substr(44, 4), Bytes({15, 0, 0, 0}));
}

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FileLog.h"
#include "core/Scramble.h"
#include "platform/Files.h"
#include "support/TestSupport.h"
#include "text/FontOrderFiles.h"
#include "text/GbBig5Order.h"

using testing_support::Hex;
using testing_support::ScopedFakeClock;
using testing_support::TempDir;

namespace {

std::string ScrambledFile(const std::vector<std::string>& lines, const char* lineEnd = "\r\n") {
  std::string file;
  for (const std::string& line : lines) file += ScrambleText(line) + lineEnd;
  return file;
}

// The program logs in a folder of their own, closed and the tables restored
// at the end.
class FontOrderFiles : public ::testing::Test {
 protected:
  void SetUp() override { OpenProgramLogs(logs_.Path()); }
  void TearDown() override {
    CloseProgramLogs();
    FillOrderTables();
  }
  std::string ErrorLogText() {
    std::string text;
    platform::ReadWholeFile(ErrorLog->CurrentFileName(), text);
    return text;
  }

  ScopedFakeClock clock_;
  TempDir logs_;
  TempDir data_;
};

}  // namespace

TEST_F(FontOrderFiles, LinesCorrectTheTables) {
  data_.Write("dat/FontAr.dat", ScrambledFile({"13000,a440", "8177,C6A1,ignored", "0,20"}));
  data_.Write("dat/FontAr_BIG5.dat", ScrambledFile({"0,A1A2", "14757,B0A1"}, "\n"));
  EXPECT_TRUE(LoadFontOrderTables(data_.Path()));

  EXPECT_EQ(GbToBig5Text(Hex("DE B9"), true), Hex("A4 40"));  // through the spare entry
  EXPECT_EQ(GbOrderEntry(8177), 0xC6A1);
  EXPECT_EQ(GbOrderEntry(0), 0x0020);
  EXPECT_EQ(Big5ToGbText(Hex("A1 40 FE FE")), Hex("A1 A2 B0 A1"));
  EXPECT_EQ(ErrorLogText(), "");
}

TEST_F(FontOrderFiles, FaultyLinesAreSkippedAndLogged) {
  data_.Write("dat/FONTAR.DAT", ScrambledFile({"no comma here", "13001,A440", "12,70000", "x1,A440",
                                               "", "100,B0A1"}));
  data_.Write("dat/FontAr_BIG5.dat", ScrambledFile({"14758,B0A1", "63,12345", "5"}));
  const uint16_t entry12 = GbOrderEntry(12);
  EXPECT_TRUE(LoadFontOrderTables(data_.Path()));

  EXPECT_EQ(GbOrderEntry(100), 0xB0A1);     // the good line after the faults
  EXPECT_EQ(Big5OrderEntry(63), 0x2020);    // a value past 16 bits stores the blank
  EXPECT_EQ(GbOrderEntry(12), entry12);     // a refused line changes nothing
  const std::string log = ErrorLogText();
  const char* expected[] = {
      "VH_Read(dat\\FontAr.dat) SpitCount > 2",
      "VH_Read(dat\\FontAr.dat) AddGBOrder is Error!(fileindex=2, GBOrder[13001]=42048)",
      "VH_Read(dat\\FontAr.dat) Index is Error!(fileindex=4)",
      "VH_Read(dat\\FontAr_BIG5.dat) AddBID5Order is Error!(fileindex=1, GBOrder[14758]=45217)",
      "VH_Read(dat\\FontAr_BIG5.dat) SpitCount > 2",
  };
  size_t from = 0;
  for (const char* line : expected) {
    size_t at = log.find(line, from);
    EXPECT_NE(at, std::string::npos) << line << "\n" << log;
    if (at != std::string::npos) from = at;
  }
  // The second refused value, and the empty line after the line without a
  // comma, are lines of a kind already written: counted, not written.
  EXPECT_EQ(log.find("fileindex=3"), std::string::npos);
  size_t splits = 0;
  for (size_t at = log.find("SpitCount"); at != std::string::npos; at = log.find("SpitCount", at + 1)) ++splits;
  EXPECT_EQ(splits, 2u);
}

TEST_F(FontOrderFiles, AMissingFileIsLoggedAndChangesNothing) {
  data_.Write("dat/FontAr.dat", ScrambledFile({"13000,A440"}));
  EXPECT_FALSE(LoadFontOrderTables(data_.Path()));
  EXPECT_EQ(GbOrderEntry(13000), 0x2020);
  EXPECT_NE(ErrorLogText().find("VH_Read(dat\\FontAr.dat) -> Do Not Find File!"), std::string::npos);

  TempDir other;
  other.Write("dat/FontAr_BIG5.dat", ScrambledFile({"0,A1A2"}));
  EXPECT_FALSE(LoadFontOrderTables(other.Path()));
  EXPECT_EQ(Big5OrderEntry(0), 0xA1A1);
}

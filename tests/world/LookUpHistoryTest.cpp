// The item look-up history file: read bounded and cut, rewritten only for
// a new name, left alone when it cannot be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/DataFolders.h"
#include "platform/Files.h"
#include "session/LookUpHistory.h"
#include "support/TestSupport.h"

namespace {

constexpr const char* kHistory = "prlfile\\LookUpItem.txt";

class LookUpHistory : public ::testing::Test {
 protected:
  LookUpHistory() {
    SetDataFolders(data_.Path());
    platform::CreateDirectories(data_.File("prlfile"));
  }
  ~LookUpHistory() override { platform::SetFileFaultHook(nullptr); }
  std::string File() const { return data_.Read(kHistory); }
  bool Exists() const { return platform::FileExists(data_.File(kHistory)); }

  testing_support::ScopedFakeClock clock_;
  testing_support::ScopedProgramLogs logs_;
  testing_support::TempDir data_;
};

}  // namespace

TEST_F(LookUpHistory, LinesComeBackCutTo30BytesWithEitherLineEnding) {
  const std::string thirty(30, 'a');
  // 29 bytes, then a double-byte character across the 30th byte.
  const std::string split = std::string(29, 'b') + "\xB5\xB6" + "c";
  data_.Write(kHistory, "Sword\r\nGem\n" + thirty + "xyz\r\n\r\n" + split + "\nlast");
  EXPECT_EQ(ReadLookUpHistory(),
            (std::vector<std::string>{"Sword", "Gem", thirty, "", std::string(29, 'b'), "last"}));
}

TEST_F(LookUpHistory, AMissingFileOffersNothingAndIsMadeByTheFirstName) {
  EXPECT_TRUE(ReadLookUpHistory().empty());
  SaveLookUpHistory("Sword");
  EXPECT_EQ(File(), "Sword\r\n");
  SaveLookUpHistory("金创药");
  EXPECT_EQ(File(), "金创药\r\nSword\r\n");
  EXPECT_EQ(ReadLookUpHistory(), (std::vector<std::string>{"金创药", "Sword"}));
}

TEST_F(LookUpHistory, ANewNameGoesFirstBeforeTheLinesAsRead) {
  data_.Write(kHistory, "Gem\n" + std::string(35, 'x') + "\r\nOld");
  SaveLookUpHistory("Sword");
  EXPECT_EQ(File(), "Sword\r\nGem\r\n" + std::string(30, 'x') + "\r\nOld\r\n");
}

TEST_F(LookUpHistory, ANameAlreadyThereLeavesTheFileAsItWas) {
  // LF endings and no last ending: any rewrite would show.
  const std::string file = "Gem\nLong Sword\n\x81\x61\xB5\xB6\nOld";
  struct Case {
    const char* name;
    bool kept;
  } cases[] = {
      {"Gem", true},
      {"LONG sword", true},     // ASCII letters in another case
      {"old", true},
      {"\x81\x61\xB5\xB6", true},
      {"\x81\x41\xB5\xB6", false},  // a double-byte character's second byte is no letter
      {"Gem ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data_.Write(kHistory, file);
    SaveLookUpHistory(c.name);
    EXPECT_EQ(File(), c.kept ? file : std::string(c.name) + "\r\nGem\r\nLong Sword\r\n\x81\x61\xB5\xB6\r\nOld\r\n");
  }
}

TEST_F(LookUpHistory, AFileOver1MiBIsRefusedLoggedAndLeftAsItWas) {
  const std::string big = "Gem\r\n" + std::string((1 << 20) - 5 + 1, 'x');
  data_.Write(kHistory, big);
  EXPECT_TRUE(ReadLookUpHistory().empty());
  SaveLookUpHistory("Sword");
  EXPECT_EQ(File(), big);
  EXPECT_NE(logs_.ErrorText().find("is larger than 1048576 bytes"), std::string::npos);
  // At 1 MiB exactly it is read.
  data_.Write(kHistory, big.substr(0, 1 << 20));
  const std::vector<std::string> lines = ReadLookUpHistory();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines.front(), "Gem");
}

TEST_F(LookUpHistory, AReadErrorLeavesTheFileAsItWas) {
  data_.Write(kHistory, "Gem\r\n");
  platform::SetFileFaultHook([](const char* step, const std::string&) { return std::string(step) != "read"; });
  SaveLookUpHistory("Sword");
  EXPECT_TRUE(ReadLookUpHistory().empty());
  platform::SetFileFaultHook(nullptr);
  EXPECT_EQ(File(), "Gem\r\n");
}

TEST_F(LookUpHistory, ANameLongerThanALineIsKeptAsItIsReadBack) {
  const std::string name = std::string(29, 'n') + "\xB5\xB6";
  SaveLookUpHistory(name);
  SaveLookUpHistory(name);
  EXPECT_EQ(File(), std::string(29, 'n') + "\r\n");
}

TEST_F(LookUpHistory, AnEmptyNameOrOneWithALineBreakWritesNothing) {
  for (const char* name : {"", "Sw\nord", "Sword\r"}) SaveLookUpHistory(name);
  EXPECT_FALSE(Exists());
}

// The options file: defaults, the saved layout, loading back, damaged files.
#include <numeric>

#include "OptionsTestSupport.h"

using namespace options_test;
using testing_support::Hex;
using testing_support::ToHex;

namespace {

void PutLE(std::string& bytes, size_t at, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// Distinct values for every stored field.
void SetDistinctValues(Tqo_GameSet& options) {
  options.SetMusicOn(1);
  options.SetSoundEffectsOn(0);
  ControlForm->ChannelButton->ChannelIndex = 5;
  for (int i = 0; i < 13; ++i) {
    options.ChannelWindowSwitches[i] = i % 2 == 0 ? 1 : 0;
    options.ChannelSwitches[i] = 1;  // the sent copy is not what is saved
  }
  for (int i = 0; i < 32; ++i) options.OptionSwitches[i] = (i + 1) % 2;  // odd-numbered switches on
  for (int i = 0; i < 30; ++i) options.ChannelCycleFlags[i] = i % 3 == 0 ? 1 : 0;
  options.CommandPage = 4;
  for (int p = 0; p < 9; ++p)
    for (int c = 0; c < 8; ++c) options.CommandPages[p][c] = static_cast<int16_t>(p * 1000 + c);
  options.CommandPages[8][6] = -32768;
  options.CommandPages[8][7] = -1;
  for (int i = 0; i < 30; ++i) options.ChatColours[i] = static_cast<uint16_t>(0x1234 + i * 0x101);
  for (size_t i = 0; i < 200; ++i) options.ResourceKeepFlags.First[i] = i % 2;
  for (size_t i = 0; i < 400; ++i) options.ResourceKeepFlags.Second[i] = i % 5 == 0;
  options.ScreenDialogueOn = 1;
  options.ShortcutPage = 7;
}

// The file SetDistinctValues must give, byte by byte from the layout.
std::string GoldenOptionsFile() {
  std::string file(1092, '\0');
  file[0] = 1;  // music
  file[1] = 0;  // effects
  file[2] = 5;  // channel button
  for (int i = 0; i < 13; ++i) file[3 + i] = i % 2 == 0 ? 1 : 0;
  for (int i = 16; i <= 52; ++i) file[i] = 1;
  // Bytes 53..86: switches 1..23 plain (19 inverted: on -> 0; 21 always 1),
  // 76 = 0, 25..27 inverted, 80 = 1, 28 always 0, 29..32, then 24 at 86.
  file.replace(53, 34, Hex("01 00 01 00 01 00 01 00 01 00 01 00 01 00 01 00 01 00 00 00 01 00 01"
                           " 00 00 01 00 01 00 01 00 01 00 00"));
  for (int i = 87; i <= 102; ++i) file[i] = 1;
  for (int i = 0; i < 30; ++i) file[103 + i] = i % 3 == 0 ? 1 : 0;
  file[133] = 4;
  for (int p = 0; p < 9; ++p)
    for (int c = 0; c < 8; ++c) PutLE(file, 136 + 4 * (p * 8 + c), static_cast<uint32_t>(p * 1000 + c), 4);
  PutLE(file, 136 + 4 * 70, static_cast<uint32_t>(-32768), 4);
  PutLE(file, 136 + 4 * 71, 0xFFFFFFFFu, 4);
  for (int i = 0; i < 30; ++i) PutLE(file, 424 + 2 * i, 0x1234 + i * 0x101, 2);
  file.replace(484, 8, Hex("01 02 03 04 05 06 07 00"));
  for (size_t i = 0; i < 200; ++i) file[492 + i] = static_cast<char>(i % 2);
  for (size_t i = 0; i < 400; ++i) file[692 + i] = i % 5 == 0;
  return file;
}

// An options file whose record holds the defaults' layout, to be damaged.
std::string SavedDefaults() {
  OptionsWorld world;
  world.Options().SetDefaults();
  world.Options().Save(world.OptionsPath());
  return world.Data().Read(kOptionsFile);
}

}  // namespace

TEST(OptionsFile, WithoutAFileTheDefaultsApplyAndAreSent) {
  OptionsWorld world;
  Tqo_GameSet& options = world.Options();
  Session->ReloginRecord.AutoRelogin = 1;
  options.Load(world.OptionsPath());

  EXPECT_EQ(world.TakeQueuedHex(), DefaultOptionRequests());
  EXPECT_EQ(world.BarCommands(), (std::vector<int32_t>{1000, 2008, 2009, 2002, 2006, 8004, 8007, 8010}));
  EXPECT_EQ(options.CommandPages[1][0], 3002);
  EXPECT_EQ(options.CommandPages[1][2], 2007);
  EXPECT_EQ(options.CommandPages[1][3], -1);
  EXPECT_EQ(options.CommandPages[8][7], -1);
  EXPECT_EQ(ControlForm->ChannelButton->ChannelIndex, 2);
  EXPECT_EQ(ControlForm->ChannelButton->Caption, "轻声细语");
  EXPECT_EQ(options.ChatColours[0], 2046);
  EXPECT_EQ(options.ChatColours[8], 63510);
  EXPECT_EQ(options.ChatColours[9], 0);
  EXPECT_EQ(options.ChannelCycleFlags[29], 1);
  EXPECT_EQ(options.ChannelWindowSwitches, options.ChannelSwitches);
  EXPECT_TRUE(options.UnkeptResources.empty());
  EXPECT_EQ(Session->ReloginRecord.AutoRelogin, 0);  // switch 21 is off by default
  EXPECT_TRUE(options.CarriedList.has_value());
}

TEST(OptionsFile, SavingWritesTheRecordAndBothKeepBlocks) {
  OptionsWorld world;
  SetDistinctValues(world.Options());
  ASSERT_TRUE(world.Options().Save(world.OptionsPath()));
  std::string saved = world.Data().Read(kOptionsFile);
  ASSERT_EQ(saved.size(), 1092u);
  EXPECT_EQ(ToHex(saved), ToHex(GoldenOptionsFile()));
}

TEST(OptionsFile, LoadingTheSavedFileRestoresAndSendsIt) {
  for (int password : {0, 1}) {
    SCOPED_TRACE(password);
    OptionsWorld world;
    world.Data().Write(kOptionsFile, GoldenOptionsFile());
    Session->ReloginRecord.PasswordLength = static_cast<uint8_t>(password * 6);
    Tqo_GameSet& options = world.Options();
    options.Load(world.OptionsPath());

    EXPECT_EQ(options.MusicOn, 1);
    EXPECT_EQ(SoundForm->MusicOn(), 1);
    EXPECT_EQ(options.SoundEffectsOn, 0);
    EXPECT_EQ(SoundForm->SoundEffectsOn(), 0);
    EXPECT_EQ(ControlForm->ChannelButton->ChannelIndex, 5);
    EXPECT_EQ(ControlForm->ChannelButton->Caption, "队伍交谈");
    for (int i = 0; i < 13; ++i) EXPECT_EQ(options.ChannelSwitches[i], i % 2 == 0 ? 1 : 0);
    EXPECT_EQ(options.ChannelWindowSwitches, options.ChannelSwitches);
    for (int i = 0; i < 32; ++i) {
      int number = i + 1;
      uint8_t expected = number % 2;
      if (number == 21) expected = static_cast<uint8_t>(password);  // follows the re-login record
      EXPECT_EQ(options.OptionSwitches[i], expected) << "switch " << number;
    }
    EXPECT_EQ(Session->ReloginRecord.AutoRelogin, password);
    EXPECT_EQ(options.CommandPage, 4);
    EXPECT_EQ(options.CommandPages[8][6], -32768);
    EXPECT_EQ(options.CommandPages[8][7], -1);
    EXPECT_EQ(world.BarCommands(), (std::vector<int32_t>{3000, 3001, 3002, 3003, 3004, 3005, 3006, 3007}));
    EXPECT_EQ(options.ChatColours[29], 0x1234 + 29 * 0x101);
    EXPECT_EQ(options.ResourceKeepFlags.First[1], 1);
    EXPECT_EQ(options.ResourceKeepFlags.Second[5], 1);
    EXPECT_EQ(options.ResourceKeepFlags.Second[6], 0);
    // Sent: the loaded channel switches (9 always 2) and the switches' states.
    EXPECT_EQ(world.TakeQueuedHex(),
              (std::vector<std::string>{"2A 01 01 02 00 03 01 04 00 05 01 06 00 07 01 08 00 09 02 0A 00 0B 01 0C 00 0D 01",
                                        "24 07 01 06 02 03 01 04 02 08 01 0A 02 0B 01 0C 01 0D 02 0E 01 0F 02 10 02"}));
  }
}

TEST(OptionsFile, TheSectMergeSwitchIsOffAfterEveryLoad) {
  OptionsWorld world;
  Tqo_GameSet& options = world.Options();
  options.SetDefaults();
  options.OptionSwitches[27] = 1;
  options.OptionSwitches[20] = 1;
  ASSERT_TRUE(options.Save(world.OptionsPath()));
  options.Load(world.OptionsPath());
  EXPECT_EQ(options.Option(28), 0);
  EXPECT_EQ(options.Option(21), 0);  // no masked password kept
}

TEST(OptionsFile, AFileCutShortAppliesNothingAndSendsNothing) {
  std::string full = GoldenOptionsFile();
  for (size_t size : {size_t{0}, size_t{100}, size_t{491}, size_t{492 + 150}, size_t{692 + 399}}) {
    SCOPED_TRACE(size);
    OptionsWorld world;
    world.Data().Write(kOptionsFile, full.substr(0, size));
    Tqo_GameSet& options = world.Options();
    options.Load(world.OptionsPath());
    EXPECT_TRUE(world.TakeQueuedHex().empty());
    EXPECT_EQ(options.MusicOn, 0);
    EXPECT_EQ(options.CommandPages[0][0], -1);
    EXPECT_EQ(options.OptionSwitches[0], 0);
    EXPECT_EQ(options.ResourceKeepFlags.First[1], 0);
    EXPECT_TRUE(options.UnkeptResources.empty());
    EXPECT_EQ(world.BarCommands(), std::vector<int32_t>(8, -1));
    EXPECT_NE(world.ErrorLog().find("cut short"), std::string::npos);
  }
}

TEST(OptionsFile, ARecordWithoutKeepBlocksListsEveryResourceAsUnkept) {
  OptionsWorld world;
  world.Data().Write(kOptionsFile, GoldenOptionsFile().substr(0, 492));
  Tqo_GameSet& options = world.Options();
  options.Load(world.OptionsPath());
  EXPECT_EQ(options.CommandPage, 4);
  EXPECT_EQ(world.TakeQueuedHex().size(), 2u);
  std::vector<uint16_t>& unkept = options.UnkeptResources;
  ASSERT_EQ(unkept.size(), 143u);
  // The 200-byte block's groups, then the 400-byte block's, each in table order.
  EXPECT_EQ(std::vector<uint16_t>(unkept.begin(), unkept.begin() + 8),
            (std::vector<uint16_t>{44151, 44152, 44153, 44154, 44155, 44156, 44169, 44001}));
  EXPECT_EQ(std::vector<uint16_t>(unkept.begin() + 14, unkept.begin() + 18),
            (std::vector<uint16_t>{44023, 44026, 44022, 44035}));
  EXPECT_EQ(unkept[18 + 31], 55717);
  EXPECT_EQ(unkept[50 + 22], 40939);
  EXPECT_EQ(unkept[73], 61724);
  EXPECT_EQ(unkept[73 + 42 + 7], 59634);
  EXPECT_EQ(unkept.back(), 59507);
}

TEST(OptionsFile, KeepFlagsOfOneAreLeftOutOfTheUnkeptList) {
  Tqo_GameSet options;
  options.ResourceKeepFlags.First.fill(1);
  options.ResourceKeepFlags.Second.fill(1);
  options.ResourceKeepFlags.First[52] = 0;    // group 2, third id
  options.ResourceKeepFlags.First[199] = 0;   // no resource there
  options.ResourceKeepFlags.Second[214] = 0;  // group 3, third run
  options.ResourceKeepFlags.Second[306] = 0;
  options.BuildUnkeptResourceList();
  EXPECT_EQ(options.UnkeptResources, (std::vector<uint16_t>{44003, 59667, 59507}));
  const auto& groups = Tqo_GameSet::ResourceKeepGroups();
  EXPECT_EQ(groups[2].First, 100u);
  EXPECT_EQ(groups[2].FirstIds.size(), 32u);
  EXPECT_EQ(groups[3].SecondIds.size(), 7u);
}

TEST(OptionsFile, ABadStoredCommandGivesTheDefaults) {
  std::string saved = SavedDefaults();
  struct Case {
    const char* label;
    size_t at;
    uint32_t value;
    int width;
  };
  for (const Case& c : {Case{"code 40000", 136 + 4 * 20, 40000, 4}, Case{"code -40000", 136 + 4 * 71, uint32_t(-40000), 4},
                        Case{"page 0", 133, 0, 1}, Case{"page 10", 133, 10, 1}}) {
    SCOPED_TRACE(c.label);
    std::string file = saved;
    file[0] = 1;             // music on in the file
    file[133] = 3;           // page 3
    PutLE(file, 136 + 4 * 16, 9, 4);  // page 3 begins with code 9
    PutLE(file, c.at, c.value, c.width);
    OptionsWorld world;
    world.Data().Write(kOptionsFile, file);
    Tqo_GameSet& options = world.Options();
    options.Load(world.OptionsPath());
    EXPECT_EQ(world.TakeQueuedHex(), DefaultOptionRequests());
    EXPECT_EQ(options.MusicOn, 0);
    EXPECT_EQ(options.CommandPage, 1);
    EXPECT_EQ(world.BarCommands()[0], 1000);
    EXPECT_EQ(options.CommandPages[2][0], -1);
    EXPECT_NE(world.ErrorLog().find("bad command"), std::string::npos);
  }
}

TEST(OptionsFile, ChannelButtonAndNinthColourAsStored) {
  std::string saved = SavedDefaults();
  struct Case {
    uint8_t channel;
    bool transferServer;
    bool fullPlay;
    int32_t shown;
    const char* caption;
  };
  for (const Case& c : {Case{0, false, false, 0, "千里传音"}, Case{6, false, false, 6, "好友交谈"},
                        Case{7, false, false, 7, ""}, Case{8, false, false, 8, "天外飞仙"},
                        Case{200, false, false, 200, ""}, Case{3, true, false, 0, "千里传音"},
                        Case{3, true, true, 3, "门派交谈"}}) {
    SCOPED_TRACE(int(c.channel) * 10 + c.transferServer);
    std::string file = saved;
    file[2] = static_cast<char>(c.channel);
    PutLE(file, 424 + 16, 0, 2);  // the ninth colour
    OptionsWorld world;
    Commute->UseAlternate = c.transferServer;
    Commute->ContestMode = c.fullPlay ? 1 : 0;  // message 169/195 sets it
    world.Data().Write(kOptionsFile, file);
    world.Options().Load(world.OptionsPath());
    EXPECT_EQ(ControlForm->ChannelButton->ChannelIndex, c.shown);
    EXPECT_EQ(ControlForm->ChannelButton->Caption, c.caption);
    EXPECT_EQ(world.Options().ChatColours[8], 63510);
  }
}

TEST(OptionsFile, TheFriendChatByteIsLoadedAndSavedAgain) {
  const std::string saved = SavedDefaults();
  EXPECT_EQ(saved[27], 1);  // on for a new character
  std::string file = saved;
  file[27] = 0;
  OptionsWorld world;
  world.Data().Write(kOptionsFile, file);
  world.Options().Load(world.OptionsPath());
  EXPECT_EQ(world.Options().FriendChatOn, 0);
  ASSERT_TRUE(world.Options().Save(world.OptionsPath()));
  EXPECT_EQ(world.Data().Read(kOptionsFile)[27], 0);
}

TEST(OptionsFile, TheLowNameAndGmWatchBytesAreLoadedAndSavedAgain) {
  const std::string saved = SavedDefaults();
  EXPECT_EQ(saved[134], 0);  // both off for a new character
  EXPECT_EQ(saved[135], 0);
  struct Case {
    uint8_t low, watchOff;
  };
  for (const Case& c : {Case{1, 0}, Case{0, 1}, Case{1, 1}, Case{0, 0}}) {
    SCOPED_TRACE(int(c.low) * 10 + c.watchOff);
    std::string file = saved;
    file[134] = static_cast<char>(c.low ? 7 : 0);  // any non-zero byte is on
    file[135] = static_cast<char>(c.watchOff);
    OptionsWorld world;
    world.Data().Write(kOptionsFile, file);
    world.Options().Load(world.OptionsPath());
    EXPECT_EQ(world.Options().LowNames, c.low);
    EXPECT_EQ(world.Options().GmWatchOff, c.watchOff);
    ASSERT_TRUE(world.Options().Save(world.OptionsPath()));
    const std::string again = world.Data().Read(kOptionsFile);
    EXPECT_EQ(again[134], static_cast<char>(c.low));
    EXPECT_EQ(again[135], static_cast<char>(c.watchOff));
  }
}

TEST(OptionsFile, ASaveFailureIsReportedAndKeepsTheOldFile) {
  OptionsWorld world;
  world.Data().Write(kOptionsFile, "old");
  platform::SetFileFaultHook([](const char* step, const std::string&) { return std::string(step) != "write"; });
  bool saved = world.Options().Save(world.OptionsPath());
  platform::SetFileFaultHook(nullptr);
  EXPECT_FALSE(saved);
  EXPECT_EQ(world.Data().Read(kOptionsFile), "old");
  EXPECT_NE(world.ErrorLog().find("could not be saved"), std::string::npos);
}

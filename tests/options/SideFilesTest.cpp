// The options' side files: notes, contact lists, the carried list, the
// music and control-bar layout files.
#include "OptionsTestSupport.h"
#include "core/NetCommon.h"
#include "session/ContactFiles.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/chat/Tqo_NoteForm2.h"
#include "world/TextFilters.h"
#include "world/social/Tqo_PlayerManager.h"

using namespace options_test;
using testing_support::Bytes;
using testing_support::ToHex;

namespace {

std::string LengthPrefixed(const std::string& text, size_t width) {
  size_t n = std::min(text.size(), width);
  std::string field(width + 1, '\0');
  field[0] = static_cast<char>(n);
  field.replace(1, n, text.substr(0, n));
  return field;
}

std::string Count16(size_t n) { return Bytes({static_cast<int>(n & 0xFF), static_cast<int>(n >> 8)}); }

// A friend record as the ".frd" layout has it; `nameLength` may lie.
std::string FriendRecord(const std::string& tag, const std::string& name, int32_t id, int nameLength = -1) {
  std::string record = LengthPrefixed(tag, 2) + LengthPrefixed(name, 16) + Int32ToBytes(id) + std::string(21, '\0');
  if (nameLength >= 0) record[3] = static_cast<char>(nameLength);
  return record;
}

void AddKnownPlayer(int32_t id, const std::string& name) {
  SetPlayerName(*PlayerManager->PlayerAt(PlayerManager->AddPlayer(id)), name);
}

}  // namespace

TEST(OptionsNotes, TheFiftyNewestAreSavedNewestFirstAndComeBackOldestFirst) {
  OptionsWorld world;
  Tqo_GameSet& options = world.Options();
  for (int i = 1; i <= 60; ++i) options.DeathNotes.push_back("note " + std::to_string(i));
  std::string longNote(300, 'x');
  options.KillerNotes = {"first", longNote};
  ASSERT_TRUE(options.Save(world.OptionsPath()));

  std::string die = world.Data().Read(kDieFile);
  ASSERT_EQ(die.size(), 2u + 50 * 256);
  EXPECT_EQ(die.substr(0, 2), Count16(50));
  EXPECT_EQ(die.substr(2, 256), LengthPrefixed("note 60", 255));
  EXPECT_EQ(die.substr(2 + 49 * 256, 256), LengthPrefixed("note 11", 255));
  std::string killer = world.Data().Read(kKillerFile);
  EXPECT_EQ(killer, Count16(2) + LengthPrefixed(std::string(255, 'x'), 255) + LengthPrefixed("first", 255));

  Tqo_GameSet loaded;
  loaded.Load(world.OptionsPath());
  ASSERT_EQ(loaded.DeathNotes.size(), 50u);
  EXPECT_EQ(loaded.DeathNotes.front(), "note 11");
  EXPECT_EQ(loaded.DeathNotes.back(), "note 60");
  EXPECT_EQ(loaded.KillerNotes, (std::vector<std::string>{"first", std::string(255, 'x')}));

  // No notes left: the file goes.
  loaded.KillerNotes.clear();
  ASSERT_TRUE(loaded.Save(world.OptionsPath()));
  EXPECT_FALSE(platform::FileExists(world.Data().File(kKillerFile)));
  EXPECT_TRUE(platform::FileExists(world.Data().File(kDieFile)));
}

TEST(OptionsNotes, ANoteFileCutShortGivesTheNotesItHolds) {
  OptionsWorld world;
  std::string file = Count16(5) + LengthPrefixed("new", 255) + LengthPrefixed("old", 255) + "partial";
  world.Data().Write("prlfile\\killer0000005000.note", file);  // the lower-case name loading opens
  world.Options().Load(world.OptionsPath());
  EXPECT_EQ(world.Options().KillerNotes, (std::vector<std::string>{"old", "new"}));
  EXPECT_NE(world.ErrorLog().find("2 of its 5 notes"), std::string::npos);
}

TEST(OptionsContacts, AddedIgnoredPlayersAndFriendsComeBackFromTheirFiles) {
  for (bool prlfile : {true, false}) {
    SCOPED_TRACE(prlfile);
    OptionsWorld world(prlfile);
    ASSERT_TRUE(NoteForm->AddIgnoredPlayer(123, "Ann"));
    ASSERT_TRUE(NoteForm->AddIgnoredPlayer(-7, "a name longer than sixteen"));
    ASSERT_TRUE(NoteForm->AddFriend("__", "Bob", 777));
    ASSERT_TRUE(NoteForm->AddFriend("“", "Cid", 0));
    EXPECT_EQ(world.Options().IgnoreIds, (std::vector<std::string>{"123", "-7"}));

    const testing_support::TempDir& folder = prlfile ? world.Data() : world.Work();
    std::string prefix = prlfile ? "" : "prlfile\\";
    std::string stp = folder.Read(kIgnoreFile.substr(prefix.size()));
    std::string frd = folder.Read(kFriendFile.substr(prefix.size()));
    EXPECT_EQ(ToHex(stp), ToHex(Count16(2) + Int32ToBytes(123) + LengthPrefixed("Ann", 16) + Int32ToBytes(-7) +
                                 LengthPrefixed("a name longer than sixteen", 16)));
    EXPECT_EQ(ToHex(frd), ToHex(Count16(2) + FriendRecord("__", "Bob", 777) + FriendRecord("“", "Cid", 0)));
    // Found in one look where ContactFilePath says, whatever the spelling asked.
    std::string found;
    EXPECT_TRUE(FindContactFile("QV0000005000.STP", found));
    EXPECT_EQ(found, ContactFilePath(IgnoreFileName(kOwnId)));
    EXPECT_FALSE(FindContactFile(OldIgnoreFileName(kOwnId), found));
    EXPECT_EQ(found, ContactFilePath(OldIgnoreFileName(kOwnId)));

    Tqo_GameSet loaded;
    loaded.Load(world.OptionsPath());
    EXPECT_EQ(loaded.IgnoreIds, (std::vector<std::string>{"123", "-7"}));
    EXPECT_EQ(loaded.FriendNames, (std::vector<std::string>{"Bob", "Cid"}));
    EXPECT_EQ(loaded.FriendTags, (std::vector<std::string>{"__", "“"}));
    EXPECT_EQ(loaded.FriendIds, (std::vector<std::string>{"777", "0"}));
  }
}

TEST(OptionsContacts, FriendRecordsAreCheckedAndBoundedToTheirFields) {
  OptionsWorld world;
  AddKnownPlayer(250, "Staff");
  AddKnownPlayer(400, "Known");
  std::string tagTooLong = FriendRecord("ab", "Tagged", 5);
  tagTooLong[0] = static_cast<char>(200);  // a tag length past its 2 bytes
  std::vector<std::string> records = {
      FriendRecord("__", "Ann B", 11),            // kept, the blank mapped
      FriendRecord("__", "Long", 12, 17),         // a name length above 16: skipped
      FriendRecord("__", "   ", 13),              // a blank name: skipped
      FriendRecord("__", "STAFF", 14),            // a known player with a low id: skipped
      FriendRecord("“", "known", 15),             // a known player: kept with the stored id
      tagTooLong,                                 // kept, the tag cut to its field
  };
  std::string file = Count16(records.size());
  for (const std::string& r : records) file += r;
  world.Data().Write(kFriendFile, file);
  world.Data().Write(kOldFriendFile, "Ignored\r\n");  // the ".frd" wins
  world.Options().Load(world.OptionsPath());
  EXPECT_EQ(world.Options().FriendNames, (std::vector<std::string>{MapUnsupportedChars("Ann B"), "known", "Tagged"}));
  EXPECT_NE(world.Options().FriendNames[0], "Ann B");
  EXPECT_EQ(world.Options().FriendTags, (std::vector<std::string>{"__", "“", "ab"}));
  EXPECT_EQ(world.Options().FriendIds, (std::vector<std::string>{"11", "15", "5"}));
}

TEST(OptionsContacts, TheOlderTextListsAreRead) {
  OptionsWorld world;
  AddKnownPlayer(250, "Staff");
  AddKnownPlayer(400, "Known");
  world.Data().Write(kOldFriendFile,
                     "Ann\r\n  Bob  \r\n\r\nseventeen-chars-x\r\nstaff\r\nKnown\nsixteen-chars-xx\n");
  world.Data().Write(kOldIgnoreFile, "123*first\r\n  456* \r\n789\r\n\r\n");
  world.Options().Load(world.OptionsPath());
  EXPECT_EQ(world.Options().FriendNames, (std::vector<std::string>{"Ann", "Bob", "Known", "sixteen-chars-xx"}));
  EXPECT_EQ(world.Options().FriendIds, (std::vector<std::string>{"0", "0", "400", "0"}));
  EXPECT_EQ(world.Options().FriendTags, std::vector<std::string>(4, "__"));
  EXPECT_EQ(world.Options().IgnoreIds, (std::vector<std::string>{"123", "456"}));
}

TEST(OptionsContacts, ACutShortIgnoreListGivesItsWholeRecordsAndLoadingGoesOn) {
  OptionsWorld world;
  world.Data().Write(kIgnoreFile, Count16(3) + Int32ToBytes(1) + LengthPrefixed("a", 16) + "short");
  world.Options().Load(world.OptionsPath());
  EXPECT_EQ(world.Options().IgnoreIds, (std::vector<std::string>{"1"}));
  EXPECT_NE(world.ErrorLog().find("is cut short"), std::string::npos);
  EXPECT_EQ(world.TakeQueuedHex(), DefaultOptionRequests());  // the options still load
}

TEST(OptionsSideFiles, TheCarriedListIsWrittenBackAndObsoleteFilesGo) {
  OptionsWorld world;
  world.Data().Write(kCarriedFile, "line one\nline two\r\n");
  world.Work().Write("bk0000005000.txt", "stray");
  world.Data().Write("prlfile\\qv0000005000.btf", "old");
  world.Data().Write("prlfile\\gn10000005000.prl", "old");
  world.Options().Load(world.OptionsPath());
  EXPECT_EQ(*world.Options().CarriedList, (std::vector<std::string>{"line one", "line two"}));
  ASSERT_TRUE(world.Options().Save(world.OptionsPath()));
  EXPECT_EQ(world.Data().Read(kCarriedFile), "line one\r\nline two\r\n");
  EXPECT_FALSE(platform::FileExists(world.Work().File("bk0000005000.txt")));
  EXPECT_FALSE(platform::FileExists(world.Data().File("prlfile\\qv0000005000.btf")));
  EXPECT_FALSE(platform::FileExists(world.Data().File("prlfile\\gn10000005000.prl")));
}

TEST(OptionsSideFiles, AnObsoleteFileThatTheSaveWritesStays) {
  OptionsWorld world;
  world.Data().Write("prlfile\\gn10000005000.prl", "old");
  world.Data().Write("prlfile\\qv0000005000.btf", "old");
  // Saved under the older options name, spelt otherwise: that file is written, not removed.
  ASSERT_TRUE(world.Options().Save(world.Data().File("PRLFILE\\GN10000005000.PRL")));
  EXPECT_EQ(world.Data().Read("prlfile\\gn10000005000.prl").size(), Tqo_GameSet::kFileSize);
  EXPECT_FALSE(platform::FileExists(world.Data().File("prlfile\\qv0000005000.btf")));
}

TEST(OptionsSideFiles, TheMusicSettingsRoundTripAndChooseTheTrack) {
  OptionsWorld world;
  SoundForm->SetCustomTrack(1, "mytrack");
  ASSERT_TRUE(world.Options().Save(world.OptionsPath()));
  EXPECT_EQ(world.Data().Read(kMusicFile), SoundForm->MusicSettings());
  SoundForm->SetCustomTrack(0, "");
  world.Options().Load(world.OptionsPath());
  EXPECT_EQ(SoundForm->CustomTrackOn(), 1);
  EXPECT_EQ(SoundForm->CustomTrackName(), "mytrack");
  world.Options().SetMusicOn(0);
  EXPECT_EQ(SoundForm->CurrentMusic(), "mytrack");

  // Without the own track the map's music kind picks it.
  SoundForm->SetCustomTrack(0, "");
  for (auto [kind, track] : {std::pair{1, "BAK001"}, std::pair{2, "SCENE1"}, std::pair{3, "sea"}, std::pair{4, "SCENE2"}}) {
    SceneCtrl->MapMusicKind = static_cast<uint8_t>(kind);
    world.Options().SetMusicOn(1);
    EXPECT_EQ(SceneCtrl->CurrentMusicKind, kind);
    EXPECT_EQ(SoundForm->CurrentMusic(), track);
    EXPECT_EQ(SoundForm->MusicOn(), 1);
  }
  SceneCtrl->MapMusicKind = 0;
  world.Options().SetMusicOn(0);
  EXPECT_EQ(SoundForm->CurrentMusic(), "SCENE2");  // no kind: no new track
  EXPECT_EQ(SoundForm->MusicOn(), 0);
}

TEST(OptionsSideFiles, TheControlBarLayoutIsSavedAndRestored) {
  OptionsWorld world;
  ControlForm->StatusPanelCollapsed = 1;
  ControlForm->ButtonRowsHidden = 0;
  SysButtonColumn->SysButtons[0]->SlidOut = 1;
  ControlForm->SmallLogStep = 1;
  ASSERT_TRUE(world.Options().Save(world.OptionsPath()));
  EXPECT_EQ(ToHex(world.Data().Read(kMenuFile)), "01 00 01 01");

  Tqo_MenuHandler& menus = *CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
  Tqo_NoteForm2& smallLog = *CreateGlobalWindow(NoteForm2, "NoteForm2", false);
  struct Case {
    std::string file;
    uint8_t step;
    bool logShown;
  };
  for (const Case& c : {Case{Bytes({1, 0, 1, 0}), 0, true}, Case{Bytes({0, 1, 0, 1}), 1, false},
                        Case{Bytes({1, 1, 1, 2}), 1, false}}) {
    SCOPED_TRACE(ToHex(c.file));
    world.Data().Write(kMenuFile, c.file);
    menus.SetWindowVisible(&smallLog, !c.logShown);
    world.Options().Load(world.OptionsPath());
    EXPECT_EQ(ControlForm->StatusPanelCollapsed, c.file[0]);
    EXPECT_EQ(ControlForm->ButtonRowsHidden, c.file[1]);
    for (auto& button : SysButtonColumn->SysButtons) EXPECT_EQ(button->SlidOut, c.file[2]);
    EXPECT_EQ(ControlForm->SmallLogStep, c.step);
    EXPECT_EQ(smallLog.Visible, c.logShown);
  }
}

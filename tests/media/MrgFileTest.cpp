#include <gtest/gtest.h>

#include <cstring>

#include "MediaTestSupport.h"
#include "media/Tqo_MrgFile.h"
#include "platform/Files.h"
#include "testkit/MrgWriter.h"

using media_test::DataFolderFixture;
using media_test::WriteArchive;

TEST(MrgFile, WriterToReaderRoundTrip) {
  DataFolderFixture f;
  const std::string big(70000, 'q');
  WriteArchive(f, "pic/test.mrg", {{"Zeta", "last"}, {"alpha", "first"}, {"Beta", ""}, {"ver001s", big}});
  Tqo_MrgFile a("pic\\TEST.mrg");
  ASSERT_TRUE(a.IsOpen());
  ASSERT_EQ(a.Count(), 4);
  // Indexes are positions in name order, case ignored.
  EXPECT_EQ(a.IndexOf("alpha"), 0);
  EXPECT_EQ(a.IndexOf("BETA"), 1);
  EXPECT_EQ(a.IndexOf("Ver001S"), 2);
  EXPECT_EQ(a.IndexOf("zeta"), 3);
  EXPECT_EQ(a.IndexOf("zet"), -1);
  EXPECT_EQ(a.IndexOf("zetaa"), -1);
  EXPECT_EQ(a.IndexOf(""), -1);
  EXPECT_EQ(a.EntryName(3), "Zeta");
  EXPECT_EQ(a.EntryName(4), "");
  EXPECT_EQ(a.EntrySize(0), 5);
  EXPECT_EQ(a.EntrySize(1), 0);
  EXPECT_EQ(a.EntrySize(-1), -1);
  EXPECT_EQ(a.EntrySize(4), -1);

  std::string out;
  EXPECT_TRUE(a.ReadEntry(3, out));
  EXPECT_EQ(out, "last");
  EXPECT_TRUE(a.ReadEntry("VER001s", out));
  EXPECT_EQ(out, big);
  EXPECT_TRUE(a.ReadEntry("beta", out));
  EXPECT_EQ(out, "");
  EXPECT_FALSE(a.ReadEntry("gamma", out));  // by name: absent, no exception
  EXPECT_EQ(out, "");
  EXPECT_FALSE(a.ReadEntry(9, out));
}

TEST(MrgFile, ManyEntriesAreAllFound) {
  DataFolderFixture f;
  testkit::MrgWriter w;
  for (int i = 999; i >= 0; --i) ASSERT_TRUE(w.Add("e" + std::to_string(i), std::to_string(i * 7)));
  EXPECT_FALSE(w.Add("E5", "duplicate regardless of case"));
  ASSERT_TRUE(w.Write(f.File("many.mrg")));
  Tqo_MrgFile a("many.mrg");
  ASSERT_EQ(a.Count(), 1000);
  for (int i = 0; i < 1000; ++i) {
    int32_t index = a.IndexOf("E" + std::to_string(i));
    ASSERT_GE(index, 0) << i;
    std::string out;
    ASSERT_TRUE(a.ReadEntry(index, out));
    EXPECT_EQ(out, std::to_string(i * 7));
  }
}

TEST(MrgFile, EachEntryKeepsItsOwnReadPosition) {
  DataFolderFixture f;
  WriteArchive(f, "p.mrg", {{"a", "0123456789"}, {"b", "abcdefghij"}});
  Tqo_MrgFile m("p.mrg");
  char buf[16] = {};
  EXPECT_EQ(m.ReadNext(0, buf, 3), 3);
  EXPECT_EQ(std::string(buf, 3), "012");
  EXPECT_EQ(m.ReadNext(1, buf, 2), 2);
  EXPECT_EQ(std::string(buf, 2), "ab");
  EXPECT_EQ(m.ReadNext(0, buf, 3), 3);
  EXPECT_EQ(std::string(buf, 3), "345");
  EXPECT_EQ(m.Position(0), 6);
  EXPECT_EQ(m.Position(1), 2);

  // ReadAt leaves the position just after what it read.
  EXPECT_EQ(m.ReadAt(1, buf, 4, 5), 4);
  EXPECT_EQ(std::string(buf, 4), "fghi");
  EXPECT_EQ(m.Position(1), 9);
  // Reads stop at the entry's end.
  EXPECT_EQ(m.ReadNext(1, buf, 16), 1);
  EXPECT_EQ(buf[0], 'j');
  EXPECT_EQ(m.ReadNext(1, buf, 16), 0);
  EXPECT_EQ(m.ReadAt(0, buf, 4, 50), 0);
  EXPECT_EQ(m.Position(0), 10);

  m.Seek(0, 8);
  EXPECT_EQ(m.ReadNext(0, buf, 5), 2);
  EXPECT_EQ(std::string(buf, 2), "89");
  m.Seek(0, -3);
  EXPECT_EQ(m.Position(0), 0);
  m.Seek(0, 99);
  EXPECT_EQ(m.Position(0), 10);

  // Bad indexes, counts and offsets read nothing.
  std::memset(buf, 'z', sizeof buf);
  EXPECT_EQ(m.ReadNext(2, buf, 4), 0);
  EXPECT_EQ(m.ReadNext(-1, buf, 4), 0);
  EXPECT_EQ(m.ReadAt(0, buf, -1, 0), 0);
  EXPECT_EQ(m.ReadAt(0, buf, 4, -1), 0);
  EXPECT_EQ(buf[0], 'z');
  m.Seek(7, 1);  // nothing
  EXPECT_EQ(m.Position(7), 0);
}

TEST(MrgFile, MissingArchiveIsEmptyAndCreatedWhereTheFolderExists) {
  DataFolderFixture f;
  platform::CreateDirectories(f.File("pic"));
  {
    Tqo_MrgFile a("pic\\Absent.mrg");
    EXPECT_FALSE(a.IsOpen());
    EXPECT_EQ(a.Count(), 0);
    EXPECT_EQ(a.IndexOf("x"), -1);
    char c;
    EXPECT_EQ(a.ReadNext(0, &c, 1), 0);
  }
  ASSERT_TRUE(platform::FileExists(f.File("pic/Absent.mrg")));
  Tqo_MrgFile again("pic\\absent.mrg");
  EXPECT_TRUE(again.IsOpen());
  EXPECT_EQ(again.Count(), 0);

  // No folder: nothing is created, nothing fails.
  Tqo_MrgFile none("nofolder\\x.mrg");
  EXPECT_EQ(none.Count(), 0);
  EXPECT_FALSE(platform::DirectoryExists(f.File("nofolder")));
  EXPECT_EQ(f.ErrorLogText(), "");
}

TEST(MrgFile, ChangedTellsAFileWrittenOverMadeOrRemovedSinceTheArchiveReadIt) {
  DataFolderFixture f;
  WriteArchive(f, "pic/a.mrg", {{"one", "1"}});
  Tqo_MrgFile a("pic\\a.mrg");
  ASSERT_TRUE(a.IsOpen());
  EXPECT_FALSE(a.Changed());
  EXPECT_FALSE(a.Changed());  // asking changes nothing
  // Written over with the same bytes: another file all the same.
  testkit::MrgWriter w;
  w.Add("one", "1");
  ASSERT_TRUE(platform::WriteFileAtomic(f.File("pic/a.mrg"), w.Build()));
  EXPECT_TRUE(a.Changed());
  Tqo_MrgFile b("pic\\a.mrg");
  EXPECT_FALSE(b.Changed());
  ASSERT_TRUE(platform::RemoveFile(f.File("pic/a.mrg")));
  EXPECT_TRUE(b.Changed());

  // A missing archive created empty: unchanged until a file is written there.
  Tqo_MrgFile created("pic\\made.mrg");
  ASSERT_TRUE(platform::FileExists(f.File("pic/made.mrg")));
  EXPECT_FALSE(created.Changed());
  WriteArchive(f, "pic/made.mrg", {{"two", "2"}});
  EXPECT_TRUE(created.Changed());
  // Where nothing can be made: unchanged while nothing is there.
  Tqo_MrgFile none("nofolder\\x.mrg");
  EXPECT_FALSE(none.Changed());
}

TEST(MrgFile, DamagedArchivesReadAsEmptyWithALogLine) {
  testkit::MrgWriter w;
  w.Add("aa", "1234");
  w.Add("bb", "5678");
  const std::string good = w.Build();
  auto with = [&](size_t at, std::string bytes) {
    std::string s = good;
    s.replace(at, bytes.size(), bytes);
    return s;
  };
  // Layout: 12-byte header, two 16-byte records at 12 and 28, names "aabb"
  // at 44, data at 48.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty file", ""},
      {"short header", good.substr(0, 7)},
      {"bad magic", with(0, "XMRG")},
      {"count past the end", with(4, std::string("\x40\x00\x00\x00", 4))},
      {"name block past the end", with(8, std::string("\xFF\xFF\x00\x00", 4))},
      {"name past the name block", with(12, std::string("\x03\x00\x00\x00", 4))},
      {"empty name", with(16, std::string("\x00\x00", 2))},
      {"data past the end", with(28 + 12, std::string("\x05\x00\x00\x00", 4))},
      {"huge data offset", with(28 + 8, std::string("\xF0\xFF\xFF\xFF", 4))},
      {"names out of order", with(44, "bbaa")},
      {"duplicate names", with(44, "aAaa")},
      {"cut data", good.substr(0, good.size() - 1)},
  };
  for (const Case& c : cases) {
    DataFolderFixture f;
    f.Dir().Write("d.mrg", c.bytes);
    Tqo_MrgFile a("d.mrg");
    EXPECT_FALSE(a.IsOpen()) << c.what;
    EXPECT_EQ(a.Count(), 0) << c.what;
    EXPECT_EQ(a.IndexOf("aa"), -1) << c.what;
    EXPECT_NE(f.ErrorLogText().find("is damaged"), std::string::npos) << c.what;
  }
  DataFolderFixture f;
  f.Dir().Write("d.mrg", good);
  Tqo_MrgFile a("d.mrg");
  EXPECT_EQ(a.Count(), 2);
  EXPECT_EQ(f.ErrorLogText(), "");
}

TEST(MrgFile, AFaultAtOpenReadsAsEmptyAndLeavesTheFileAlone) {
  DataFolderFixture f;
  WriteArchive(f, "pic/a.mrg", {{"x", "1"}});
  platform::CreateDirectories(f.File("pic"));
  struct HookReset {
    ~HookReset() { platform::SetFileFaultHook(nullptr); }
  } reset;
  std::vector<std::string> opened;
  platform::SetFileFaultHook([&](const char* step, const std::string& path) {
    if (std::string(step) == "open") opened.push_back(path.substr(path.rfind('/') + 1));
    return std::string(step) != "open";
  });
  Tqo_MrgFile present("pic\\A.mrg");
  Tqo_MrgFile missing("pic\\b.mrg");
  platform::SetFileFaultHook(nullptr);
  EXPECT_EQ(opened, (std::vector<std::string>{"a.mrg", "b.mrg"}));
  for (const Tqo_MrgFile* a : {&present, &missing}) {
    EXPECT_FALSE(a->IsOpen()) << a->Path();
    EXPECT_EQ(a->Count(), 0) << a->Path();
  }
  // Not taken for missing: nothing is created, the archive is untouched.
  EXPECT_FALSE(platform::FileExists(f.File("pic/b.mrg")));
  Tqo_MrgFile again("pic\\a.mrg");
  EXPECT_EQ(again.Count(), 1);
  EXPECT_EQ(f.ErrorLogText(), "");
}

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/IniFile.h"
#include "support/TestSupport.h"

using testing_support::TempDir;

TEST(Files, ResolvesWindowsNamesRegardlessOfCase) {
  TempDir dir;
  dir.Write("Dat/DirtyWord.Dat", "a");
  dir.Write("Dat/FontAr.dat", "b");
  struct Case {
    const char* asked;
    const char* found;  // relative to the folder; nullptr: not found
  } cases[] = {
      {"Dat\\DirtyWord.Dat", "Dat/DirtyWord.Dat"},
      {"dat\\dirtyword.dat", "Dat/DirtyWord.Dat"},
      {"DAT\\FONTAR.DAT", "Dat/FontAr.dat"},
      {"dat\\FontAr_BIG5.dat", nullptr},
  };
  for (const Case& c : cases) {
    std::string p = platform::ResolvePath(dir.File(c.asked));
    if (c.found) {
      EXPECT_TRUE(platform::FileExists(p)) << c.asked;
      std::string content;
      ASSERT_TRUE(platform::ReadWholeFile(dir.File(c.asked), content)) << c.asked;
    } else {
      EXPECT_FALSE(platform::FileExists(dir.File(c.asked))) << c.asked;
    }
  }
  EXPECT_EQ(platform::ResolvePath(dir.File("DAT\\FONTAR.DAT")), dir.File("Dat/FontAr.dat"));
  // A missing file keeps the existing folder's spelling for creation.
  EXPECT_EQ(platform::ResolvePath(dir.File("DAT/New.txt")).substr(dir.Path().size()), "Dat/New.txt");
}

TEST(Files, ResolvesEveryFormOfAMissingOrOtherwiseSpeltName) {
  TempDir dir;
  dir.Write("Dat/Sub/Item.Dat", "abc");
  const std::string root = platform::JoinPath(dir.Path(), "");
  struct Case {
    const char* asked;
    const char* resolved;  // relative to the folder
  } cases[] = {
      {"Dat/Sub/item.dat", "Dat/Sub/Item.Dat"},      // only the last name spelt otherwise
      {"Dat/Sub/New.dat", "Dat/Sub/New.dat"},        // a file to be created in a folder as written
      {"dat/sub/ITEM.DAT", "Dat/Sub/Item.Dat"},      // every name spelt otherwise
      {"dat/sub/New.dat", "Dat/Sub/New.dat"},        // to be created in a folder spelt otherwise
      {"dat/none/x/Item.Dat", "Dat/none/x/Item.Dat"},  // nothing matches after a missing folder
      {"Dat//Sub/item.dat", "Dat/Sub/Item.Dat"},     // a doubled separator counts once
      {"Dat/Sub/Item.Dat/x", "Dat/Sub/Item.Dat/x"},  // under a file
      {"Dat/sub/", "Dat/Sub/"},                      // a folder with its separator
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::ResolvePath(root + c.asked), root + c.resolved) << c.asked;
    // One look gives both the name and whether a file is there.
    std::string found = "left over";
    EXPECT_EQ(platform::FindFile(root + c.asked, found), platform::FileExists(root + c.asked)) << c.asked;
    EXPECT_EQ(found, root + c.resolved) << c.asked;
  }
  std::string found;
  EXPECT_TRUE(platform::FindFile(root + "dat\\sub\\item.DAT", found));
  EXPECT_EQ(found, root + "Dat/Sub/Item.Dat");
  EXPECT_FALSE(platform::FindFile(root + "dat/SUB", found)) << "a folder is no file";
  EXPECT_EQ(found, root + "Dat/Sub");
  EXPECT_FALSE(platform::FindFile("", found));
  EXPECT_EQ(found, "");
  EXPECT_TRUE(platform::FileExists(root + "dat\\sub\\item.DAT"));
  EXPECT_TRUE(platform::FileExists(root + "Dat/Sub/item.dat"));
  EXPECT_FALSE(platform::FileExists(root + "Dat/sub"));
  EXPECT_TRUE(platform::DirectoryExists(root + "Dat/sub"));
  EXPECT_FALSE(platform::DirectoryExists(root + "Dat/Sub/Item.Dat"));
  EXPECT_EQ(platform::FileSize(root + "DAT/SUB/ITEM.DAT"), 3);
  EXPECT_EQ(platform::FileSize(root + "Dat/Sub/New.dat"), -1);
  // A name without a folder is looked up in the current one.
  testing_support::ScopedCurrentDir here(root + "Dat/Sub");
  EXPECT_EQ(platform::ResolvePath("ITEM.dat"), "Item.Dat");
  EXPECT_EQ(platform::ResolvePath("new.dat"), "new.dat");
  EXPECT_EQ(platform::ResolvePath("..\\SUB\\item.dat"), "../Sub/Item.Dat");
}

TEST(Files, ResolvesEveryFormOfANameTheSameWhileFolderListingsAreKept) {
  TempDir dir;
  dir.Write("Dat/Sub/Item.Dat", "abc");
  dir.Write("Dat/Other.dat", "");
  const std::string root = platform::JoinPath(dir.Path(), "");
  testing_support::ScopedCurrentDir here(root + "Dat/Sub");
  std::vector<std::string> asked = {"ITEM.dat", "..\\SUB\\item.dat", "new.dat"};  // in the current folder
  for (const char* name : {"Dat/Sub/item.dat", "Dat/Sub/New.dat", "dat/sub/ITEM.DAT", "dat/sub/New.dat",
                           "dat/none/x/Item.Dat", "Dat//Sub/item.dat", "Dat/Sub/Item.Dat/x", "Dat/sub/",
                           "DAT/OTHER.DAT", "dat/sub", "Nothing/at/all"})
    asked.push_back(root + name);
  // Each name resolved, found as a file (and where) and as a folder.
  auto lookUp = [&] {
    std::vector<std::string> results;
    for (const std::string& name : asked) {
      std::string found;
      const bool file = platform::FindFile(name, found);
      results.push_back(platform::ResolvePath(name) + "|" + found + "|" + (file ? "file" : "") +
                        (platform::DirectoryExists(name) ? "folder" : ""));
    }
    return results;
  };
  const std::vector<std::string> expected = lookUp();
  platform::FolderListingScope listings;
  EXPECT_EQ(lookUp(), expected) << "the folders read";
  EXPECT_EQ(lookUp(), expected) << "from what was kept";
}

TEST(Files, AFolderListingIsKeptUntilTheScopeEndsOrAFileChangesThroughFiles) {
  TempDir dir;
  dir.Write("Dat/A.txt", "a");
  const std::string root = platform::JoinPath(dir.Path(), "");
  std::string found;
  {
    platform::FolderListingScope outer;
    EXPECT_FALSE(platform::FindFile(root + "Dat/b.txt", found));  // reads Dat
    dir.Write("Dat/B.txt", "b");                                  // made by another hand
    EXPECT_FALSE(platform::FindFile(root + "Dat/b.txt", found)) << "the listing read is kept";
    EXPECT_TRUE(platform::FindFile(root + "Dat/B.txt", found)) << "a name as written needs no listing";
    {
      platform::FolderListingScope inner;
      EXPECT_FALSE(platform::FindFile(root + "Dat/b.txt", found));
    }
    EXPECT_FALSE(platform::FindFile(root + "Dat/b.txt", found)) << "an inner scope's end keeps the outer's";
    // A file written through this unit drops the listings kept.
    ASSERT_TRUE(platform::WriteFileAtomic(root + "Dat/C.txt", "c"));
    EXPECT_TRUE(platform::FindFile(root + "Dat/b.txt", found));
    EXPECT_EQ(found, root + "Dat/B.txt");
    dir.Write("Dat/D.txt", "d");
    EXPECT_FALSE(platform::FindFile(root + "Dat/d.txt", found));
    ASSERT_TRUE(platform::RemoveFile(root + "Dat/c.TXT"));
    EXPECT_TRUE(platform::FindFile(root + "Dat/d.txt", found));
    dir.Write("Dat/E.txt", "e");
    EXPECT_FALSE(platform::FindFile(root + "Dat/e.txt", found));
    platform::AtomicFileSet set;
    set.Add(root + "Dat/F.txt", "f");
    EXPECT_TRUE(platform::FindFile(root + "Dat/e.txt", found)) << "a set's temporary file is a change";
    dir.Write("Dat/G.txt", "g");
    ASSERT_TRUE(set.Commit());
    EXPECT_TRUE(platform::FindFile(root + "Dat/g.txt", found)) << "so is its commit";
    dir.Write("Dat/H.txt", "h");
    ASSERT_TRUE(platform::MoveFile(root + "Dat/f.txt", root + "Dat/F2.txt"));
    EXPECT_TRUE(platform::FindFile(root + "Dat/h.txt", found)) << "and a move";
    dir.Write("Dat/I.txt", "i");
    ASSERT_TRUE(platform::CreateDirectories(root + "Dat/New"));
    EXPECT_TRUE(platform::FindFile(root + "Dat/i.txt", found)) << "and a new folder";
    dir.Write("Dat/J.txt", "j");
    platform::AppendFile log;
    ASSERT_TRUE(log.Open(root + "Dat/Log.txt"));
    EXPECT_TRUE(platform::FindFile(root + "Dat/j.txt", found)) << "and a file opened to append";
    dir.Write("Dat/K.txt", "k");
    EXPECT_FALSE(platform::FindFile(root + "Dat/k.txt", found));
  }
  EXPECT_TRUE(platform::FindFile(root + "Dat/k.txt", found)) << "the scope's end drops what was kept";
  EXPECT_EQ(found, root + "Dat/K.txt");
}

TEST(Files, FindsAndReadsAFileInOneLookAsFindFileAndReadWholeFileDo) {
  TempDir dir;
  dir.Write("Dat/Sub/Item.Dat", "abc");
  dir.Write("Dat/Empty.dat", "");
  dir.Write("Dat/Folder.dat/x", "x");
  const std::string root = platform::JoinPath(dir.Path(), "");
  ASSERT_EQ(::mkfifo((root + "Dat/Pipe.dat").c_str(), 0644), 0);
  testing_support::ScopedCurrentDir here(root + "Dat/Sub");
  std::vector<std::string> asked = {"ITEM.dat", "..\\SUB\\item.dat", "new.dat", ""};
  for (const char* name : {"Dat/Sub/Item.Dat", "Dat\\Sub\\item.dat", "dat/sub/ITEM.DAT", "dat/sub/New.dat",
                           "dat/none/x/Item.Dat", "Dat//Sub/item.dat", "Dat/Sub/Item.Dat/x", "Dat/sub/",
                           "DAT/EMPTY.DAT", "dat/folder.DAT", "Dat/Pipe.dat", "dat/PIPE.dat", "Nothing/at/all"})
    asked.push_back(root + name);
  // What the two calls tell of each name, and what one look tells.
  auto twoLooks = [](const std::string& name) {
    std::string found, data;
    const bool file = platform::FindFile(name, found);
    const bool read = file && platform::ReadWholeFile(found, data);
    return found + "|" + (file ? (read ? "read " + data : "unreadable") : "none");
  };
  auto oneLook = [](const std::string& name) {
    std::string found, data = "left over";
    const platform::FoundFile look = platform::FindAndReadFile(name, found, data);
    return found + "|" +
           (look == platform::FoundFile::Read ? "read " + data
            : look == platform::FoundFile::Unreadable ? "unreadable"
                                                      : "none" + data);
  };
  for (const std::string& name : asked) EXPECT_EQ(oneLook(name), twoLooks(name)) << name;
  platform::FolderListingScope listings;
  for (const std::string& name : asked) EXPECT_EQ(oneLook(name), twoLooks(name)) << name << ", listings kept";
}

TEST(Files, FindsANameAmongMoreEntriesThanOneReadOfTheFolderGives) {
  TempDir dir;
  // Long names, so the folder's entries take many reads.
  const std::string pad(200, 'n');
  for (int i = 0; i < 300; ++i) dir.Write("Dat/" + pad + std::to_string(i) + ".Bin", "x");
  for (int i : {0, 150, 299}) {
    const std::string asked = dir.File("Dat/" + pad + std::to_string(i) + ".BIN");
    EXPECT_EQ(platform::ResolvePath(asked), dir.File("Dat/" + pad + std::to_string(i) + ".Bin")) << i;
    EXPECT_TRUE(platform::FileExists(asked)) << i;
  }
  EXPECT_EQ(platform::ResolvePath(dir.File("Dat/" + pad + "300.BIN")), dir.File("Dat/" + pad + "300.BIN"));
  EXPECT_FALSE(platform::FileExists(dir.File("Dat/" + pad + "300.bin")));
  // The same from a listing kept, read once for every name.
  platform::FolderListingScope listings;
  for (int i : {0, 150, 299, 0}) {
    const std::string asked = dir.File("Dat/" + pad + std::to_string(i) + ".BIN");
    EXPECT_EQ(platform::ResolvePath(asked), dir.File("Dat/" + pad + std::to_string(i) + ".Bin")) << i;
  }
  EXPECT_EQ(platform::ResolvePath(dir.File("Dat/" + pad + "300.BIN")), dir.File("Dat/" + pad + "300.BIN"));
  EXPECT_EQ(platform::ResolvePath(dir.File("Dat/" + pad.substr(1) + "0.BIN")), dir.File("Dat/" + pad.substr(1) + "0.BIN"))
      << "no entry matches a part of another";
}

TEST(Files, ReadsWholeFilesOfEverySize) {
  TempDir dir;
  std::string big(200001, '\0');
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 + i / 251);
  dir.Write("Dat/Big.bin", big);
  dir.Write("Dat/Empty.bin", "");
  dir.Write("Dat/Small.bin", std::string("a\0b\r\n", 5));
  std::string content = "left over";
  ASSERT_TRUE(platform::ReadWholeFile(dir.File("dat\\big.BIN"), content));
  EXPECT_EQ(content, big);
  ASSERT_TRUE(platform::ReadWholeFile(dir.File("Dat/Empty.bin"), content));
  EXPECT_EQ(content, "");
  ASSERT_TRUE(platform::ReadWholeFile(dir.File("Dat/Small.bin"), content));
  EXPECT_EQ(content, std::string("a\0b\r\n", 5));
  // A file the system gives no size of is read to its end all the same.
  ASSERT_TRUE(platform::ReadWholeFile("/proc/self/status", content));
  EXPECT_NE(content.find("Name:"), std::string::npos);
  // One without a size and longer than the first step: the steps grow to its end.
  ASSERT_TRUE(platform::ReadWholeFile("/proc/self/smaps", content));
  EXPECT_GT(content.size(), 16384u);
  EXPECT_EQ(content.back(), '\n');
  EXPECT_EQ(content.find('\0'), std::string::npos) << "no unread bytes inside";
  EXPECT_FALSE(platform::ReadWholeFile(dir.File("Dat/None.bin"), content));
  EXPECT_EQ(content, "");
  EXPECT_FALSE(platform::ReadWholeFile(dir.File("Dat"), content)) << "a folder is no file";
}

TEST(Files, NormalizeAndJoin) {
  EXPECT_EQ(platform::NormalizePath("log\\ErrorLog"), "log/ErrorLog");
  EXPECT_EQ(platform::NormalizePath("\\a\\\\b\\"), "/a//b/");
  EXPECT_EQ(platform::NormalizePath("a/b"), "a/b");
  std::string path = "dat\\Sub\\x.dat";
  platform::NormalizePathInPlace(path);
  EXPECT_EQ(path, "dat/Sub/x.dat");
  EXPECT_EQ(platform::JoinPath("/a/b/", "pic\\menu.mrg"), "/a/b/pic/menu.mrg");
  EXPECT_EQ(platform::JoinPath("/a/b", "x"), "/a/b/x");
  EXPECT_EQ(platform::JoinPath("", "x\\y"), "x/y");
}

TEST(Files, AtomicWriteLeavesOldFileWhenAnyStepFails) {
  TempDir dir;
  std::string path = dir.File("prlfile/data.prl");
  ASSERT_TRUE(platform::CreateDirectories(dir.File("prlfile")));
  ASSERT_TRUE(platform::WriteFileAtomic(path, "old"));
  for (const char* failing : {"open", "write", "flush", "rename"}) {
    platform::SetFileFaultHook([&](const char* step, const std::string&) { return std::string(step) != failing; });
    EXPECT_FALSE(platform::WriteFileAtomic(path, "new")) << failing;
    platform::SetFileFaultHook(nullptr);
    EXPECT_EQ(dir.Read("prlfile/data.prl"), "old") << failing;
    EXPECT_FALSE(platform::FileExists(path + ".tmp")) << failing;
  }
  EXPECT_TRUE(platform::WriteFileAtomic(path, "new"));
  EXPECT_EQ(dir.Read("prlfile/data.prl"), "new");
}

TEST(Files, AtomicFileSetCommitsAllOrNothing) {
  TempDir dir;
  platform::WriteFileAtomic(dir.File("a"), "a0");
  platform::WriteFileAtomic(dir.File("b"), "b0");
  {
    platform::SetFileFaultHook(
        [](const char* step, const std::string& p) { return !(std::string(step) == "write" && p.find("/b") != std::string::npos); });
    platform::AtomicFileSet set;
    set.Add(dir.File("a"), "a1");
    set.Add(dir.File("b"), "b1");
    EXPECT_FALSE(set.Commit());
    platform::SetFileFaultHook(nullptr);
  }
  EXPECT_EQ(dir.Read("a"), "a0");
  EXPECT_EQ(dir.Read("b"), "b0");
  EXPECT_FALSE(platform::FileExists(dir.File("a.tmp")));
  platform::AtomicFileSet set;
  set.Add(dir.File("a"), "a1");
  set.Add(dir.File("b"), "b1");
  EXPECT_TRUE(set.Commit());
  EXPECT_EQ(dir.Read("a"), "a1");
  EXPECT_EQ(dir.Read("b"), "b1");
}

namespace {

// Removes the file fault hook however the test ends.
struct FileFaultHookReset {
  ~FileFaultHookReset() { platform::SetFileFaultHook(nullptr); }
};

}  // namespace

TEST(Files, ReadOnlyFileReadsAtAnyOffset) {
  TempDir dir;
  dir.Write("Pic/Data.bin", "0123456789");
  platform::ReadOnlyFile file;
  ASSERT_TRUE(file.Open(dir.File("pic\\DATA.BIN")));  // found regardless of case
  EXPECT_EQ(file.Size(), 10);
  struct Case {
    uint64_t offset;
    size_t asked;
    std::string got;
  } cases[] = {
      {0, 3, "012"}, {7, 3, "789"}, {2, 4, "2345"}, {8, 5, "89"}, {10, 1, ""}, {99, 4, ""}, {0, 0, ""},
  };
  for (const Case& c : cases) {
    char buf[16] = {};
    size_t n = file.ReadAt(c.offset, buf, c.asked);
    EXPECT_EQ(std::string(buf, n), c.got) << c.offset << "+" << c.asked;
  }
  file.Close();
  char buf[4];
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(file.Size(), -1);
  EXPECT_EQ(file.ReadAt(0, buf, 4), 0u);

  EXPECT_FALSE(file.Open(dir.File("absent.bin")));
  EXPECT_TRUE(file.Missing());
  // A fault at the open: not open, and not taken for a missing file.
  FileFaultHookReset reset;
  platform::SetFileFaultHook([](const char* step, const std::string&) { return std::string(step) != "open"; });
  EXPECT_FALSE(file.Open(dir.File("Pic/Data.bin")));
  EXPECT_FALSE(file.Missing());
  EXPECT_FALSE(file.IsOpen());
}

TEST(Files, AppendFileAddsLinesAndFailsAtInjectedSteps) {
  TempDir dir;
  dir.Write("Log/old.log", "kept\r\n");
  FileFaultHookReset reset;
  std::vector<std::string> steps;
  platform::SetFileFaultHook([&](const char* step, const std::string& path) {
    steps.push_back(std::string(step) + " " + path.substr(dir.Path().size()));
    return true;
  });
  platform::AppendFile file;
  ASSERT_TRUE(file.Open(dir.File("log\\OLD.log")));
  EXPECT_TRUE(file.WriteLine("one"));
  EXPECT_TRUE(file.WriteLine(""));
  EXPECT_EQ(dir.Read("Log/old.log"), "kept\r\none\r\n\r\n");
  EXPECT_EQ(steps, (std::vector<std::string>{"open Log/old.log", "append Log/old.log", "append Log/old.log"}));

  for (const char* failing : {"open", "append"}) {
    platform::SetFileFaultHook([&](const char* step, const std::string&) { return std::string(step) != failing; });
    platform::AppendFile other;
    bool opened = other.Open(dir.File("new.log"));
    EXPECT_EQ(opened, std::string(failing) != "open") << failing;
    EXPECT_FALSE(other.WriteLine("lost")) << failing;
    EXPECT_EQ(dir.Read("new.log"), "") << failing;
  }
  platform::SetFileFaultHook(nullptr);
  file.Close();
  EXPECT_FALSE(file.WriteLine("closed"));
  EXPECT_EQ(dir.Read("Log/old.log"), "kept\r\none\r\n\r\n");
  // A folder where the file should be cannot be opened.
  EXPECT_FALSE(file.Open(dir.File("Log")));
}

TEST(Files, DirectoryWritable) {
  TempDir dir;
  dir.Write("Sub/file", "x");
  EXPECT_TRUE(platform::DirectoryWritable(dir.File("sub")));
  EXPECT_FALSE(platform::DirectoryWritable(dir.File("sub/file")));
  EXPECT_FALSE(platform::DirectoryWritable(dir.File("none")));
}

TEST(IniFile, RoundTripWithCaseInsensitiveNames) {
  TempDir dir;
  dir.Write("GameSetting.ini", "; comment\r\n[ChineseTranslate]\r\nChineseType = 1 \r\n\r\n[Other]\r\nName=\"abc\"\r\n");
  platform::IniFile ini(dir.File("gamesetting.INI"));
  EXPECT_EQ(ini.ReadInteger("chinesetranslate", "CHINESETYPE", 0), 1);
  EXPECT_EQ(ini.ReadString("OTHER", "name", "x"), "abc");
  EXPECT_EQ(ini.ReadInteger("Missing", "Key", 7), 7);
  EXPECT_EQ(ini.ReadInteger("Other", "Name", 5), 5);  // not a number
  EXPECT_TRUE(ini.WriteInteger("ChineseTranslate", "ChineseType", 0));
  EXPECT_TRUE(ini.WriteString("ChineseTranslate", "Extra", "v"));
  EXPECT_TRUE(ini.WriteInteger("New", "Hex", -3));

  platform::IniFile again(dir.File("GameSetting.ini"));
  EXPECT_EQ(again.ReadInteger("ChineseTranslate", "ChineseType", 9), 0);
  EXPECT_EQ(again.ReadString("chinesetranslate", "extra", ""), "v");
  EXPECT_EQ(again.ReadInteger("new", "hex", 0), -3);
  EXPECT_EQ(again.ReadString("Other", "Name", ""), "abc");
  // The comment survives a rewrite, and the section keeps one copy of the key.
  std::string text = dir.Read("GameSetting.ini");
  EXPECT_NE(text.find("; comment"), std::string::npos);
  EXPECT_EQ(text.find("ChineseType"), text.rfind("ChineseType"));
}

TEST(IniFile, IntegerForms) {
  TempDir dir;
  dir.Write("s.ini", "[S]\na=$1F\nb=0x10\nc=-12\nd=12x\ne=\n");
  platform::IniFile ini(dir.File("s.ini"));
  EXPECT_EQ(ini.ReadInteger("S", "a", 0), 31);
  EXPECT_EQ(ini.ReadInteger("S", "b", 0), 16);
  EXPECT_EQ(ini.ReadInteger("S", "c", 0), -12);
  EXPECT_EQ(ini.ReadInteger("S", "d", 4), 4);
  EXPECT_EQ(ini.ReadInteger("S", "e", 4), 4);
}

TEST(IniFile, WritingTheValueAKeyHasWritesNothing) {
  TempDir dir;
  dir.Write("s.ini", "[S]\r\nKey = 1\r\n");
  int writes = 0;
  platform::SetFileFaultHook([&](const char* step, const std::string&) {
    writes += std::string(step) == "rename";
    return true;
  });
  platform::IniFile ini(dir.File("s.ini"));
  EXPECT_TRUE(ini.WriteInteger("s", "key", 1));
  EXPECT_EQ(writes, 0);
  EXPECT_TRUE(ini.WriteInteger("S", "Key", 2));
  EXPECT_TRUE(ini.WriteInteger("S", "Other", 2));
  EXPECT_EQ(writes, 2);
  platform::SetFileFaultHook(nullptr);
  EXPECT_EQ(dir.Read("s.ini"), "[S]\r\nKey=2\r\nOther=2\r\n");
}

TEST(IniFile, HeldWritesReplaceTheFileOnceWithTheSameBytes) {
  TempDir dir;
  const std::string original = "; kept\r\n[S]\r\nKey = 1\r\n\r\n[T]\r\nA=x\r\n";
  dir.Write("one.ini", original);
  dir.Write("held.ini", original);
  auto writeAll = [](platform::IniFile& ini) {
    bool ok = ini.WriteInteger("s", "key", 2);
    ok = ini.WriteString("S", "New", "v") && ok;
    ok = ini.WriteString("t", "a", "x") && ok;  // unchanged
    ok = ini.WriteInteger("U", "B", -4) && ok;
    return ok;
  };
  platform::IniFile one(dir.File("one.ini"));
  ASSERT_TRUE(writeAll(one));

  int renames = 0;
  platform::SetFileFaultHook([&](const char* step, const std::string&) {
    renames += std::string(step) == "rename";
    return true;
  });
  platform::IniFile held(dir.File("held.ini"));
  held.HoldWrites();
  EXPECT_TRUE(writeAll(held));
  EXPECT_EQ(renames, 0) << "nothing reaches the disk while held";
  EXPECT_EQ(dir.Read("held.ini"), original);
  EXPECT_TRUE(held.Flush());
  EXPECT_EQ(renames, 1);
  EXPECT_EQ(dir.Read("held.ini"), dir.Read("one.ini"));
  // Held writes that change nothing write nothing; after Flush each write goes to disk again.
  held.HoldWrites();
  EXPECT_TRUE(held.WriteInteger("S", "Key", 2));
  EXPECT_TRUE(held.Flush());
  EXPECT_EQ(renames, 1);
  EXPECT_TRUE(held.WriteInteger("S", "Key", 3));
  EXPECT_EQ(renames, 2);
  platform::SetFileFaultHook(nullptr);
  EXPECT_EQ(platform::IniFile(dir.File("held.ini")).ReadInteger("S", "Key", 0), 3);
}

TEST(IniFile, AHeldSaveThatCannotBeWrittenFailsAtFlush) {
  TempDir dir;
  dir.Write("s.ini", "[S]\r\nKey=1\r\n");
  platform::IniFile ini(dir.File("s.ini"));
  ini.HoldWrites();
  EXPECT_TRUE(ini.WriteInteger("S", "Key", 2));
  platform::SetFileFaultHook([](const char* step, const std::string&) { return std::string(step) != "rename"; });
  EXPECT_FALSE(ini.Flush());
  platform::SetFileFaultHook(nullptr);
  EXPECT_EQ(dir.Read("s.ini"), "[S]\r\nKey=1\r\n");
}

TEST(Files, AStampTellsAFileWrittenOverChangedInPlaceOrRemoved) {
  TempDir dir;
  const std::string path = dir.File("a.dat");
  EXPECT_EQ(platform::StampOf(path).Size, -1);
  EXPECT_EQ(platform::StampOf(path), platform::FileStamp{});
  ASSERT_TRUE(platform::WriteFileAtomic(path, "one"));
  const platform::FileStamp first = platform::StampOf(path);
  EXPECT_EQ(first.Size, 3);
  EXPECT_EQ(platform::StampOf(path), first);
  // The same bytes written over it: another file.
  ASSERT_TRUE(platform::WriteFileAtomic(path, "one"));
  const platform::FileStamp second = platform::StampOf(path);
  EXPECT_NE(second, first);
  // Changed in place: the same file, changed.
  platform::AppendFile log;
  ASSERT_TRUE(log.Open(path));
  ASSERT_TRUE(log.WriteLine("x"));
  log.Close();
  EXPECT_NE(platform::StampOf(path), second);
  EXPECT_EQ(platform::StampOf(path).Inode, second.Inode);
  ASSERT_TRUE(platform::RemoveFile(path));
  EXPECT_EQ(platform::StampOf(path).Size, -1);
}

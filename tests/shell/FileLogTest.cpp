#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FileLog.h"
#include "platform/Files.h"
#include "support/TestSupport.h"

using testing_support::ScopedFakeClock;
using testing_support::TempDir;

TEST(FileLog, DatedNamesTimePrefixAndErrorLines) {
  TempDir dir;
  ScopedFakeClock clock({2024, 3, 9, 8, 5, 7, 42});
  TFileLog log;  // waits 100 ms
  log.Open(dir.File("log\\Log"), true, "log");
  platform::CreateDirectories(dir.File("log"));
  log.OpenFile();
  EXPECT_EQ(log.CurrentFileName(), dir.File("log\\Log") + "_2024_3_9_8_5_7_142.log");
  log.Write("hello", true);
  log.Write("plain", false);
  log.WriteError("bad");
  std::string content;
  ASSERT_TRUE(platform::ReadWholeFile(log.CurrentFileName(), content));
  EXPECT_EQ(content, "[2024/3/9 8:5:7.142] hello\r\nplain\r\n[2024/3/9 8:5:7.142] 【Error】bad\r\n");
}

TEST(FileLog, NewFileAtTheChangeOfDayAndAppendToExisting) {
  TempDir dir;
  ScopedFakeClock clock({2024, 3, 9, 23, 59, 59, 800});
  TFileLog log;
  log.Open(dir.File("ErrorLog"), true, "log");
  log.OpenFile();
  const std::string first = log.CurrentFileName();
  log.Write("before", false);
  clock->Advance(300);  // past midnight
  log.Write("after", false);
  const std::string second = log.CurrentFileName();
  EXPECT_NE(first, second);
  EXPECT_EQ(second, dir.File("ErrorLog") + "_2024_3_10_0_0_0_200.log");
  EXPECT_EQ(dir.Read("ErrorLog_2024_3_9_23_59_59_900.log"), "before\r\n");
  EXPECT_EQ(dir.Read("ErrorLog_2024_3_10_0_0_0_200.log"), "after\r\n");

  // Same day of another month: the old file goes on.
  clock->SetWallTime({2024, 4, 10, 9, 0, 0, 0});
  log.Write("month later", false);
  EXPECT_EQ(log.CurrentFileName(), second);

  // Opening an existing name appends.
  TFileLog again;
  again.Open(second, false, "log");
  again.OpenFile();
  again.Write("appended", false);
  EXPECT_EQ(dir.Read("ErrorLog_2024_3_10_0_0_0_200.log"), "after\r\nmonth later\r\nappended\r\n");
}

TEST(FileLog, ProgramLogsAndAnUnwritableFolder) {
  TempDir dir;
  ScopedFakeClock clock;
  OpenProgramLogs(dir.Path());
  WriteErrorLog("e1");
  WriteLog("m1");
  CloseProgramLogs();
  int files = 0;
  for (const std::string& name : platform::ListDirectory(dir.File("log"))) {
    ++files;
    std::string c = dir.Read("log/" + name);
    if (name.rfind("ErrorLog_", 0) == 0) {
      EXPECT_NE(c.find("【Error】e1"), std::string::npos);
    } else if (name.rfind("Log_", 0) == 0) {
      EXPECT_NE(c.find("] m1"), std::string::npos);
    } else {
      EXPECT_EQ(name.rfind("WarningLog_", 0), 0u);
      EXPECT_EQ(c, "");
    }
  }
  EXPECT_EQ(files, 3);

  // A log folder that cannot be made: nothing is written, nothing stops.
  dir.Write("blocked", "a file where the folder should be");
  OpenProgramLogs(dir.File("blocked"));
  WriteErrorLog("lost");
  WriteLog("lost");
  CloseProgramLogs();
  WriteErrorLog("after close");
}

namespace {

// Removes the file fault hook however the test ends.
struct FaultHookReset {
  ~FaultHookReset() { platform::SetFileFaultHook(nullptr); }
};

}  // namespace

TEST(FileLog, FaultsAtOpenAndAppendLeaveTheLogSilent) {
  TempDir dir;
  ScopedFakeClock clock;
  FaultHookReset reset;

  // The error log cannot be opened: it writes nothing, the others go on.
  std::vector<std::string> steps;
  platform::SetFileFaultHook([&](const char* step, const std::string& path) {
    steps.push_back(std::string(step) + " " + path.substr(path.rfind('/') + 1, 3));
    return !(std::string(step) == "open" && path.find("ErrorLog_") != std::string::npos);
  });
  OpenProgramLogs(dir.Path());
  WriteErrorLog("lost");
  WriteLog("kept");
  platform::SetFileFaultHook(nullptr);
  WriteErrorLog("still lost");  // the log stays closed until it is opened again
  CloseProgramLogs();
  EXPECT_EQ(steps, (std::vector<std::string>{"open Err", "open War", "open Log", "append Log"}));
  std::vector<std::string> names = platform::ListDirectory(dir.File("log"));
  ASSERT_EQ(names.size(), 2u);
  for (const std::string& name : names) {
    EXPECT_EQ(name.rfind("ErrorLog_", 0), std::string::npos) << name;
    if (name.rfind("Log_", 0) == 0) {
      EXPECT_NE(dir.Read("log/" + name).find("] kept\r\n"), std::string::npos);
    }
  }

  // A failed append loses that line only.
  TFileLog log;
  log.Open(dir.File("plain.txt"), false, "log");
  log.OpenFile();
  log.Write("first", false);
  platform::SetFileFaultHook([](const char* step, const std::string&) { return std::string(step) != "append"; });
  log.Write("dropped", false);
  platform::SetFileFaultHook(nullptr);
  log.Write("third", false);
  EXPECT_EQ(dir.Read("plain.txt"), "first\r\nthird\r\n");
}

TEST(FileLog, LinesOfOneKindAreCountedNotWritten) {
  TempDir dir;
  ScopedFakeClock clock({2024, 3, 9, 8, 5, 7, 42});
  {
    TFileLog log;
    log.Open(dir.File("plain.txt"), false, "log");
    log.OpenFile();
    clock->Advance(1);                                   // 8:5:7.143
    for (int i = 0; i < 3; ++i) log.WriteError("same");  // once, then counted
    log.WriteError("cut 34 bytes");
    log.WriteError("cut 2 bytes");                       // only the number differs
    log.Write("between", false);                         // another line between does not part them
    log.WriteError("cut 10 bytes");
    log.Write("cut 7 bytes", true);                      // the same words as another kind of line
    log.Write("cut 7 bytes", false);
    log.Write("cut 8 bytes", false);                     // a plain line as well
    log.Write("cut bytes", false);                       // no number: not the same kind
    log.Write("cut 1.5 bytes", false);                   // two numbers: not the same kind
  }  // the counts still pending go out at the close
  EXPECT_EQ(dir.Read("plain.txt"),
            "[2024/3/9 8:5:7.143] 【Error】same\r\n"
            "[2024/3/9 8:5:7.143] 【Error】cut 34 bytes\r\n"
            "between\r\n"
            "[2024/3/9 8:5:7.143] cut 7 bytes\r\n"
            "cut 7 bytes\r\n"
            "cut bytes\r\n"
            "cut 1.5 bytes\r\n"
            "[2024/3/9 8:5:7.143] 2 more lines like: 【Error】same\r\n"
            "[2024/3/9 8:5:7.143] 2 more lines like: 【Error】cut 34 bytes\r\n"
            "[2024/3/9 8:5:7.143] 1 more line like: cut 7 bytes\r\n");
}

TEST(FileLog, AKindThatGoesOnIsCountedOutInWindowsThatDouble) {
  TempDir dir;
  ScopedFakeClock clock({2024, 3, 9, 8, 0, 0, 0});
  TFileLog log;  // 8:0:0.100
  log.Open(dir.File("plain.txt"), false, "log");
  log.OpenFile();
  // A line every 100 ms for 130 seconds.
  log.Write("tick 0", false);
  for (int i = 1; i <= 1300; ++i) {
    clock->Advance(100);
    log.Write("tick " + std::to_string(i), false);
  }
  // Counted out after 1, 3, 7, 15, 31, 63 and 127 seconds (the windows
  // 1, 2, 4, ... 64 seconds long); the rest at the close.
  log.CloseFile();
  EXPECT_EQ(dir.Read("plain.txt"),
            "tick 0\r\n"
            "[2024/3/9 8:0:1.100] 9 more lines like: tick 0\r\n"
            "[2024/3/9 8:0:3.100] 20 more lines like: tick 0\r\n"
            "[2024/3/9 8:0:7.100] 40 more lines like: tick 0\r\n"
            "[2024/3/9 8:0:15.100] 80 more lines like: tick 0\r\n"
            "[2024/3/9 8:0:31.100] 160 more lines like: tick 0\r\n"
            "[2024/3/9 8:1:3.100] 320 more lines like: tick 0\r\n"
            "[2024/3/9 8:2:7.100] 640 more lines like: tick 0\r\n"
            "[2024/3/9 8:2:10.100] 31 more lines like: tick 0\r\n");
}

TEST(FileLog, AKindIsWrittenAgainAfterAQuietWindowOrWhenNewerKindsPushItOut) {
  TempDir dir;
  ScopedFakeClock clock({2024, 3, 9, 8, 0, 0, 0});
  TFileLog log;
  log.Open(dir.File("plain.txt"), false, "log");
  log.OpenFile();
  // A second with no line of the kind: its next line is written.
  log.Write("x 1", false);
  clock->Advance(kLogRepeatReportMs);
  log.Write("x 2", false);
  // Repeats, then a quiet second: counted out, and written again.
  log.Write("x 3", false);
  clock->Advance(kLogRepeatReportMs);
  log.Write("y", false);
  clock->Advance(kLogRepeatReportMs);
  log.Write("x 4", false);
  // More kinds than a log counts at once: the oldest is counted out and
  // forgotten.
  log.Write("x 5", false);
  for (size_t k = 0; k < kLogRecentKinds; ++k) log.Write("kind " + std::string(1, static_cast<char>('a' + k)), false);
  log.Write("x 6", false);
  log.CloseFile();
  std::string expected = "x 1\r\nx 2\r\n[2024/3/9 8:0:2.100] 1 more line like: x 2\r\ny\r\nx 4\r\n";
  for (size_t k = 0; k < kLogRecentKinds; ++k) {
    expected += "kind " + std::string(1, static_cast<char>('a' + k)) + "\r\n";
    if (k + 1 == kLogRecentKinds) expected += "[2024/3/9 8:0:3.100] 1 more line like: x 4\r\n";
  }
  expected += "x 6\r\n";
  EXPECT_EQ(dir.Read("plain.txt"), expected);
}

TEST(FileLog, TheCountOfADayGoesIntoItsFile) {
  TempDir dir;
  ScopedFakeClock clock({2024, 3, 9, 23, 59, 59, 800});
  TFileLog log;
  log.Open(dir.File("ErrorLog"), true, "log");
  log.OpenFile();
  log.Write("same", false);
  log.Write("same", false);
  clock->Advance(300);  // past midnight: the new file starts with the line
  log.Write("same", false);
  log.Write("same", false);
  log.CloseFile();
  EXPECT_EQ(dir.Read("ErrorLog_2024_3_9_23_59_59_900.log"),
            "same\r\n[2024/3/10 0:0:0.200] 1 more line like: same\r\n");
  EXPECT_EQ(dir.Read("ErrorLog_2024_3_10_0_0_0_200.log"),
            "same\r\n[2024/3/10 0:0:0.200] 1 more line like: same\r\n");
}

namespace {

// `i` in letters: "a", "b", ... "z", "ba", "bb", ...
std::string Letters(int i) {
  std::string out;
  do {
    out.insert(out.begin(), static_cast<char>('a' + i % 26));
    i /= 26;
  } while (i > 0);
  return out;
}

}  // namespace

TEST(FileLog, AFileStopsAtItsSizeCapWithOneLineSayingSo) {
  TempDir dir;
  ScopedFakeClock clock({2024, 3, 9, 23, 0, 0, 0});
  EXPECT_EQ(kLogFileSizeCap, 16 * 1024 * 1024);
  const int64_t cap = 4096;
  dir.Write("Log_2024_3_9_23_0_0_100.log", std::string(1000, 'x'));  // a file that has lines already
  TFileLog log;
  log.SetSizeCap(cap);
  log.Open(dir.File("Log"), true, "log");
  log.OpenFile();
  // Lines of as many kinds (numbers would make them one kind).
  for (int i = 0; i < 500; ++i) log.Write("line " + Letters(i), true);
  const std::string first = log.CurrentFileName();
  std::string text;
  ASSERT_TRUE(platform::ReadWholeFile(first, text));
  EXPECT_LE(static_cast<int64_t>(text.size()), cap);
  EXPECT_GT(static_cast<int64_t>(text.size()), cap - 200);
  const std::string notice = "this log file reached its size cap of 4096 bytes; later lines are dropped\r\n";
  ASSERT_GE(text.size(), notice.size());
  EXPECT_EQ(text.substr(text.size() - notice.size()), notice);
  EXPECT_EQ(text.find("size cap"), text.rfind("size cap"));  // said once
  EXPECT_EQ(text.compare(0, 1000, std::string(1000, 'x')), 0);
  // The lines up to the cap are there in order, none after it.
  int written = 0;
  size_t at = 0;
  while ((at = text.find("] line " + Letters(written) + "\r\n", at)) != std::string::npos) ++written;
  EXPECT_GT(written, 30);
  EXPECT_EQ(text.find("] line " + Letters(written) + "\r\n"), std::string::npos);

  // The next day's file starts afresh.
  clock->Advance(3600 * 1000);
  log.Write("next day", false);
  EXPECT_NE(log.CurrentFileName(), first);
  std::string next;
  ASSERT_TRUE(platform::ReadWholeFile(log.CurrentFileName(), next));
  EXPECT_EQ(next, "next day\r\n");
  std::string again;
  ASSERT_TRUE(platform::ReadWholeFile(first, again));
  EXPECT_EQ(again, text);

  // A file already at its cap takes nothing, not even the notice.
  dir.Write("full.txt", std::string(cap, 'y'));
  TFileLog full;
  full.SetSizeCap(cap);
  full.Open(dir.File("full.txt"), false, "log");
  full.OpenFile();
  full.Write("more", false);
  EXPECT_EQ(dir.Read("full.txt"), std::string(cap, 'y'));
}

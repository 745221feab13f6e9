#pragma once
// Text logs: one line per entry with the local time to the millisecond,
// flushed at once, a new dated file when the day of the month changes.
//
// A log never floods the disk: lines are collapsed by their kind, the text
// with every run of digits taken as one number (so "(34 bytes dropped)" and
// "(2 bytes dropped)" are one kind), the kind of line (plain, timed, error)
// included. The first line of a kind is written; the lines of that kind that
// follow within a second are counted instead, however other lines come
// between them, and the count goes out as one line "N more lines like: first
// line" once the second is over, when newer kinds push it out of the few a
// log keeps, when the file is closed or changes with the day. A kind that
// goes on repeating is counted out after 1, 2, 4, ... up to 64 seconds, so a flood of hours writes a line a minute; a second with no
// line of the kind ends it, and its next line is written again. Each file
// stops growing at a size cap, with one line saying so; the next day's file
// starts afresh.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class AppendFile;
}

// The most one log file grows to, in bytes (a new file starts each day).
constexpr int64_t kLogFileSizeCap = 16 * 1024 * 1024;
// The first window, in milliseconds, in which lines of one kind are counted
// rather than written; it doubles while the kind goes on, up to the longest.
constexpr int64_t kLogRepeatReportMs = 1000;
constexpr int64_t kLogRepeatReportLongestMs = 64 * 1000;
// How many kinds of line a log counts at once; a new kind past them counts
// out the oldest.
constexpr size_t kLogRecentKinds = 16;

class TFileLog {
 public:
  // Waits 100 ms (on the injected clock), so logs opened one after another
  // get different names.
  TFileLog();
  ~TFileLog();
  TFileLog(const TFileLog&) = delete;
  TFileLog& operator=(const TFileLog&) = delete;

  void Open(const std::string& baseName, bool rotate, const std::string& extension);
  // Creates the current file when missing and opens it for appending. A file
  // that cannot be opened leaves the log silent; it never stops the program.
  void OpenFile();
  // Writes the counts of the lines still pending, then closes.
  void CloseFile();
  static std::string TimePrefix();
  void Write(const std::string& text, bool withTime);
  void WriteError(const std::string& text);
  const std::string& CurrentFileName() const { return fileName_; }
  // The cap of this log's files (kLogFileSizeCap unless a test sets less).
  void SetSizeCap(int64_t bytes) { sizeCap_ = bytes; }

 private:
  enum class Kind : uint8_t { Plain, Timed, Error };
  void Log(Kind kind, const std::string& text);
  struct Recent {
    Kind kind = Kind::Plain;
    std::string shape;  // the text with its numbers as '#'
    std::string text;   // the line written for the kind
    int64_t sinceMs = 0;  // the start of its window
    int64_t lastMs = 0;   // its last line, written or counted
    int64_t windowMs = kLogRepeatReportMs;
    int64_t repeats = 0;
  };
  static std::string ShapeOf(const std::string& text);
  // Counts out the kinds whose window is over at `nowMs` (all of them when
  // `all`); a kind with nothing counted in its window is forgotten.
  void CountOut(int64_t nowMs, bool all);
  void WriteRepeatCount(const Recent& recent);
  bool Append(const std::string& line);

  std::unique_ptr<platform::AppendFile> file_;
  std::string fileName_;
  std::string baseName_;
  std::string extension_ = "log";
  uint16_t day_ = 0;
  bool rotate_ = true;
  // The kinds of line written lately, oldest first.
  std::vector<Recent> recent_;
  // Bytes in the current file, and whether it reached the cap.
  int64_t sizeCap_ = kLogFileSizeCap;
  int64_t fileBytes_ = 0;
  bool full_ = false;
};

// The three logs of the run, under "log" in the current directory.
extern TFileLog* ErrorLog;
extern TFileLog* WarningLog;
extern TFileLog* MainLog;

// Creates the "log" folder and opens the three logs, objects of the program
// lifetime; `folder` is the folder that holds "log" (the current directory
// when empty).
void OpenProgramLogs(const std::string& folder = "");
// Closes the three logs before the program lifetime ends.
void CloseProgramLogs();

// An error line on the error log; safe to call when the logs are closed.
void WriteErrorLog(const std::string& text);
// A timed line on the main log; safe to call when the logs are closed.
void WriteLog(const std::string& text);

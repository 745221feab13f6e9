#pragma once
// Text logs: one line per entry with the local time to the millisecond,
// flushed at once, a new dated file when the day of the month changes.
//
// A log never floods the disk: a line identical to the one before it (same
// text, same kind) is counted instead of written, and the count goes out as
// one line "last line repeated N more times" when a different line comes,
// when the file is closed or changes with the day, and once a second while
// the repetition goes on. Each file stops growing at a size cap, with one
// line saying so; the next day's file starts afresh.
#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class AppendFile;
}

// The most one log file grows to, in bytes (a new file starts each day).
constexpr int64_t kLogFileSizeCap = 16 * 1024 * 1024;
// How often, in milliseconds, a repetition that goes on is counted out.
constexpr int64_t kLogRepeatReportMs = 1000;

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
  // Writes the count of repeated lines still pending, then closes.
  void CloseFile();
  static std::string TimePrefix();
  void Write(const std::string& text, bool withTime);
  void WriteError(const std::string& text);
  void WriteLine(const std::string& line);
  const std::string& CurrentFileName() const { return fileName_; }
  // The cap of this log's files (kLogFileSizeCap unless a test sets less).
  void SetSizeCap(int64_t bytes) { sizeCap_ = bytes; }

 private:
  enum class Kind : uint8_t { Plain, Timed, Error };
  void Log(Kind kind, const std::string& text);
  void WriteRepeatCount();
  bool Append(const std::string& line);

  std::unique_ptr<platform::AppendFile> file_;
  std::string fileName_;
  std::string baseName_;
  std::string extension_ = "log";
  uint16_t day_ = 0;
  bool rotate_ = true;
  // The last line written, its kind, and how often it came again since it
  // (or the last count) was written.
  bool haveLast_ = false;
  Kind lastKind_ = Kind::Plain;
  std::string lastText_;
  int64_t repeats_ = 0;
  int64_t repeatsSinceMs_ = 0;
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

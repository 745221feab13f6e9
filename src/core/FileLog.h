#pragma once
// Text logs: one line per entry with the local time to the millisecond,
// flushed at once, a new dated file when the day of the month changes.
#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class AppendFile;
}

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
  void CloseFile();
  static std::string TimePrefix();
  void Write(const std::string& text, bool withTime);
  void WriteError(const std::string& text);
  void WriteLine(const std::string& line);
  const std::string& CurrentFileName() const { return fileName_; }

 private:
  std::unique_ptr<platform::AppendFile> file_;
  std::string fileName_;
  std::string baseName_;
  std::string extension_ = "log";
  uint16_t day_ = 0;
  bool rotate_ = true;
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

#include "core/FileLog.h"

#include <cstdio>

#include "platform/Clock.h"
#include "platform/Files.h"

TFileLog* ErrorLog = nullptr;
TFileLog* WarningLog = nullptr;
TFileLog* MainLog = nullptr;

TFileLog::TFileLog() : file_(std::make_unique<platform::AppendFile>()) { platform::clock().SleepMs(100); }

TFileLog::~TFileLog() { CloseFile(); }

void TFileLog::Open(const std::string& baseName, bool rotate, const std::string& extension) {
  baseName_ = baseName;
  extension_ = extension;
  if (rotate) {
    platform::LocalTime t = platform::clock().Now();
    rotate_ = true;
    day_ = static_cast<uint16_t>(t.day);
    char buf[128];
    std::snprintf(buf, sizeof buf, "_%d_%d_%d_%d_%d_%d_%d.", t.year, t.month, t.day, t.hour, t.minute, t.second,
                  t.millisecond);
    fileName_ = baseName + buf + extension;
  } else {
    rotate_ = false;
    fileName_ = baseName;
  }
}

void TFileLog::OpenFile() {
  CloseFile();
  file_->Open(fileName_);
}

void TFileLog::CloseFile() {
  file_->Close();
}

std::string TFileLog::TimePrefix() {
  platform::LocalTime t = platform::clock().Now();
  char buf[64];
  std::snprintf(buf, sizeof buf, "[%d/%d/%d %d:%d:%d.%d] ", t.year, t.month, t.day, t.hour, t.minute, t.second,
                t.millisecond);
  return buf;
}

void TFileLog::Write(const std::string& text, bool withTime) { WriteLine(withTime ? TimePrefix() + text : text); }

void TFileLog::WriteError(const std::string& text) { WriteLine(TimePrefix() + "【Error】" + text); }

void TFileLog::WriteLine(const std::string& line) {
  platform::LocalTime t = platform::clock().Now();
  if (rotate_ && t.day != day_) {
    CloseFile();
    Open(baseName_, true, "log");
    OpenFile();
  }
  file_->WriteLine(line);
}

namespace {

TFileLog* OpenOne(const std::string& folder, const char* base) {
  auto* log = new TFileLog();
  log->Open(platform::JoinPath(folder, base), true, "log");
  log->OpenFile();
  return log;
}

}  // namespace

void OpenProgramLogs(const std::string& folder) {
  CloseProgramLogs();
  std::string logFolder = platform::JoinPath(folder.empty() ? platform::CurrentDirectory() : folder, "log");
  if (!platform::DirectoryExists(logFolder)) platform::CreateDirectories(logFolder);
  ErrorLog = OpenOne(logFolder, "ErrorLog");
  WarningLog = OpenOne(logFolder, "WarningLog");
  MainLog = OpenOne(logFolder, "Log");
}

void CloseProgramLogs() {
  delete ErrorLog;
  delete WarningLog;
  delete MainLog;
  ErrorLog = WarningLog = MainLog = nullptr;
}

void WriteErrorLog(const std::string& text) {
  if (ErrorLog) ErrorLog->WriteError(text);
}

void WriteLog(const std::string& text) {
  if (MainLog) MainLog->Write(text, true);
}

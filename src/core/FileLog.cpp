#include "core/FileLog.h"

#include <cstdio>

#include "core/Lifetime.h"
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

struct TProgramLog {
  TFileLog** global;
  const char* name;
  const char* base;
};
const TProgramLog kProgramLogs[] = {
    {&ErrorLog, "ErrorLog", "ErrorLog"}, {&WarningLog, "WarningLog", "WarningLog"}, {&MainLog, "MainLog", "Log"}};

}  // namespace

void OpenProgramLogs(const std::string& folder) {
  CloseProgramLogs();
  std::string logFolder = platform::JoinPath(folder.empty() ? platform::CurrentDirectory() : folder, "log");
  if (!platform::DirectoryExists(logFolder)) platform::CreateDirectories(logFolder);
  for (const TProgramLog& log : kProgramLogs) {
    TFileLog* file = CreateGlobal(ProgramLifetime(), *log.global, log.name);
    file->Open(platform::JoinPath(logFolder, log.base), true, "log");
    file->OpenFile();
  }
}

void CloseProgramLogs() {
  for (const TProgramLog& log : kProgramLogs) FreeGlobal(log.global);
}

void WriteErrorLog(const std::string& text) {
  if (ErrorLog) ErrorLog->WriteError(text);
}

void WriteLog(const std::string& text) {
  if (MainLog) MainLog->Write(text, true);
}

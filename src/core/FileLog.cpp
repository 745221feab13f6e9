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
  int64_t size = platform::FileSize(fileName_);
  fileBytes_ = size > 0 ? size : 0;
  full_ = false;
}

void TFileLog::CloseFile() {
  WriteRepeatCount();
  haveLast_ = false;
  file_->Close();
}

std::string TFileLog::TimePrefix() {
  platform::LocalTime t = platform::clock().Now();
  char buf[64];
  std::snprintf(buf, sizeof buf, "[%d/%d/%d %d:%d:%d.%d] ", t.year, t.month, t.day, t.hour, t.minute, t.second,
                t.millisecond);
  return buf;
}

void TFileLog::Write(const std::string& text, bool withTime) { Log(withTime ? Kind::Timed : Kind::Plain, text); }

void TFileLog::WriteError(const std::string& text) { Log(Kind::Error, text); }

void TFileLog::WriteLine(const std::string& line) { Log(Kind::Plain, line); }

void TFileLog::Log(Kind kind, const std::string& text) {
  platform::Clock& clock = platform::clock();
  if (rotate_ && clock.Now().day != day_) {
    // The old file gets its pending count; the new one starts with the
    // line itself, repeated or not.
    CloseFile();
    Open(baseName_, true, "log");
    OpenFile();
  }
  int64_t now = clock.MonotonicMs();
  if (haveLast_ && kind == lastKind_ && text == lastText_) {
    ++repeats_;
    if (now - repeatsSinceMs_ >= kLogRepeatReportMs) WriteRepeatCount();
    return;
  }
  WriteRepeatCount();
  std::string line;
  switch (kind) {
    case Kind::Plain: line = text; break;
    case Kind::Timed: line = TimePrefix() + text; break;
    case Kind::Error: line = TimePrefix() + "【Error】" + text; break;
  }
  // A line that did not reach the file is not the one later repeats count
  // against.
  haveLast_ = Append(line);
  if (!haveLast_) return;
  lastKind_ = kind;
  lastText_ = text;
  repeatsSinceMs_ = now;
}

void TFileLog::WriteRepeatCount() {
  if (repeats_ == 0) return;
  std::string line =
      TimePrefix() + "last line repeated " + std::to_string(repeats_) + (repeats_ == 1 ? " more time" : " more times");
  repeats_ = 0;
  repeatsSinceMs_ = platform::clock().MonotonicMs();
  Append(line);
}

bool TFileLog::Append(const std::string& line) {
  if (full_ || !file_->IsOpen()) return false;
  // Room is kept for the notice, so the file ends with it and never passes
  // the cap.
  constexpr int64_t kNoticeRoom = 160;
  int64_t bytes = static_cast<int64_t>(line.size()) + 2;
  if (fileBytes_ + bytes + kNoticeRoom > sizeCap_) {
    full_ = true;
    std::string notice = TimePrefix() + "this log file reached its size cap of " + std::to_string(sizeCap_) +
                         " bytes; later lines are dropped";
    int64_t noticeBytes = static_cast<int64_t>(notice.size()) + 2;
    if (fileBytes_ + noticeBytes <= sizeCap_ && file_->WriteLine(notice)) fileBytes_ += noticeBytes;
    return false;
  }
  if (!file_->WriteLine(line)) return false;
  fileBytes_ += bytes;
  return true;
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

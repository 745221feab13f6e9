#include "core/FileLog.h"

#include <algorithm>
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
  CountOut(0, true);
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

void TFileLog::Log(Kind kind, const std::string& text) {
  platform::Clock& clock = platform::clock();
  if (rotate_ && clock.Now().day != day_) {
    // The old file gets its pending count; the new one starts with the
    // line itself, repeated or not.
    CloseFile();
    Open(baseName_, true, "log");
    OpenFile();
  }
  const int64_t now = clock.MonotonicMs();
  CountOut(now, false);
  std::string shape = ShapeOf(text);
  for (Recent& recent : recent_) {
    if (recent.kind == kind && recent.shape == shape) {
      ++recent.repeats;
      recent.lastMs = now;
      return;
    }
  }
  std::string line;
  switch (kind) {
    case Kind::Plain: line = text; break;
    case Kind::Timed: line = TimePrefix() + text; break;
    case Kind::Error: line = TimePrefix() + "【Error】" + text; break;
  }
  // A line that did not reach the file is not the one later lines are
  // counted against.
  if (!Append(line)) return;
  if (recent_.size() >= kLogRecentKinds) {
    WriteRepeatCount(recent_.front());
    recent_.erase(recent_.begin());
  }
  Recent recent;
  recent.kind = kind;
  recent.shape = std::move(shape);
  recent.text = kind == Kind::Error ? "【Error】" + text : text;
  recent.sinceMs = now;
  recent.lastMs = now;
  recent_.push_back(std::move(recent));
}

std::string TFileLog::ShapeOf(const std::string& text) {
  // GBK's second bytes lie above the digits, so a byte that reads as a
  // digit is one.
  std::string shape;
  shape.reserve(text.size());
  bool inNumber = false;
  for (char c : text) {
    const bool digit = c >= '0' && c <= '9';
    if (!digit) shape += c;
    else if (!inNumber) shape += '#';
    inNumber = digit;
  }
  return shape;
}

void TFileLog::CountOut(int64_t nowMs, bool all) {
  size_t kept = 0;
  for (size_t i = 0; i < recent_.size(); ++i) {
    Recent& recent = recent_[i];
    if (all || nowMs - recent.sinceMs >= recent.windowMs) {
      WriteRepeatCount(recent);
      // A kind that was quiet for a second is over; one still coming gets a
      // window twice as long.
      if (all || nowMs - recent.lastMs >= kLogRepeatReportMs) continue;
      recent.repeats = 0;
      recent.sinceMs = nowMs;
      recent.windowMs = std::min(recent.windowMs * 2, kLogRepeatReportLongestMs);
    }
    if (kept != i) recent_[kept] = std::move(recent);
    ++kept;
  }
  recent_.resize(kept);
}

void TFileLog::WriteRepeatCount(const Recent& recent) {
  if (recent.repeats == 0) return;
  Append(TimePrefix() + std::to_string(recent.repeats) + (recent.repeats == 1 ? " more line like: " : " more lines like: ") +
         recent.text);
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

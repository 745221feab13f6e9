#include "core/GameCalendar.h"

namespace {

constexpr uint32_t kQuartersPerBranch = 8;
constexpr uint32_t kQuartersPerDay = 96;
constexpr uint32_t kQuartersPerMonth = 2880;
constexpr uint32_t kQuartersPerYear = 34560;

constexpr const char* kBranches[12] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};

}  // namespace

TGameDate DecodeGameDate(uint32_t time) {
  TGameDate d;
  d.Year = static_cast<uint8_t>(time / kQuartersPerYear);
  d.Month = static_cast<uint8_t>(time % kQuartersPerYear / kQuartersPerMonth + 1);
  d.Day = static_cast<uint8_t>(time % kQuartersPerMonth / kQuartersPerDay + 1);
  return d;
}

std::string PadTwoDigits(uint32_t n) { return (n < 10 ? " " : "") + std::to_string(n); }

const char* BranchText(int64_t index) { return index >= 0 && index < 12 ? kBranches[index] : ""; }

std::string BranchName(uint32_t index) { return BranchText(index); }

std::string FormatGameTime(uint32_t time, int32_t kind) {
  const TGameDate d = DecodeGameDate(time);
  const uint32_t quarterOfDay = time % kQuartersPerDay;
  const uint32_t branch = quarterOfDay / kQuartersPerBranch;
  const uint32_t quarter = quarterOfDay % kQuartersPerBranch;
  const std::string monthDay = PadTwoDigits(d.Month) + "月" + PadTwoDigits(d.Day) + "日";
  switch (kind) {
    case 1: return monthDay;
    case 2: return std::to_string(d.Year);
    case 3: return PadTwoDigits(d.Month);
    case 4: return PadTwoDigits(d.Day);
    case 5: return PadTwoDigits(branch);
    case 6: return PadTwoDigits(quarter);
    default: return monthDay + BranchName(branch) + "时" + std::to_string(quarter) + "刻";
  }
}

std::string FormatGameDateText(uint32_t count) {
  // The year in full: the date's year byte would wrap after 255 years.
  const uint32_t year = count / kQuartersPerYear + 1;
  const TGameDate d = DecodeGameDate(count);
  const uint32_t branch = count % kQuartersPerDay / kQuartersPerBranch;
  const uint32_t quarter = count % kQuartersPerBranch;
  return "Veskar" + std::to_string(year) + "年" + std::to_string(d.Month) + "月" + std::to_string(d.Day) + "日" +
         BranchName(branch) + "时" + std::to_string(quarter) + "刻";
}

std::string GameMonthDayText(int32_t count) {
  if (count <= 0) return {};
  const auto v = static_cast<uint32_t>(count);
  const uint32_t ofYear = v % kQuartersPerYear;
  const uint32_t month = ofYear / kQuartersPerMonth + 1;
  const uint32_t day = ofYear % kQuartersPerMonth / kQuartersPerDay + 1;
  const uint32_t ofDay = v % kQuartersPerDay;
  return std::to_string(month) + "月" + std::to_string(day) + "日" + BranchName(ofDay / kQuartersPerBranch) + "时" +
         std::to_string(ofDay % kQuartersPerBranch) + "刻";
}

#include "windows/headquarters/TDru_ViewOrgFightDay.h"

#include <cstdio>

#include "core/ByteCodecs.h"
#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "platform/Clock.h"
#include "ui/StageWindows.h"
#include "world/housing/HeadquartersNames.h"
#include "world/social/Tqo_OrgManager.h"

TDru_ViewOrgFightDay* Dru_ViewOrgFightDay = nullptr;

namespace view_org_fight_day {

// The holder of a headquarters as the boards show it: "无" when the
// organisation table does not hold it.
std::string HolderName(int32_t headquarters) {
  if (!OrgManager || headquarters < 1 || headquarters > kLandHeadquartersCount) return "无";
  const Tqo_Organization* org = OrgManager->OrgOfId(OrgManager->SiteHolders[static_cast<size_t>(headquarters)]);
  return org ? org->Name : "无";
}

}  // namespace view_org_fight_day

std::string TDru_ViewOrgFightDay::SiegeDateText(double date) {
  if (date == 0.0 || !IsCalendarDate(date)) return {};
  const platform::LocalTime t = platform::DecodeDateTime(date);
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d , %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return buffer;
}

void TDru_ViewOrgFightDay::Open(const std::string& payload) {
  for (size_t h = 0; h < DateTexts.size(); ++h) {
    const size_t at = h * kEntryBytes + 1;
    if (at + 8 > payload.size()) {
      DateTexts[h].clear();
      continue;
    }
    const double date = BytesToDouble(payload.substr(at, 8));
    if (date != 0.0 && !IsCalendarDate(date))
      WriteErrorLog("the siege days of 181/9 give headquarters " + std::to_string(h + 1) + " a date outside the calendar");
    DateTexts[h] = SiegeDateText(date);
  }
  if (payload.size() < DateTexts.size() * kEntryBytes)
    WriteErrorLog("the siege days of 181/9 hold " + std::to_string(payload.size()) + " of their 72 bytes");
  ShowModal();
}

void TDru_ViewOrgFightDay::Close() {
  WithdrawWindow(this);
  if (Dru_ViewOrgFightDay == this) FreeGlobalLater(Dru_ViewOrgFightDay);
}

std::vector<TDrawnText> TDru_ViewOrgFightDay::FrameTexts() const {
  std::vector<TDrawnText> texts = {
      TextAt(80, 90, "总  坛", kHeadingColour),         TextAt(145, 90, "组      织", kHeadingColour),
      TextAt(300, 90, "开放攻坛时间", kHeadingColour),  TextAt(80, 102, "------", kHeadingColour),
      TextAt(145, 102, "----------", kHeadingColour), TextAt(300, 102, "------------", kHeadingColour),
  };
  int32_t n = 0;
  for (size_t h = 0; h < DateTexts.size(); ++h) {
    if (DateTexts[h].empty()) continue;
    const int32_t number = static_cast<int32_t>(h) + 1;
    const int32_t y = kFirstRowY + kRowPitch * n++;
    texts.push_back(TextAt(80, y, HeadquartersName(number), kRowColour));
    texts.push_back(TextAt(145, y, view_org_fight_day::HolderName(number), kRowColour));
    texts.push_back(TextAt(300, y, DateTexts[h], kRowColour));
  }
  return texts;
}

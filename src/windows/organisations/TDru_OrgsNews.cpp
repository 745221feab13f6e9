#include "windows/organisations/TDru_OrgsNews.h"

#include <algorithm>

#include "core/FileLog.h"
#include "core/GameCalendar.h"
#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/CharacterSet.h"
#include "ui/WidgetRoutines.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"

TDru_OrgsNews* Dru_OrgsNews = nullptr;

namespace orgs_news {

constexpr int32_t kTitleX = 121, kTitleY = 26;
constexpr size_t kByteWidth = 8;
constexpr size_t kLineWidth = 192;

std::string OwnOrgName() {
  const Tqo_Player* me = OwnPlayer();
  return me && me->OrgId != 0 ? GuildName(me->OrgId) : std::string();
}

}  // namespace orgs_news

TDru_OrgsNews::TDru_OrgsNews() : TDru_TwoColumnList("----------状态----------", false) {
  TitlePicture = UiPicture(IsSimplifiedChinese(false) ? "alf004s" : "alf004");
  TitlePictureX = orgs_news::kTitleX;
  TitlePictureY = orgs_news::kTitleY;
}

std::string TDru_OrgsNews::NameAt(size_t offset, size_t field) const {
  if (offset + field > Record.size()) return {};
  const size_t length = std::min<size_t>(static_cast<uint8_t>(Record[offset]), field - 1);
  return CutTextAt(Record.substr(offset + 1, length), kNameBytes);
}

std::string TDru_OrgsNews::Ally(size_t i) const {
  return i < kAllyCount ? NameAt(kAllyField * i, kAllyField) : std::string();
}

int32_t TDru_OrgsNews::WarEnd() const {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(Record[kEndAt + i])) << (8 * i);
  return static_cast<int32_t>(v);
}

void TDru_OrgsNews::Open(const std::string& payload) {
  if (payload.size() < kRecordBytes)
    WriteErrorLog("the organisation news of 173/10 holds " + std::to_string(payload.size()) +
                  " of its 703 bytes; the rest reads as 0");
  Record = payload.substr(0, kRecordBytes);
  Record.resize(kRecordBytes, '\0');
  Names.clear();
  Seconds.clear();
  const std::string own = orgs_news::OwnOrgName();
  if (!Declarer().empty() && !own.empty()) AddWarRow(own);
  for (size_t i = 0; i < kAllyCount; ++i)
    if (const std::string ally = Ally(i); !ally.empty()) AddRow(ally, kAllied);
  ResetView();
  ShowModal();
}

void TDru_OrgsNews::AddWarRow(const std::string& own) {
  using namespace orgs_news;
  const std::string declarer = Declarer(), target = Target(), supporter = Supporter();
  const int32_t end = WarEnd();
  if (end < 0) WriteErrorLog("the organisation news of 173/10 ends its war at " + std::to_string(end) + ": no end date");
  const std::string endText = "，战争结束时间：" + GameMonthDayText(end);
  std::string name, state;
  if (declarer == own) {
    name = target + "(" + "被宣战" + ")";
    state = "本组织向" + target + "宣战";
    if (!supporter.empty()) state += "_而" + target + "向" + supporter + "求援";
  } else if (target == own) {
    name = declarer + "(" + "宣战" + ")";
    state = declarer + "向" + "我方宣战";
    if (!supporter.empty()) state += "_本组织向" + supporter + "求援";
  } else if (supporter == own) {
    name = declarer + "(" + "求援" + ")";
    state = declarer + "向" + target + "宣战" + "_" + target + "向" + "我方求援";
  } else {
    return;
  }
  state += endText;
  AddRow(name, state);
  const size_t width = kByteWidth * state.size();
  const size_t extra = width > 3 * kLineWidth ? 3 : width > 2 * kLineWidth ? 2 : width > kLineWidth ? 1 : 0;
  for (size_t i = 0; i < extra; ++i) AddRow("", "");
}

void TDru_OrgsNews::Close() {
  WithdrawList();
  if (Dru_OrgsNews == this) FreeGlobalLater(Dru_OrgsNews);
}

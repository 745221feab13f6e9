#include "windows/headquarters/TDru_IntegrationRankOrg.h"

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "ui/StageWindows.h"
#include "world/social/Tqo_OrgManager.h"

TDru_IntegrationRankOrg* Dru_IntegrationRankOrg = nullptr;

namespace integration_rank_org {

constexpr uint16_t kTitleColour = 0xFFE0;

int32_t Int32At(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return static_cast<int32_t>(v);
}

const Tqo_Organization* RankedOrg(int32_t id) {
  if (!OrgManager || id <= 0 || id > UINT16_MAX) return nullptr;
  return OrgManager->OrgOfId(static_cast<uint16_t>(id));
}

}  // namespace integration_rank_org

void TDru_IntegrationRankOrg::Open(const std::string& payload) {
  using namespace integration_rank_org;
  Ranks.fill({});
  size_t n = 0;
  for (; n < kRanks && (n + 1) * kEntryBytes <= payload.size(); ++n)
    Ranks[n] = {Int32At(payload, n * kEntryBytes), Int32At(payload, n * kEntryBytes + 4)};
  if (n < kRanks && payload.size() % kEntryBytes != 0)
    WriteErrorLog("the ranking of 181/34 ends inside rank " + std::to_string(n + 1) + "; " + std::to_string(n) +
                  " ranks read");
  ShowModal();
}

void TDru_IntegrationRankOrg::Close() {
  WithdrawWindow(this);
  if (Dru_IntegrationRankOrg == this) FreeGlobalLater(Dru_IntegrationRankOrg);
}

std::vector<TDrawnText> TDru_IntegrationRankOrg::FrameTexts() const {
  using namespace integration_rank_org;
  TDrawnText title = TextAt(260, 50, "总坛巅峰榜", kTitleColour);
  title.Large = true;
  title.LineHeight = 24;
  std::vector<TDrawnText> texts = {
      title,
      TextAt(80, 95, "名次", kHeadingColour),      TextAt(145, 95, "组      织", kHeadingColour),
      TextAt(300, 95, "积分统计", kHeadingColour), TextAt(80, 107, "------", kHeadingColour),
      TextAt(145, 107, "----------", kHeadingColour), TextAt(300, 107, "------------", kHeadingColour),
  };
  for (size_t r = 0; r < kRanks; ++r) {
    const int64_t y = kFirstRowY + static_cast<int64_t>(kRowPitch) * static_cast<int64_t>(r);
    if (y + kLineHeight > kHeight) break;
    if (Ranks[r].OrgId == 0) continue;
    const Tqo_Organization* org = RankedOrg(Ranks[r].OrgId);
    const int32_t row = static_cast<int32_t>(y);
    texts.push_back(TextAt(80, row, std::to_string(r + 1), kRowColour));
    texts.push_back(TextAt(145, row, org ? org->Name : "无", kRowColour));
    texts.push_back(TextAt(300, row, org ? std::to_string(Ranks[r].Points) : "无", kRowColour));
  }
  return texts;
}

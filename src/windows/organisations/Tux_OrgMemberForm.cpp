#include "windows/organisations/Tux_OrgMemberForm.h"

#include <utility>
#include <vector>

#include "media/Tqo_Chinese.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/DoubleByteText.h"

Tux_OrgMemberForm* Ux_OrgMemberForm = nullptr;

namespace org_member_form {

constexpr const char* kTitle = "组织成员名单";
constexpr int32_t kTitleX = 184, kTitleY = 40;
constexpr int32_t kTitleLineHeight = 24;
constexpr uint16_t kYellow = 0xFFE0;
constexpr size_t kDigitByte = 2;  // the rank's first digit, after "第"

// The title's characters joined by single blanks.
std::string SpacedTitle() {
  const std::string title = kTitle;
  std::string spaced;
  for (size_t i = 0; i < title.size();) {
    const size_t n = std::max<size_t>(1, TextCharLength(title, i));
    if (!spaced.empty()) spaced += ' ';
    spaced += title.substr(i, n);
    i += n;
  }
  return spaced;
}

char RankDigit(const std::string& row) { return row.size() > kDigitByte ? row[kDigitByte] : '\0'; }

}  // namespace org_member_form

Tux_OrgMemberForm::Tux_OrgMemberForm() : Tux_AirLightList("alf001") {}

void Tux_OrgMemberForm::Paint(const TPaintContext& ctx) {
  using namespace org_member_form;
  if (!Visible) return;
  PaintList(ctx);
  // Drawn over the list's picture, so that it shows.
  if (ChineseText)
    ChineseText->DrawTextLarge(Left + kTitleX, Top + kTitleY, 1, ctx.Target, SpacedTitle(), kTitleLineHeight, 4096, 0,
                               kYellow, 0);
}

bool ShowOrgMemberList(const std::string& body) {
  using namespace org_member_form;
  std::vector<std::string> rows;
  bool whole = true;
  for (size_t at = 0; at < body.size();) {
    if (at + 2 > body.size()) {
      whole = false;
      break;
    }
    const auto rank = static_cast<uint8_t>(body[at]);
    const auto length = static_cast<uint8_t>(body[at + 1]);
    if (at + 2 + length > body.size()) {
      whole = false;
      break;
    }
    rows.push_back("第" + std::to_string(rank) + "位阶" + "  " + body.substr(at + 2, length));
    at += 2 + length;
  }
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t j = i + 1; j < rows.size(); ++j)
      if (RankDigit(rows[j]) < RankDigit(rows[i])) std::swap(rows[i], rows[j]);
  if (!Ux_OrgMemberForm) CreateGlobalWindow(Ux_OrgMemberForm, "Ux_OrgMemberForm", false);
  Tux_OrgMemberForm& form = *Ux_OrgMemberForm;
  form.SetLeft(Tux_OrgMemberForm::kLeft);
  form.SetTop(Tux_OrgMemberForm::kTop);
  form.Items = std::move(rows);
  form.SecondItems.clear();
  form.RowsToShow = Tux_OrgMemberForm::kRows;
  form.ShowMode(Tux_AirLightList::kMemberKind);
  return whole;
}

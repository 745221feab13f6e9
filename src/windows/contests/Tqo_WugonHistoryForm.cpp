#include "windows/contests/Tqo_WugonHistoryForm.h"

#include "requests/Tqo_MsgSender.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/contests/TournamentLines.h"
#include "world/role/Tqo_Role.h"

Tqo_WugonHistoryForm* WugonHistoryForm = nullptr;

namespace wugon_history_form {
constexpr int32_t kHistorySub = 4;
}

Tqo_WugonHistoryForm::Tqo_WugonHistoryForm() {
  Heading = "请点选查询项目";
  Items = {kHistoryItem};
}

void Tqo_WugonHistoryForm::RunQuery(int32_t item) {
  if (item != 0 || !TextInputForm) return;
  TextInputForm->AskNumber(
      kAskEdition, kMaxEdition,
      [](bool ok, int32_t n) {
        if (WugonHistoryForm) WugonHistoryForm->OnEdition(ok, n);
      },
      this);
}

void Tqo_WugonHistoryForm::OnEdition(bool ok, int32_t edition) {
  if (!ok || edition <= 0 || edition > kMaxEdition || !MsgSender) return;
  std::string data = WordBytes(static_cast<uint32_t>(edition));
  if (Role && Role->HistoryDivision != 0) data += static_cast<char>(Role->HistoryDivision);
  MsgSender->SendFamily9B(wugon_history_form::kHistorySub, data);
}

void Tqo_WugonHistoryForm::ShowHistory(int32_t held, int32_t asked, const std::string& names) {
  Lines = HistoryLines(held, asked, names, names.size());
  ShowFocused();
}

#include "windows/contests/Tqo_FactionHistoryForm.h"

#include "requests/Tqo_MsgSender.h"
#include "windows/contests/Tqo_FactionRaceForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/contests/TournamentLines.h"

Tqo_FactionHistoryForm* FactionHistoryForm = nullptr;

namespace faction_history_form {
constexpr int32_t kHistorySub = 8;
constexpr size_t kSevenHeroes = 7;
}

Tqo_FactionHistoryForm::Tqo_FactionHistoryForm() {
  Heading = "英雄榜";
  SecondHeading = "请点选查询项目";
  ItemsTop = 110;
  LinesTop = 200;
  Items = {kHistoryItem};
}

void Tqo_FactionHistoryForm::RunQuery(int32_t item) {
  if (item != 0 || !TextInputForm) return;
  TextInputForm->AskNumber(
      kAskEdition, kMaxEdition,
      [](bool ok, int32_t n) {
        if (FactionHistoryForm) FactionHistoryForm->OnEdition(ok, n);
      },
      this);
}

void Tqo_FactionHistoryForm::OnEdition(bool ok, int32_t edition) {
  if (!ok || edition <= 0 || edition > kMaxEdition || !MsgSender) return;
  MsgSender->SendFamily9B(faction_history_form::kHistorySub,
                          WordBytes(SectCode) + WordBytes(static_cast<uint32_t>(edition)));
}

void Tqo_FactionHistoryForm::ShowHistory(int32_t sect, int32_t held, int32_t asked, const std::string& names) {
  SectCode = static_cast<uint16_t>(sect);
  SectName = Tqo_FactionRaceForm::SectNameOf(SectCode);
  Heading = SectName + "英雄榜";
  Lines = HistoryLines(held, asked, names, SectCode == kSevenHeroSect ? faction_history_form::kSevenHeroes : 1);
  ShowFocused();
}

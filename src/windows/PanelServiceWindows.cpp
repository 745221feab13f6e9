#include "windows/PanelServiceWindows.h"

TDru_SendInvitation* Dru_SendInvitation = nullptr;
TN_SetBackMusicForm* SetBackMusicForm = nullptr;
Trov_Inquire_QA* Inquire_QA = nullptr;
TItem_Exchange* Item_Exchange = nullptr;
TDay_Login* Day_Login = nullptr;
std::vector<std::string> AuctionSearches;

bool CarriesWeddingInvitationCard() { return false; }

void AuctionSearchAnswer(bool ok, const std::string& text) {
  if (ok) AuctionSearches.push_back(text);
}

int32_t FillTipRows() { return 0; }
int32_t FillEffectRows() { return 0; }
int32_t FillMedicineTimerRows() { return 0; }

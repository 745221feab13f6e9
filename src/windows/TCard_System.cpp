#include "windows/TCard_System.h"

TCard_System* Card_System = nullptr;

TCard_System::TCard_System() {}
TCard_System::~TCard_System() = default;
void TCard_System::Show() {}
void TCard_System::Close() {}
void TCard_System::LoadTables(TCardSetTables) {}
void TCard_System::ListAllSets() {}
std::string TCard_System::SetListText(int32_t) const { return {}; }
int32_t TCard_System::CollectedCount(int32_t) const { return 0; }
int32_t TCard_System::CardCount(int32_t) const { return 0; }
bool TCard_System::IsComplete(int32_t) const { return false; }
int32_t TCard_System::FinishedSetCount() const { return 0; }
int32_t TCard_System::SelectedPosition() const { return -1; }
const CardSetRecord* TCard_System::SelectedSet() const { return nullptr; }
void TCard_System::Search() {}
void TCard_System::ClaimReward() {}
int32_t TCard_System::CheckCardToAdd(uint16_t) const { return 0; }
void TCard_System::ShowContents() {}
void TCard_System::ShowCompleted() {}
void TCard_System::FillBagCards() {}
void TCard_System::SortBagCards() {}
void TCard_System::Paint(const TPaintContext&) {}
void TCard_System::MouseDown(uint8_t, uint8_t, int32_t, int32_t) {}

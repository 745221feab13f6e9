#include "handlers/housing/LandAndHouseMessages.h"

#include <array>
#include <cstdint>

#include "core/ProtocolError.h"
#include "handlers/lifeskills/AdvancedSkillMessages.h"
#include "handlers/services/DepotMessages.h"
#include "handlers/world/EffectMessages.h"
#include "handlers/housing/HouseServiceMessages.h"
#include "handlers/housing/HouseStallMessages.h"
#include "handlers/housing/HousingMessages.h"
#include "handlers/housing/LandDealingMessages.h"
#include "handlers/sea/SeaHqBattleMessages.h"
#include "handlers/organisations/SectMergeMessages.h"
#include "handlers/housing/SmallValueMessages.h"
#include "handlers/housing/StreetView.h"
#include "net/TPayloadReader.h"
#include "requests/SmallRequests.h"
#include "scene/MapDecorations.h"
#include "scene/TN_WeatherManager.h"
#include "shell/MessageTable.h"
#include "ui/StageWindows.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/chat/TDru_NpcTalk.h"
#include "windows/storage/Tmek_JewelBox.h"
#include "windows/chat/Tmek_ImportantMes.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"

void RegisterLandAndHouseMessages(TMessageTable& table) {
  table.Add(188, TMessageScope::World, OnLandAndHouse, "OnLandAndHouse");
}

namespace land_and_house_rows {

using TLandAndHouseRow = void (*)(const std::string& fields);

void OnLifeSkillTrained(const std::string& fields) {
  if (mek_HighLevelSkill) mek_HighLevelSkill->HandleLifeSkillProgress(fields);
}
void OnWeather(const std::string& fields) {
  TPayloadReader r(fields);
  HandleWeatherOrder(r.Byte(0), r.Byte(1));
}
void OnKongFuShown(const std::string& fields) { HandleKongFuSequence(fields); }
template <uint8_t Sub>
void OnLanternRow(const std::string& fields) {
  HandleWishLanternMessage(Sub, fields);
}
// The server's check: answered at once, the message not read.
void OnLandHouseCheck(const std::string&) { SendLandHouseCheckAnswer(); }
// Two handlings one after the other on the same fields.
void OnOwnedPlots(const std::string& fields) {
  LoadOwnedPlots(fields);
  ApplyStreetView(fields);
}
void OnOwnedPlotChanged(const std::string& fields) {
  UpdateOwnedPlot(fields);
  ApplyStreetPlot(fields);
}

// The handling of each sub-code 0..99; an empty row does nothing.
constexpr std::array<TLandAndHouseRow, 100> MakeRows() {
  std::array<TLandAndHouseRow, 100> t{};
  t[1] = OnBuyLandResult;
  t[2] = OnBuildHouseResult;
  t[3] = OnSellHouseResult;
  t[4] = OnAuthoriseResult;
  t[5] = OnUnauthoriseResult;
  t[6] = OnUnauthoriseAll;
  t[7] = OnPermitList;
  t[8] = OnOrgAuthoriseResult;
  t[9] = OnSignboardResult;
  t[10] = OnDoorChanged;
  t[11] = OnRentOffer;
  t[12] = OnRentAnswer;
  t[13] = OnRentRefused;
  t[14] = OnHouseTaxResult;
  t[15] = OnHouseLoanResult;
  t[16] = OnOwnedPlots;
  t[17] = OnPurchaseOrders;
  t[18] = OnPurchaseOrderResult;
  t[19] = OnPurchaseOrderRemoved;
  t[20] = OnPurchaseStallBusy;
  t[21] = OnSoldToStall;
  t[22] = OnSellToStallRefused;
  t[23] = OnStallBought;
  t[24] = OnVendingGoods;
  t[25] = OnVendingStallBusy;
  t[26] = OnVendingGoodsSet;
  t[27] = OnVendingGoodsRemoved;
  t[28] = OnVendingBought;
  t[29] = OnVendingBuyRefused;
  t[30] = OnVendingSold;
  t[31] = OnOwnHousesForTax;
  t[32] = OnSellLandResult;
  t[34] = OnOwnedPlotChanged;
  t[35] = OnLandSaleOffer;
  t[36] = OnLandSaleAnswer;
  t[37] = OnLandTaxResult;
  t[38] = OnGameFeeAsk;
  t[39] = OnRestFeeAsk;
  t[40] = OnBoardPriceResult;
  t[41] = OnBedPriceResult;
  t[42] = OnRestResult;
  t[43] = OnGameBoardResult;
  t[44] = OnSafeBoxOwned;
  t[45] = OnPorterDelivery;
  t[46] = OnDepotItems;
  t[47] = OnDepotStored;
  t[48] = OnBankItemsToStore;
  t[49] = OnDepotPermitResult;
  t[50] = OnDepotGrantors;
  t[51] = OnForeignDepotItems;
  t[52] = OnDepotWithdrawn;
  t[53] = OnDepotPermitNames;
  t[54] = OnLifeSkillTrained;
  t[55] = OnToolInUse;
  t[56] = OnOwlFound;
  t[57] = OnFurnaceServantFired;
  t[58] = OnMarkersCleared;
  t[59] = OnMarkersSet;
  t[60] = OnOwlGone;
  t[61] = OnNpcTalkOpen;
  t[62] = OnCompanions;
  t[63] = OnPlayerMarkA;
  t[64] = OnWeather;
  t[65] = OnKongFuShown;
  t[66] = OnImportantNews;
  t[67] = OnSectMergeInvite;
  t[68] = OnSectMergeAgreed;
  t[70] = OnSectsMerged;
  t[71] = OnSectMergeTooFull;
  t[72] = OnSectMergeVote;
  t[73] = OnSectMergeLeaderAgreed;
  t[74] = OnLanternRow<74>;
  t[75] = OnLanternRow<75>;
  t[76] = OnLanternRow<76>;
  t[77] = OnLanternRow<77>;
  t[78] = OnLottoDraw;
  t[79] = OnJewelBoxOpen;
  t[80] = OnJewelStored;
  t[81] = OnJewelTaken;
  t[82] = OnEquipmentShots;
  t[83] = OnEquipmentHits;
  t[84] = OnEquipmentDurability;
  t[85] = OnEquipmentDestroyed;
  t[86] = OnShipSides;
  t[87] = OnFortRefused;
  t[88] = OnShipsHidden;
  t[89] = OnHeadquartersHit;
  t[90] = OnHeadquartersNumber;
  t[91] = OnDefencePill;
  t[92] = OnRoleValue92;
  t[93] = OnTradeWindowNumber;
  t[94] = OnStoneMakerStart;
  t[95] = OnTimedItemEffect;
  t[96] = OnPlayerMarkB;
  t[97] = OnLandHouseCheck;
  t[98] = OnTrainingPillExpiry;
  t[99] = OnEffectRemaining;
  return t;
}

constexpr std::array<TLandAndHouseRow, 100> kLandAndHouseRows = MakeRows();

}  // namespace land_and_house_rows

void OnLandAndHouse(const std::string& payload) {
  using land_and_house_rows::kLandAndHouseRows;
  TPayloadReader r(payload);
  const uint8_t sub = r.SubCode();
  if (sub >= kLandAndHouseRows.size() || !kLandAndHouseRows[sub]) return;
  kLandAndHouseRows[sub](r.Rest(1));
}

void OnJewelBoxOpen(const std::string& fields) {
  if (mek_JewelBox) return;
  CreateGlobalWindow(mek_JewelBox, "mek_JewelBox", true)->Open(fields);
}

void OnNpcTalkOpen(const std::string& fields) {
  // The dialogue has forty kinds: a kind past them would open a window
  // with no texts or rows of its own.
  constexpr int32_t kTalkKindOffset = 5, kLastTalkKind = 40;
  if (Dru_DrillWugon) return;
  TPayloadReader r(fields);
  const int32_t kind = r.Byte(0) + kTalkKindOffset;
  const uint8_t choice = r.Byte(1);
  if (kind > kLastTalkKind) throw TProtocolError("opcode 188/61: a talk kind above 40");
  // An open dialogue keeps its kind.
  if (!Dru_NpcTalk) CreateGlobalWindow(Dru_NpcTalk, "Dru_NpcTalk", false, kind);
  Dru_NpcTalk->Open(std::string(), choice);
}

void OnImportantNews(const std::string& text) {
  if (!mek_ImportantMes) return;
  mek_ImportantMes->StandingText = text;
  mek_ImportantMes->AddNews(text, 0);
}

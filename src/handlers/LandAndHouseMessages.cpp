#include "handlers/LandAndHouseMessages.h"

#include "core/ProtocolError.h"
#include "handlers/AdvancedSkillMessages.h"
#include "handlers/EffectMessages.h"
#include "handlers/HouseStallMessages.h"
#include "handlers/HousingMessages.h"
#include "net/TPayloadReader.h"
#include "scene/MapDecorations.h"
#include "scene/TN_WeatherManager.h"
#include "shell/MessageTable.h"
#include "ui/StageWindows.h"
#include "windows/TDru_DrillWugon.h"
#include "windows/TDru_NpcTalk.h"
#include "windows/Tmek_JewelBox.h"
#include "windows/Tmek_ImportantMes.h"
#include "world/Tmek_HighLevelSkill.h"

void RegisterLandAndHouseMessages(TMessageTable& table) {
  table.Add(188, TMessageScope::World, OnLandAndHouse, "OnLandAndHouse");
}

void OnLandAndHouse(const std::string& payload) {
  constexpr uint8_t kStrongBoxOwned = 44;  // the own character has rented a strong box
  constexpr uint8_t kDepotPermitNames = 53, kLifeSkillTrained = 54, kToolInUse = 55, kEncounterTalk = 61,
                    kImportantNews = 66, kJewelBoxOpen = 79, kDefencePill = 91, kTimedItemEffect = 95;
  TPayloadReader r(payload);
  const uint8_t sub = r.SubCode();
  constexpr uint8_t kPermitList = 7, kDoorState = 10, kRentOffer = 11, kLoanInstalments = 14, kStreetPlots = 16, kOwnPlots = 31,
                    kStreetPlot = 34, kPlotSaleOffer = 35;
  constexpr uint8_t kPurchaseOrders = 17, kPurchaseOrderResult = 18, kPurchaseOrderRemoved = 19, kGameBoardAnswer = 43;
  constexpr uint8_t kVendingGoods = 24, kVendingGoodsSet = 26, kVendingGoodsRemoved = 27, kVendingBought = 28,
                    kVendingBuyRefused = 29;
  if (sub == kGameBoardAnswer) {
    OnGameBoardAnswer(r.Rest(1));
  } else if (sub == kVendingGoods) {
    OnVendingGoods(r.Rest(1));
  } else if (sub == kVendingGoodsSet) {
    OnVendingGoodsSet(r.Rest(1));
  } else if (sub == kVendingGoodsRemoved) {
    OnVendingGoodsRemoved(r.Rest(1));
  } else if (sub == kVendingBought) {
    OnVendingBought(r.Rest(1));
  } else if (sub == kVendingBuyRefused) {
    OnVendingBuyRefused(r.Rest(1));
  } else if (sub == kPurchaseOrders) {
    OnPurchaseOrders(r.Rest(1));
  } else if (sub == kPurchaseOrderResult) {
    OnPurchaseOrderResult(r.Rest(1));
  } else if (sub == kPurchaseOrderRemoved) {
    OnPurchaseOrderRemoved(r.Rest(1));
  } else if (sub == kStreetPlots) {
    OnStreetPlots(r.Rest(1));
  } else if (sub == kStreetPlot) {
    OnStreetPlot(r.Rest(1));
  } else if (sub == kOwnPlots) {
    OnOwnPlots(r.Rest(1));
  } else if (sub == kPermitList) {
    OnHousePermitList(r.Rest(1));
  } else if (sub == kDoorState) {
    OnHouseDoorState(r.Rest(1));
  } else if (sub == kLoanInstalments) {
    OnLoanInstalmentsLeft(r.Rest(1));
  } else if (sub == kRentOffer) {
    OnRentOffer(r.Rest(1));
  } else if (sub == kPlotSaleOffer) {
    OnPlotSaleOffer(r.Rest(1));
  } else if (sub == 64) {
    HandleWeatherOrder(r.Byte(1), r.Byte(2));
  } else if (sub >= 74 && sub <= 77) {
    HandleWishLanternMessage(sub, r.Rest(1));
  } else if (sub == 65) {
    HandleKongFuSequence(r.Rest(1));
  } else if (sub == kStrongBoxOwned) {
    if (mek_HighLevelSkill) mek_HighLevelSkill->HasStrongBox = 1;
  } else if (sub == kDepotPermitNames) {
    OnDepotPermitNames(r.Rest(1));
  } else if (sub == kLifeSkillTrained) {
    if (mek_HighLevelSkill) mek_HighLevelSkill->HandleLifeSkillProgress(r.Rest(1));
  } else if (sub == kToolInUse) {
    OnToolInUse(r.Rest(1));
  } else if (sub == kEncounterTalk) {
    OnNpcTalkOpen(r.Rest(1));
  } else if (sub == kJewelBoxOpen) {
    OnJewelBoxOpen(r.Rest(1));
  } else if (sub == kDefencePill) {
    OnDefencePill(r.Rest(1));
  } else if (sub == kTimedItemEffect) {
    OnTimedItemEffect(r.Rest(1));
  } else if (sub == kImportantNews) {
    OnImportantNews(r.Rest(1));
  }
}

void OnJewelBoxOpen(const std::string& fields) {
  if (mek_JewelBox) return;
  CreateGlobalWindow(mek_JewelBox, "mek_JewelBox", true)->Open(fields);
}

void OnNpcTalkOpen(const std::string& fields) {
  constexpr uint8_t kEncounters = 11, kOutcomes = 4;
  constexpr int32_t kFirstEncounterKind = 6;
  if (Dru_DrillWugon) return;
  TPayloadReader r(fields);
  const uint8_t encounter = r.Byte(0);
  const uint8_t outcome = r.Byte(1);
  if (encounter < 1 || encounter > kEncounters) throw TProtocolError("opcode 188/61: an encounter outside 1-11");
  if (outcome < 1 || outcome > kOutcomes) throw TProtocolError("opcode 188/61: an outcome outside 1-4");
  if (!Dru_NpcTalk) CreateGlobalWindow(Dru_NpcTalk, "Dru_NpcTalk", false, kFirstEncounterKind - 1 + encounter);
  Dru_NpcTalk->Open(std::string(), outcome);
}

void OnImportantNews(const std::string& text) {
  if (!mek_ImportantMes) return;
  mek_ImportantMes->StandingText = text;
  mek_ImportantMes->AddNews(text, 0);
}

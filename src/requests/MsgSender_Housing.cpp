// The request families 0x9E and 0x9D (housing, porter, servants, sieges,
// home furnishing), 0x9F (horses), 0xA0 (stalls and advanced skills) and
// 0xA2 (colour balls and the number lotto).
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"

namespace {

constexpr int32_t kSiegeEnter = 0x46;
constexpr int32_t kSiegeSide = 0x47;
constexpr int32_t kWorkStepDefaultSub = 0x04;

}  // namespace

// --- 0x9E -----------------------------------------------------------------------

bool Tqo_MsgSender::SendCancelPorter() { return TRequestWriter{0x9E, 0x26}.Send(); }

void Tqo_MsgSender::SendPorterMissingItem(int32_t kind) { TRequestWriter{0x9E, 0x27}.UInt8(kind).Send(); }

void Tqo_MsgSender::SendPracticeGrant(int32_t kind, const std::string& name) {
  if (kind == 1 || kind == 2) TRequestWriter{0x9E, 0x2B, kind}.Text(name).Send();
}

void Tqo_MsgSender::SendOwlCommand(int32_t command) { TRequestWriter{0x9E, 0x33}.UInt8(command).Send(); }
void Tqo_MsgSender::SendHousePurchase(int32_t scene, int32_t plotCode, int32_t style) {
  TRequestWriter{0x9E, 0x02}.UInt16(scene).UInt8(plotCode).UInt8(style).Send();
}
void Tqo_MsgSender::SendBuyPlot(int32_t street, int32_t plot) {
  TRequestWriter{0x9E, 0x01}.UInt16(street).UInt8(plot).Send();
}
void Tqo_MsgSender::SendSellToStall(int32_t slot) { TRequestWriter{0x9E, 0x13}.UInt8(slot).Send(); }
void Tqo_MsgSender::SendWantItemWithdraw(int32_t slot) { TRequestWriter{0x9E, 0x12}.UInt8(slot).Send(); }
void Tqo_MsgSender::SendStallItemTakeBack(int32_t position) { TRequestWriter{0x9E, 0x16}.UInt8(position).Send(); }
void Tqo_MsgSender::SendWantItem(int32_t slot, int32_t item, int32_t quantity, int32_t sum) {
  TRequestWriter{0x9E, 0x11}.UInt8(slot).UInt16(item).UInt16(quantity).Int32(sum).Send();
}
void Tqo_MsgSender::SendPurchaseStallClose() { TRequestWriter{0x9E, 0x1D}.Send(); }
void Tqo_MsgSender::SendStallBuy(const std::string& picks) { TRequestWriter{0x9E, 0x17}.Text(picks).Send(); }
void Tqo_MsgSender::SendVendingStallClose() { TRequestWriter{0x9E, 0x1C}.Send(); }
void Tqo_MsgSender::SendRentAnswer(int32_t map, int32_t owner, int32_t rent, int32_t answer) {
  TRequestWriter{0x9E, 0x0C}.UInt16(map).Int32(owner).Int32(rent).UInt8(answer).Send();
}
void Tqo_MsgSender::SendPlotSaleAnswer(int32_t street, int32_t plot, int32_t seller, int32_t price, int32_t answer) {
  TRequestWriter{0x9E, 0x1B}.UInt16(street).UInt8(plot).Int32(seller).Int32(price).UInt8(answer).Send();
}
void Tqo_MsgSender::SendAuthorizeOrganization() { TRequestWriter{0x9E, 0x08, 0x01}.Send(); }
void Tqo_MsgSender::SendUnauthorizeOrganization() { TRequestWriter{0x9E, 0x08, 0x02}.Send(); }
void Tqo_MsgSender::SendUnauthorizeAll() { TRequestWriter{0x9E, 0x06}.Send(); }
void Tqo_MsgSender::SendAuthorizeListRequest() { TRequestWriter{0x9E, 0x07}.Send(); }
void Tqo_MsgSender::SendFurnitureAuthorize(int32_t sub, int32_t slot, int32_t value) {
  TRequestWriter w{0x9D};
  w.UInt8(sub).UInt8(slot);
  if (value >= 0) w.UInt8(value);
  w.Send();
}
void Tqo_MsgSender::SendHouseTax(int32_t item, int32_t groundFloorMap, int32_t houseClass) {
  TRequestWriter{0x9E, 0x0F}.UInt16(item).UInt16(groundFloorMap).UInt8(houseClass).Send();
}
void Tqo_MsgSender::SendSellPlotToSystem(int32_t street, int32_t plot) {
  TRequestWriter{0x9E, 0x19}.Int16(street).UInt8(plot).Send();
}
void Tqo_MsgSender::SendLandTax(int32_t street, int32_t plot) {
  TRequestWriter{0x9E, 0x1E}.Int16(street).UInt8(plot).Send();
}
void Tqo_MsgSender::SendNpcTalkChoice(int32_t entry) { TRequestWriter{0x9E, 0x36}.UInt8(entry).Send(); }
void Tqo_MsgSender::SendSkillCreation(int32_t command) { TRequestWriter{0x9E, 0x37}.UInt8(command).Send(); }

void Tqo_MsgSender::SendSiegeJoin(int32_t sub, const std::string& side) {
  if (sub == kSiegeEnter) {
    TRequestWriter{0x9E, kSiegeEnter}.Send();
  } else if (sub == kSiegeSide) {
    TRequestWriter{0x9E, kSiegeSide}.Text(side).Send();
  }
}

void Tqo_MsgSender::SendHouseDoorState(int32_t state) { TRequestWriter{0x9E, 0x0A}.UInt8(state).Send(); }

// --- 0x9D -----------------------------------------------------------------------

void Tqo_MsgSender::SendHomeArrange(int32_t kind) {
  if (kind == 1) TRequestWriter{0x9D, 0x01}.Send();
}

void Tqo_MsgSender::SendHomeLayout(int32_t sub, const std::string& payload) {
  TRequestWriter{0x9D}.UInt8(sub).Text(payload).Send();
}

void Tqo_MsgSender::SendHomeArrangeEnd(int32_t sub) { TRequestWriter{0x9D}.UInt8(sub).Send(); }
void Tqo_MsgSender::SendFamily9D(int32_t sub, int32_t value) { TRequestWriter{0x9D}.UInt8(sub).UInt8(value).Send(); }

void Tqo_MsgSender::SendHomeStorageItem(int32_t sub, int32_t storage, int32_t item, int32_t count, int32_t kind) {
  TRequestWriter{0x9D}.UInt8(sub).UInt8(storage).UInt16(item).UInt16(count).UInt8(kind).Send();
}


// --- 0x9F -----------------------------------------------------------------------

void Tqo_MsgSender::SendRideHorse(int32_t flag) { TRequestWriter{0x9F, 0x02}.UInt8(flag).Send(); }
void Tqo_MsgSender::SendDismount() { SendRideHorse(2); }
void Tqo_MsgSender::SendHorseChoose(int32_t horse) { TRequestWriter{0x9F, 0x06}.UInt8(horse).Send(); }

void Tqo_MsgSender::SendHorsePath(int32_t first, int32_t second, int32_t third, int32_t fourth) {
  TRequestWriter{0x9F, 0x07}.UInt16(first).UInt16(second).UInt16(third).UInt16(fourth).Send();
}

// --- 0xA0 -----------------------------------------------------------------------

void Tqo_MsgSender::SendWorkStep(int32_t action, int32_t kind, int32_t first, int32_t second, int32_t third,
                                 int32_t last, int32_t sub) {
  TRequestWriter{0xA0}
      .UInt8(sub == 0 ? kWorkStepDefaultSub : sub)
      .Seq()
      .UInt8(action)
      .UInt8(kind)
      .UInt16(first)
      .UInt16(second)
      .UInt16(third)
      .UInt8(last)
      .Chk()
      .Send();
}

void Tqo_MsgSender::SendRepairTarget(int32_t character, int32_t tool, int32_t slotWord, int32_t slotByte) {
  TRequestWriter{0xA0, 0x0B}.Int32(character).UInt16(tool).UInt16(slotWord).UInt8(slotByte).Send();
}

void Tqo_MsgSender::SendGoldStoveCompose(int32_t value) { TRequestWriter{0xA0, 0x1D}.UInt16(value).Send(); }

void Tqo_MsgSender::SendRadarAction(int32_t zone, int32_t action) {
  TRequestWriter{0xA0, 0x02}.UInt16(zone).UInt8(action).Send();
}

void Tqo_MsgSender::SendPermitWorker(int32_t zone, int32_t characterId) {
  TRequestWriter{0xA0, 0x03}.UInt16(zone).Int32(characterId).Send();
}

void Tqo_MsgSender::SendPermitListQuery(int32_t node) { TRequestWriter{0xA0, 0x07}.UInt16(node).Send(); }

// --- 0xA2 -----------------------------------------------------------------------

void Tqo_MsgSender::SendFamilyA2(int32_t sub) { TRequestWriter{0xA2}.UInt8(sub).Send(); }
void Tqo_MsgSender::SendChooseWord(int32_t word) { TRequestWriter{0xA2, 0x03}.UInt8(word).Send(); }

void Tqo_MsgSender::SendBallCardAnswer(int32_t answer, int32_t player) {
  TRequestWriter w{0xA2, 0x05};
  w.UInt32(player);
  if (answer == 0) w.Fixed({0x02});
  else if (answer == 1) w.Fixed({0x01});
  w.Send();
}

void Tqo_MsgSender::SendWordMoney(int32_t amount) { TRequestWriter{0xA2, 0x0B}.UInt32(amount).Send(); }
void Tqo_MsgSender::SendLottoGroups(int32_t count) { TRequestWriter{0xA2, 0x16}.UInt16(count).Send(); }

void Tqo_MsgSender::SendLottoPage(int32_t first, int32_t second) {
  TRequestWriter{0xA2, 0x1A}.UInt16(first).UInt16(second).Send();
}

void Tqo_MsgSender::SendNumberLotteryBuy(int32_t issue) { TRequestWriter{0xA2, 0x1B}.UInt16(issue).Send(); }

bool Tqo_MsgSender::SendLottoIssue(int32_t issue) {
  TRequestWriter w{0xA2, 0x1D};
  w.UInt16(issue).Send();
  return w.Ok();
}

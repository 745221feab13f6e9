// The housing input dialog's requests (0x9E and 0x9D).
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"

void Tqo_MsgSender::SendAuthorizeName(const std::string& name) { TRequestWriter{0x9E, 0x04}.Text(name).Send(); }
void Tqo_MsgSender::SendUnauthorizeName(const std::string& name) { TRequestWriter{0x9E, 0x05}.Text(name).Send(); }

void Tqo_MsgSender::SendFurnitureAuthorize(bool withdraw, int32_t slot, const std::vector<std::string>& names) {
  TRequestWriter request{0x9D, withdraw ? 0x0C : 0x0B};
  request.UInt8(slot);
  for (const std::string& name : names) request.Str8(name);
  request.Send();
}

void Tqo_MsgSender::SendRentOffer(int32_t renter, int32_t rent) {
  TRequestWriter{0x9E, 0x0B}.Int32(renter).Int32(rent).Send();
}

void Tqo_MsgSender::SendSignboard(int32_t kind, const std::string& text) {
  TRequestWriter{0x9E, 0x09}.UInt8(kind).Text(kind == 0 ? std::string() : text).Send();
}

void Tqo_MsgSender::SendStallItemPut(int32_t count, int32_t item, int32_t secondWord, int32_t flag, int32_t price) {
  TRequestWriter{0x9E, 0x15}.UInt8(count).UInt16(item).UInt16(secondWord).UInt8(flag).Int32(price).Send();
}

void Tqo_MsgSender::SendBedUsePrice(int32_t price) { TRequestWriter{0x9E, 0x20}.Int32(price).Send(); }
void Tqo_MsgSender::SendBoardUsePrice(int32_t price) { TRequestWriter{0x9E, 0x1F}.Int32(price).Send(); }

void Tqo_MsgSender::SendPlotSaleOffer(int32_t street, int32_t plot, int32_t buyer, int32_t price) {
  TRequestWriter{0x9E, 0x1A}.Int16(street).UInt8(plot).Int32(buyer).Int32(price).Send();
}

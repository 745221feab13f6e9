// The pet trade of message 183: 27 the trade opened (both sides get the
// same window), 28 entries added to or removed from the offer, 29 the
// offered money, 30 the trade completed, 31 the trade's status. Every
// sub-code but 27 only drives an existing trade window; the notices come
// whether or not it exists.
#include <cstdint>
#include <string>

#include "core/ProtocolError.h"
#include "handlers/pets/QPetMessages.h"
#include "net/TPayloadReader.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "windows/pets/Tux_PetTradeForm.h"
#include "world/social/Tqo_PlayerManager.h"

namespace pet_trade_messages {

constexpr size_t kEntryBytes = 6;
constexpr uint8_t kAdd = 1, kRemove = 2;

int32_t OwnId() { return Session ? Session->OwnId : 0; }

}  // namespace pet_trade_messages

void OnQPetTradeOpen(const std::string& payload) {
  if (!GameSet || GameSet->Option(Tqo_GameSet::kPetTradeSwitch) == 0) return;
  TPayloadReader r(payload);
  r.Seek(1);
  const int32_t owner = r.ReadInt32();
  const int32_t partner = r.ReadInt32();
  const uint8_t tameness = r.ReadByte();
  const int32_t growth = r.ReadInt32();
  const uint8_t fullness = r.ReadByte(), fatigue = r.ReadByte(), learning = r.ReadByte(), strength = r.ReadByte();
  const uint8_t stamina = r.ReadByte(), speed = r.ReadByte(), mood = r.ReadByte(), sick = r.ReadByte();
  const uint8_t points = r.ReadByte();
  const uint16_t kind = r.ReadWord();
  if (owner < 0 || partner < 0 || growth < 0) throw TProtocolError("negative id or growth in a pet trade offer");
  Tux_PetTradeForm& form = PetTradeFormOnce();
  if (owner == pet_trade_messages::OwnId()) {
    form.SendOffer();
    form.ShowMode(Tux_PetTradeForm::kModeOwner);
  } else {
    form.ShowMode(Tux_PetTradeForm::kModePartner);
  }
  form.SetPet(kind, tameness, growth, fullness, fatigue, learning, strength, stamina, speed, mood, sick, points,
              DirectoryName(owner), DirectoryName(partner));
}

void OnQPetTradeItems(const std::string& payload) {
  TPayloadReader r(payload);
  r.Seek(1);
  r.ReadInt32();  // the player whose offer changed
  const uint8_t operation = r.ReadByte();
  if (!PetTradeForm || (operation != pet_trade_messages::kAdd && operation != pet_trade_messages::kRemove)) return;
  // A cut last entry is left out.
  r.ForEachRecord(r.Position(), pet_trade_messages::kEntryBytes, [operation](const TPayloadReader& e) {
    const uint16_t item = static_cast<uint16_t>(e.Byte(0) | (e.Byte(1) << 8));
    const uint16_t extra = static_cast<uint16_t>(e.Byte(2) | (e.Byte(3) << 8));
    const uint8_t key = e.Byte(4);
    if (!PetTradeForm) return;
    if (operation == pet_trade_messages::kAdd) PetTradeForm->AddItem(item, extra, key, 0, std::string());
    else PetTradeForm->RemoveItem(item, extra, key);
  });
}

void OnQPetTradeMoney(const std::string& payload) {
  TPayloadReader r(payload);
  r.Seek(1);
  const int32_t player = r.ReadInt32();  // the player who offers
  const int32_t amount = r.ReadInt32();
  if (player < 0 || amount < 0) throw TProtocolError("negative id or money in a pet trade's money");
  if (PetTradeForm) PetTradeForm->SetMoney(static_cast<uint32_t>(amount));
}

void OnQPetTradeDone(const std::string& /*payload*/) {
  if (PetTradeForm) {
    PetTradeForm->ApplyTrade();
    PetTradeForm->Close();
  }
  Notice("完成Q宝交易!", 2);
}

void OnQPetTradeStatus(const std::string& payload) {
  TPayloadReader r(payload);
  r.Seek(1);
  const uint8_t status = r.ReadByte();
  if (status > 4) return;
  const int32_t player = status <= 3 ? r.ReadInt32() : 0;
  Tux_PetTradeForm* form = PetTradeForm;
  switch (status) {
    case 0:
      if (form) {
        form->Reset();
        form->Close();
      }
      Notice("交易取消", 0);
      break;
    case 1:
      if (!form || player == pet_trade_messages::OwnId()) break;
      form->Editable = 0;
      form->PartnerConfirmed = 1;
      Notice(DirectoryName(player) + "已经确认交易", 0);
      break;
    case 2:
      if (form) form->Reset();
      Notice("Server取消交易", 0);
      break;
    case 3:
      if (!form) break;
      form->Editable = 1;
      form->PartnerConfirmed = 0;
      Notice(DirectoryName(player) + "已经取消交易", 0);
      break;
    default: Notice("对方可拥有的Q宝数量已满,无法进行Q宝交易", 0); break;
  }
}

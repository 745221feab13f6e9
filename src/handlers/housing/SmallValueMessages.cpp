#include "handlers/housing/SmallValueMessages.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "net/TPayloadReader.h"
#include "session/StageFeatureRecords.h"
#include "session/TNoteLog.h"
#include "windows/trade/LBW_PlayerTradeItemForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace small_value_messages {

constexpr size_t kIdBytes = 4, kCompanionRecord = 8;

// The first (A) or the second (B) mark of every whole id of the body.
void MarkPlayers(const std::string& fields, uint8_t Tqo_Player::*playerMark, uint8_t Tqo_Role::*ownMark) {
  TPayloadReader r(fields);
  for (size_t at = 0; r.Has(at, kIdBytes); at += kIdBytes) {
    const int32_t id = r.Int32(at);
    Tqo_Player* player = DirectoryPlayer(id);
    if (!player) continue;
    if (Role && id == Role->RoleId) Role->*ownMark = 1;
    player->*playerMark = 1;
  }
}

}  // namespace small_value_messages

void OnCompanions(const std::string& fields) {
  using namespace small_value_messages;
  TPayloadReader r(fields);
  r.ForEachRecord(0, kCompanionRecord, [](const TPayloadReader& record) {
    const int32_t id = record.Int32(0);
    Tqo_Man* man = ManOfId(id);
    if (!man) return;
    const uint16_t kind = static_cast<uint16_t>(record.Int32(4) & 0xFFFF);
    if (kind >= Tqo_Man::kFirstSecondCompanion && kind <= Tqo_Man::kLastSecondCompanion) {
      man->SetSecondCompanion(kind);
    } else if (kind != 0) {
      man->SetCompanion(kind);
    } else {
      if (man->IsOwn()) Notice("高手已离开, 从此要自食其力练功了");
      man->FreeCompanion();
      man->FreeSecondCompanion();
    }
  });
}

void OnPlayerMarkA(const std::string& fields) {
  small_value_messages::MarkPlayers(fields, &Tqo_Player::FirstMark, &Tqo_Role::FirstMark);
}
void OnPlayerMarkB(const std::string& fields) {
  small_value_messages::MarkPlayers(fields, &Tqo_Player::SecondMark, &Tqo_Role::SecondMark);
}

void OnLottoDraw(const std::string& fields) { StageFeatureRecords.LottoDraw = TPayloadReader(fields).Word(0); }

void OnRoleValue92(const std::string& fields) {
  const uint16_t value = TPayloadReader(fields).Word(0);
  if (Role) Role->Value92 = value;
}

void OnTradeWindowNumber(const std::string& fields) {
  TPayloadReader r(fields);
  const int32_t id = r.Int32(0);
  const uint16_t value = r.Word(4);
  if (!PlayerTradeTakesServerNumbers() || !PlayerTradeItemForm) return;
  if (Role && id == Role->RoleId) PlayerTradeItemForm->OwnPoints = value;
  else PlayerTradeItemForm->PartnerPoints = value;
}

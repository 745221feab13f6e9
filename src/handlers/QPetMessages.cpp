#include "handlers/QPetMessages.h"

#include <array>
#include <cstdint>

#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "windows/Tqo_MessageForm.h"
#include "windows/Tux_PetListForm.h"
#include "windows/Tux_PetTradeForm.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"
#include "world/Tqo_Role.h"

namespace {

constexpr int32_t kPlaces = 5;

void Box(const std::string& text) {
  if (MessageForm) MessageForm->ShowMessage(text);
}

uint8_t MoodOrKept(uint8_t kept, uint8_t value) { return value > 100 ? kept : Tqo_Role::PetMoodOfValue(value); }
// Whether a trade result is due (the trade window's result flag), which a
// purchase or abandon answer of result 1 or 2 takes.
bool TakeTradeResultFlag(uint8_t result) {
  if (!PetTradeForm || PetTradeForm->ResultFlag == 0 || (result != 1 && result != 2)) return false;
  PetTradeForm->ResultFlag = 0;
  return true;
}
void MirrorCurrentPet();

}  // namespace

bool RouteQPetMessage(const std::string& payload) {
  if (payload.empty()) return false;
  switch (static_cast<uint8_t>(payload[0])) {
    case 10: OnQPetBought(payload); return true;
    case 12:
    case 22: OnQPetFosterList(payload); return true;
    case 14: OnQPetCurrent(payload); return true;
    case 15: OnQPetAbandoned(payload); return true;
    case 16: OnQPetGrowth(payload); return true;
    case 24: OnQPetCurrentData(payload); return true;
    case 27: OnQPetTradeOpen(payload); return true;
    case 28: OnQPetTradeItems(payload); return true;
    case 29: OnQPetTradeMoney(payload); return true;
    case 30: OnQPetTradeDone(payload); return true;
    case 31: OnQPetTradeStatus(payload); return true;
    case 33:
    case 38: OnPetErrandResult(payload); return true;
    case 35: OnPetItems(payload); return true;
    case 36: OnPetGiveReply(payload); return true;
    case 37: OnPetTakeReply(payload); return true;
    case 39: OnPetMoneyReply(payload); return true;
    default: return false;
  }
}

void OnQPetBought(const std::string& payload) {
  TPayloadReader r(payload);
  r.Seek(2);  // the sub-code and a byte not read
  const uint8_t result = r.ReadByte();
  const int32_t money = r.ReadInt32();
  if (!Role) return;
  if (result == 1) {
    for (int32_t i = 1; i <= kPlaces; ++i) {
      TPetRecord& place = Role->Pets[static_cast<size_t>(i)];
      if (place.Carried != 0) continue;
      place.Carried = 1;
      Role->CurrentPet = static_cast<uint8_t>(i);
      break;
    }
  }
  if (money < 0) throw TProtocolError("negative money in the pet purchase result");
  Role->Money = static_cast<uint32_t>(money);
  // A pet that came by a trade reports the trade.
  const bool traded = TakeTradeResultFlag(result);
  if (result == 1) Notice(traded ? "完成Q宝交易!" : "购买Q宝成功!", 2);
  else if (result == 2) Notice(traded ? "Q宝交易失败!" : "购买Q宝失败!", 1);
  else Notice(std::string(), 0);
}

void OnQPetFosterList(const std::string& payload) {
  TPayloadReader r(payload);
  const uint8_t sub = r.ReadByte();
  const uint8_t count = r.ReadByte();
  if (count == 0) return;
  for (int32_t i = 1; i <= count; ++i) {
    if (r.Position() >= r.Size()) continue;  // a record the message no longer holds is skipped
    if (i > kPlaces) throw TProtocolError("more than five pets in the pet list");
    r.ReadByte();
    const uint16_t kind = r.ReadWord();
    const std::string name = r.ReadShortText();
    const uint8_t tameness = r.ReadByte();
    const int32_t growth = r.ReadInt32();
    const uint8_t fullness = r.ReadByte(), fatigue = r.ReadByte(), learning = r.ReadByte(), strength = r.ReadByte();
    const uint8_t stamina = r.ReadByte(), speed = r.ReadByte(), mood = r.ReadByte(), sick = r.ReadByte();
    const uint8_t points = r.ReadByte();
    const uint32_t foster = static_cast<uint32_t>(r.ReadInt32());
    std::array<int32_t, 7> skills{};
    for (int32_t& s : skills) s = r.ReadInt32();
    if (growth < 0) throw TProtocolError("negative growth in the pet list");
    for (size_t s = 1; s < skills.size(); ++s)
      if (skills[s] < 0) throw TProtocolError("negative skill in the pet list");
    if (!Role) continue;
    TPetRecord& p = Role->Pets[static_cast<size_t>(i)];
    p.Kind = kind;
    p.Name = name.substr(0, 10);
    p.Tameness = tameness;
    p.Growth = growth;
    p.Fullness = fullness;
    p.Fatigue = fatigue;
    p.Learning = learning;
    p.Strength = strength;
    p.Stamina = stamina;
    p.Speed = speed;
    p.MoodValue = mood;
    Role->SetPetMoodByValue(i, mood);
    Role->SetPetSick(i, sick);
    p.GrowthPoints = points;
    p.FosterTime = foster;
    p.Carried = 1;
    p.Skills = skills;
  }
  if (sub == 12) OpenPetBoardingList();
}

void OnQPetCurrent(const std::string& payload) {
  TPayloadReader r(payload);
  if (r.Size() < 2) return;
  const uint8_t number = r.Byte(1);
  if (number > kPlaces) throw TProtocolError("current pet number above five");
  if (!Role) return;
  Role->CurrentPet = number;
  Tqo_Man* own = OwnMan();
  if (number == 0 || !own) return;
  own->AttachPet(Role->PetKind(), Role->PetName());
  MirrorCurrentPet();
}

namespace {

// The setters mirror each value of the current pet into the pet that
// follows the own character.
void MirrorCurrentPet() {
  Role->SetPetLearning(Role->PetLearning());
  Role->SetPetTameness(Role->PetTameness());
  Role->SetPetGrowth(Role->PetGrowth());
  Role->SetPetFullness(Role->PetFullness());
  Role->SetPetFatigue(Role->PetFatigue());
  Role->SetPetStrength(Role->PetStrength());
  Role->SetPetStamina(Role->PetStamina());
  Role->SetPetSpeed(Role->PetSpeed());
  Role->SetPetMoodValue(Role->PetMoodValue());
  Role->SetPetMood(Role->PetMood());
  Role->SetPetGrowthPoints(Role->PetGrowthPoints());
  for (int32_t s = 1; s <= 7; ++s) Role->SetPetSkill(s, Role->PetSkill(s));
}

}  // namespace

void OnQPetAbandoned(const std::string& payload) {
  TPayloadReader r(payload);
  if (r.Size() < 2) return;
  const uint8_t result = r.Byte(1);
  // A pet given away by a trade reports nothing here (the trade did).
  const bool traded = TakeTradeResultFlag(result);
  if (result == 1) {
    if (Role) {
      Role->RemovePet(0);
      Role->CurrentPet = 0;
    }
    if (Session) {
      Session->PetStorage = {};
      Session->PetErrandItems = {};
      Session->PetItemsWeight = 0;
      Session->PetBankPutText.clear();
      Session->PetBankTakeText.clear();
      Session->PetErrandText.clear();
    }
    if (!traded) Box("抛弃Q宝成功!");
  } else if (result == 2) {
    Box(traded ? "Q宝交易失败!" : "抛弃Q宝失败!");
  }
}

void OnQPetGrowth(const std::string& payload) {
  TPayloadReader r(payload);
  r.Seek(1);
  const uint8_t result = r.ReadByte();
  while (r.Position() < r.Size()) {
    const uint8_t code = r.ReadByte();
    const uint8_t value = r.ReadByte();
    if (!Role) continue;
    switch (code) {
      case 1: Role->SetPetLearning(value); break;
      case 2: Role->SetPetStrength(value); break;
      case 3: Role->SetPetStamina(value); break;
      case 4: Role->SetPetSpeed(value); break;
      default: break;
    }
  }
  if (result == 2) Box("Q宝成长失败!");
}

void OnQPetCurrentData(const std::string& payload) {
  TPayloadReader r(payload);
  if (r.Size() < 2) return;
  r.Seek(1);
  const uint8_t tameness = r.ReadByte();
  const int32_t growth = r.ReadInt32();
  const uint8_t fullness = r.ReadByte(), fatigue = r.ReadByte(), learning = r.ReadByte(), strength = r.ReadByte();
  const uint8_t stamina = r.ReadByte(), speed = r.ReadByte(), mood = r.ReadByte(), sick = r.ReadByte();
  const uint8_t points = r.ReadByte();
  const uint16_t kind = r.ReadWord();
  std::array<int32_t, 7> skills{};
  for (int32_t& s : skills) s = r.ReadInt32();
  const std::string name = r.ReadRest();
  if (!Role || Role->CurrentPet < 1 || Role->CurrentPet > kPlaces) return;
  Role->SetPetTameness(tameness);
  Role->SetPetGrowth(growth);
  Role->SetPetFullness(fullness);
  Role->SetPetFatigue(fatigue);
  Role->SetPetLearning(learning);
  Role->SetPetStrength(strength);
  Role->SetPetStamina(stamina);
  Role->SetPetSpeed(speed);
  Role->SetPetMoodValue(mood);
  Role->SetPetMood(MoodOrKept(Role->PetMood(), mood));
  Role->SetPetSick(Role->CurrentPet, sick);
  Role->SetPetGrowthPoints(points);
  const Tqo_Man* own = OwnMan();
  const bool hadPet = own && own->Pet;
  Role->SetPetKind(kind);
  Role->SetPetName(name);
  for (int32_t s = 1; s <= 7; ++s) Role->SetPetSkill(s, skills[static_cast<size_t>(s - 1)]);
  // A pet the kind has just given the own character gets the values set
  // before it was there.
  if (own && own->Pet && !hadPet) MirrorCurrentPet();
}

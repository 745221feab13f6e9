#include "handlers/pets/QPetMessages.h"

#include <array>
#include <cstdint>

#include "core/ProtocolError.h"
#include "handlers/pets/PetItemCopies.h"
#include "net/TPayloadReader.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "text/StringConstants.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/pets/Tux_PetListForm.h"
#include "windows/pets/Tux_PetTradeForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"

namespace {

constexpr int32_t kPlaces = 5;
constexpr size_t kPetNameBytes = 10;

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
    case 11: OnQPetRenamed(payload); return true;
    case 12:
    case 22: OnQPetFosterList(payload); return true;
    case 13: OnQPetFostered(payload); return true;
    case 14: OnQPetCurrent(payload); return true;
    case 15: OnQPetAbandoned(payload); return true;
    case 16: OnQPetGrowth(payload); return true;
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 25:
    case 26: OnQPetCared(payload); return true;
    case 23: OnQPetCompanion(payload); return true;
    case 24: OnQPetCurrentData(payload); return true;
    case 27: OnQPetTradeOpen(payload); return true;
    case 28: OnQPetTradeItems(payload); return true;
    case 29: OnQPetTradeMoney(payload); return true;
    case 30: OnQPetTradeDone(payload); return true;
    case 31: OnQPetTradeStatus(payload); return true;
    case 32: OnQPetWorkReaction(payload); return true;
    case 33:
    case 38: OnPetErrandResult(payload); return true;
    case 34: OnPetTrainingResult(payload); return true;
    case 35: OnPetItems(payload); return true;
    case 36: OnPetGiveReply(payload); return true;
    case 37: OnPetTakeReply(payload); return true;
    case 39: OnPetMoneyReply(payload); return true;
    case 40: OnPetWentAway(payload); return true;
    case 41: OnPetCameBack(payload); return true;
    case 42: OnPetErrandState(payload); return true;
    case 43: OnPetTraining(payload); return true;
    case 44: OnPetNews(payload); return true;
    case 52:
    case 53: OnMinesPlaced(payload); return true;
    case 54: OnMinesRemoved(payload); return true;
    case 55: OnMineSteppedOn(payload); return true;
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
  if (result != 1 && result != 2) return Notice(std::string(), 0);
  if (money < 0) throw TProtocolError("negative money in the pet purchase result");
  Role->Money = static_cast<uint32_t>(money);
  // A pet that came by a trade reports the trade.
  const bool traded = TakeTradeResultFlag(result);
  if (result == 1) Notice(traded ? "完成Q宝交易!" : "购买Q宝成功!", 2);
  else Notice(traded ? "Q宝交易失败!" : "购买Q宝失败!", 1);
}

void OnQPetRenamed(const std::string& payload) {
  TPayloadReader r(payload);
  r.Seek(1);
  const uint8_t result = r.ReadByte();
  const std::string name = r.ReadBytes(kPetNameBytes);
  if (result == 1) {
    // The name field is padded: the name ends at its first zero byte.
    if (Role) Role->SetPetName(name.substr(0, name.find('\0')));
    Notice("更改Q宝名称成功!", 0);
  } else if (result == 2) {
    Notice("更改Q宝名称失败!", 0);
  } else {
    Notice(std::string(), 0);
  }
}

void OnQPetFostered(const std::string& payload) {
  if (payload.size() < 2) return;
  const uint8_t result = static_cast<uint8_t>(payload[1]);
  if (result == 1 && Role) Role->CurrentPet = 0;
  Box(result == 1 ? "寄养Q宝成功!" : result == 2 ? "寄养Q宝失败!" : "");
  if (SceneCtrl) SceneCtrl->PopEffect();
}

void OnQPetCared(const std::string& payload) {
  TPayloadReader r(payload);
  const uint8_t sub = r.ReadByte();
  const uint8_t result = r.ReadByte();
  if (result != 1) return Notice(std::string(), 0);
  const char* text = "";
  switch (sub) {
    case 17: text = "吃完食物后,一脸满足的样子"; break;
    case 18: text = "经过训练后,变得更加聪明乖巧了"; break;
    case 19: text = "收到礼物后,一脸很兴奋的样子"; break;
    case 20: text = "经过处罚后,更乖巧了,但一脸闷闷不乐的样子"; break;
    case 21: text = "经过责骂后,稍微听话了点,但看来不是很高兴"; break;
    case 25: text = "经过一番治疗后,恢复健康了"; break;
    case 26: text = "经过一夜的休息,精神饱满,活泼乱跳的"; break;
    default: break;
  }
  Notice((Role ? Role->PetName() : std::string()) + text, 2);
}

void OnQPetCompanion(const std::string& payload) {
  TPayloadReader r(payload);
  r.Seek(1);
  const int32_t id = r.ReadInt32();
  const uint16_t kind = r.ReadWord();
  const std::string name = r.ReadRest();
  Tqo_Man* man = ManOfId(id);
  if (!man) return;
  if (kind != 0) man->AttachPet(kind, name.substr(0, kPetNameBytes));
  else man->DetachPet();
}

void OnQPetWorkReaction(const std::string& payload) {
  TPayloadReader r(payload);
  r.Seek(1);
  const uint8_t row = r.ReadByte();
  const uint8_t column = r.ReadByte();
  if (row >= PetWorkReactions.size()) return;
  if (column >= PetWorkReactions[row].size()) return;
  Notice((Role ? Role->PetName() : std::string()) + PetWorkReactions[row][column], 0);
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
    p.Name = name.substr(0, kPetNameBytes);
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
  // A pet given away by a trade reports the trade.
  const bool traded = TakeTradeResultFlag(result);
  if (result == 1) {
    if (Role) {
      Role->RemovePet(0);
      Role->CurrentPet = 0;
    }
    ClearPetCopies();
    if (Session) {
      Session->PetBankPutText.clear();
      Session->PetBankTakeText.clear();
      Session->PetErrandText.clear();
    }
    Box(traded ? "完成Q宝交易!" : "抛弃Q宝成功!");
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
  if (growth < 0) throw TProtocolError("negative growth in the current pet's data");
  for (size_t s = 1; s < skills.size(); ++s)
    if (skills[s] < 0) throw TProtocolError("negative skill in the current pet's data");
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

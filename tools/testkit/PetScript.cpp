#include "testkit/PetScript.h"

#include <algorithm>
#include <cstdlib>

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

const char* const PetScript::kClaimedText = "Q宝已领回,请好好照顾它";

namespace {

constexpr uint8_t kPetScriptStatusNotice = 26;
constexpr uint8_t kPetScriptTextNoticeCode = 100;
constexpr int32_t kDayKe = 96;

std::string PetScriptU16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string PetScriptU32(uint32_t v) { return PetScriptU16(static_cast<uint16_t>(v & 0xFFFF)) + PetScriptU16(static_cast<uint16_t>(v >> 16)); }

// One pet of the foster list: kind, name, tameness, the day it was left.
std::string FosterRecord(uint16_t kind, const std::string& name, uint8_t tameness, uint32_t fosterTime) {
  std::string r = Byte(0) + PetScriptU16(kind) + Byte(static_cast<uint8_t>(name.size())) + name + Byte(tameness) + PetScriptU32(800);
  r += Byte(50) + Byte(20) + Byte(30) + Byte(25) + Byte(20) + Byte(18) + Byte(40) + Byte(0) + Byte(2);
  r += PetScriptU32(fosterTime) + PetScriptU32(150);
  for (int i = 0; i < 6; ++i) r += PetScriptU32(0);
  return r;
}

}  // namespace

void PetScript::SendPetData(TestGameServer& server) {
  const Pet& p = Current;
  std::string d = Byte(kPetData) + Byte(p.Tameness) + PetScriptU32(static_cast<uint32_t>(p.Growth)) + Byte(p.Fullness) +
                  Byte(p.Fatigue) + Byte(p.Learning) + Byte(p.Strength) + Byte(p.Stamina) + Byte(p.Speed) +
                  Byte(p.Mood) + Byte(p.Sick) + Byte(p.Points) + PetScriptU16(p.Kind);
  for (const int32_t skill : p.Skills) d += PetScriptU32(static_cast<uint32_t>(skill));
  server.SendFrame(kPetMessage, d + p.Name);
}

bool PetScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (r.size() < 2 || static_cast<uint8_t>(r[0]) != kFamily) return false;
  if (Trade.Handle(server, request, *this)) return true;
  const auto at = [&r](size_t i) { return i < r.size() ? static_cast<uint8_t>(r[i]) : uint8_t{0}; };
  switch (at(1)) {
    case kBuy: {
      if (at(2) != 1 || r.size() < 4) return false;
      ++Purchases;
      Current = Pet{};
      Current.Kind = static_cast<uint16_t>(52000 + at(3));
      Money = Money >= kPrice ? Money - kPrice : 0;
      server.SendFrame(kPetMessage, Byte(kBought) + Byte(0) + Byte(1) + PetScriptU32(Money));
      SendPetData(server);
      return true;
    }
    case kStatus:
      if (Current.Kind != 0) SendPetData(server);
      return true;
    case kDevelopSkill:
      if (Current.Kind == 0 || r.size() != 3 || at(2) >= Current.Skills.size()) return false;
      Current.Skills[at(2)] = kDevelopedProficiency;
      SendPetData(server);
      return true;
    case kFeed:
    case kSpecialFood:
    case kNumberedFood: {
      const uint16_t food = at(1) == kSpecialFood ? kSpecialFoodItem : static_cast<uint16_t>(at(2) | (at(3) << 8));
      ++Feedings;
      server.SendFrame(kItemsTaken, PetScriptU16(food) + PetScriptU16(0) + Byte(kFoodKey) + Byte(1));
      Current.Fullness = static_cast<uint8_t>(std::min(100, Current.Fullness + 10));
      SendPetData(server);
      return true;
    }
    case kGrowth: {
      ++Growths;
      std::string result = Byte(kGrowthResult) + Byte(1);
      for (size_t i = 2; i + 1 < r.size(); i += 2) {
        uint8_t* value = nullptr;
        switch (at(i)) {
          case 1: value = &Current.Learning; break;
          case 2: value = &Current.Strength; break;
          case 3: value = &Current.Stamina; break;
          case 4: value = &Current.Speed; break;
          default: break;
        }
        if (!value || at(i + 1) > Current.Points) continue;
        Current.Points = static_cast<uint8_t>(Current.Points - at(i + 1));
        *value = static_cast<uint8_t>(std::min(200, *value + at(i + 1)));
        result += Byte(at(i)) + Byte(*value);
      }
      server.SendFrame(kPetMessage, result);
      return true;
    }
    case kClaim:
      ++Claims;
      server.SendFrame(kPetScriptStatusNotice, Byte(kPetScriptTextNoticeCode) + kClaimedText);
      return true;
    case PetErrandScript::kErrand:
      return Errands.Handle(server, request);
    default:
      return Bank.Handle(server, request, Money);
  }
}

void PetScript::ReceivePet(TestGameServer& server, uint16_t kind) {
  Current = Pet{};
  Current.Kind = kind;
  server.SendFrame(kPetMessage, Byte(kBought) + Byte(0) + Byte(1) + PetScriptU32(Money));
  SendPetData(server);
}

bool PetScript::Command(TestGameServer& server, const std::string& text) {
  if (text == "#buypet") {
    ++Purchases;
    Current = Pet{};
    Current.Kind = kDemoPetKind;
    Money = Money >= kPrice ? Money - kPrice : 0;
    server.SendFrame(kPetMessage, Byte(kBought) + Byte(0) + Byte(1) + PetScriptU32(Money));
    const Pet& p = Current;
    std::string list = Byte(kPetList) + Byte(1) + Byte(0) + PetScriptU16(p.Kind) +
                       Byte(static_cast<uint8_t>(p.Name.size())) + p.Name + Byte(p.Tameness) +
                       PetScriptU32(static_cast<uint32_t>(p.Growth));
    list += Byte(p.Fullness) + Byte(p.Fatigue) + Byte(p.Learning) + Byte(p.Strength) + Byte(p.Stamina) + Byte(p.Speed) +
            Byte(p.Mood) + Byte(p.Sick) + Byte(p.Points) + PetScriptU32(0);
    for (const int32_t skill : p.Skills) list += PetScriptU32(static_cast<uint32_t>(skill));
    server.SendFrame(kPetMessage, list);
    SendPetData(server);
    return true;
  }
  if (text.rfind("#care ", 0) == 0) {
    const int code = std::atoi(text.c_str() + 6);
    if (!((code >= 17 && code <= 21) || code == 25 || code == 26)) return false;
    ++Feedings;
    server.SendFrame(kPetMessage, Byte(static_cast<uint8_t>(code)) + Byte(1));
    return true;
  }
  if (text.rfind("#errand ", 0) == 0) {
    const int code = std::atoi(text.c_str() + 8);
    if (code < 1 || code > 255) return false;
    Errands.Scripted(static_cast<uint8_t>(code));
    return true;
  }
  if (text == "#pettrade") {
    Trade.OfferPet(server);
    return true;
  }
  if (text != kFosterCommand) return false;
  ++FosterLists;
  const uint32_t now = static_cast<uint32_t>(server.WorldClock);
  server.SendFrame(kPetMessage, Byte(kFosterList) + Byte(3) + FosterRecord(52001, "阿白", 10, now - 4 * kDayKe) +
                                    FosterRecord(52003, "小黄", 60, now - 80 * kDayKe) +
                                    FosterRecord(52012, "咪咪", 30, now - kDayKe));
  return true;
}

}  // namespace testkit

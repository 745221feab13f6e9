// The pet errands of message 183: 33 an errand started, 38 an errand's
// result, 34 and 43 training, 40-42 the pets of map characters away, back
// and on errands, 44 news of a player. Item records are 5 bytes (item
// number, value, kind); a field past the end, or a record list that does
// not divide evenly, raises TProtocolError before anything changes. The
// carried weight follows the items an errand result adds to or takes from
// the backpack grid, so the carrying limits stay true.
//
// The companion's flags (world/pets/Tux_Pet.h): errand flags WorkSkill[0..5]
// (sell, buy, deposit, repair, deliver, search), play PlayAllowed,
// out-playing Playing, errand result ReturnedWell, away Outing, returned
// Returning, errand shown Busy, training Training, errand time WorkDone.
#include <cstdint>
#include <array>
#include <string>
#include <vector>

#include "core/GameTickMs.h"
#include "core/ProtocolError.h"
#include "handlers/pets/PetItemCopies.h"
#include "handlers/pets/QPetMessages.h"
#include "net/TPayloadReader.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "text/StringConstants.h"
#include "world/items/ItemTable.h"
#include "world/pets/Rux_ItemType.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"

namespace pet_errand_messages {

constexpr uint8_t kPlay = 99, kTraining = 100;
constexpr int32_t kAbroadMark = -2000;

int32_t ReadPetMoney(const TPayloadReader& r, size_t at) {
  const int32_t money = r.Int32(at);
  if (money < 0) throw TProtocolError("negative pet money in a pet errand result");
  return money;
}

bool IsAbroadMap(int32_t map) {
  return map == 9122 || (map >= 9801 && map <= 9825) || (map >= 10100 && map <= 10102) || map == 10200 ||
         map == 10201 || (map >= 10300 && map <= 10311) || (map >= 10400 && map <= 10404);
}

// The place name of a farming area map 9501..9521; empty for other maps.
std::string FarmingPlace(int32_t map) {
  static const char* const kPlaces[] = {"西夏", "星宿海", "恒山", "恒山", "恒山", "华山", "青城",
                                        "血刀门", "大理", "崆峒", "崆峒", "崆峒", "峨嵋", "京城",
                                        "京城", "少林寺", "武当", "灵鹫宫", "梅村", "扬州小镇", "欣合村"};
  if (map < 9501 || map > 9521) return std::string();
  return kPlaces[map - 9501];
}

// Code 6, result 1: where the searched player was found.
bool ReportFound(const TPayloadReader& r) {
  const int32_t playerId = r.Int32(3);
  const int32_t map = r.Word(7);
  const int32_t x = r.Int32(9), y = r.Int32(13);
  if (playerId < 0 || x < 0 || y < 0) throw TProtocolError("negative value in a pet search result");
  const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerOfId(playerId) : nullptr;
  std::string text = "你的宠物已成功找到" + (player ? PlayerName(*player) : std::string());
  int32_t markX = x, markY = y;
  if (IsAbroadMap(map)) {
    text += "行踪  但此人正在海外 位置将不会显示于地图";
    markX = markY = kAbroadMark;
  } else if (!FarmingPlace(map).empty()) {
    text += "行踪  此人正在" + FarmingPlace(map) + "的耕种区";
  } else {
    text += "行踪  位置将显示于地图(用绿点表示)";
  }
  if (SceneCtrl) SceneCtrl->Tracking = {GameClockMs(), map, markX, markY};
  Notice(text, 2);
  return true;
}

}  // namespace pet_errand_messages

void OnPetErrandResult(const std::string& payload) {
  namespace m = pet_errand_messages;
  TPayloadReader r(payload);
  Tux_Pet* pet = OwnPetObject();
  if (r.SubCode() == 33) {
    const int32_t time = r.Int32(1);
    const uint8_t code = r.Byte(5);
    if (SceneCtrl) SceneCtrl->PetWorkStart = GameClockMs();
    if (pet) pet->WorkDone = time;
    static const char* const kStarted[] = {"你的宠物正在贩卖物品", "你的宠物正在购买物品", "你的宠物正在寄放物品",
                                           "你的宠物正拿物品去修复", "你的宠物正在送物品", "你的宠物正在寻人"};
    if (code >= 1 && code <= 6) {
      Notice(kStarted[code - 1], 0);
      if (pet) pet->WorkSkill[code - 1] = true;
    } else if (code == m::kPlay) {
      Notice("你的宠物正在游玩", 0);
      if (pet) pet->Playing = pet->PlayAllowed = true;
    } else if (code >= m::kTraining) {
      Notice("你的宠物正在修行", 0);
      if (pet) pet->Training = true;
    }
    return;
  }
  const uint8_t code = r.Byte(1);
  const uint8_t result = r.Byte(2);
  bool returnedWell = false;
  if (result == 1 && code >= 1 && code <= 5) {
    const bool withMoney = code <= 4;
    const int32_t money = withMoney ? m::ReadPetMoney(r, 3) : 0;
    const std::vector<Rux_ItemType> items = ReadPetItemRecords(r, withMoney ? 7 : 3, "a pet errand result");
    const int32_t before = Role ? Role->PetMoney() : 0;
    if (withMoney && Role) Role->SetPetMoney(money);
    for (const Rux_ItemType& e : items) {
      if (code == 2) AddToPetCopies(e);
      else if (code == 4) SetKindInPetCopies(e);
      else RemoveFromPetCopies(e);
    }
    static const char* const kDone[] = {"", "Q宝购买物品回来了。", "Q宝帮你把物品寄放好了。", "Q宝帮你把物品修好了。",
                                        "Q宝帮你把物品送出去了。"};
    if (code == 1)
      Notice("Q宝卖掉物品带回来" + std::to_string(static_cast<int64_t>(money) - before) + "元。", 2);
    else
      Notice(kDone[code - 1], 2);
    returnedWell = true;
  } else if (code >= 1 && code <= 5) {
    static const char* const kFailed[] = {"Q宝没将物品卖掉！", "Q宝没买到你要的物品！", "Q宝没帮你寄放物品！",
                                          "Q宝没修理物品！", "Q宝送东西失败！"};
    Notice(kFailed[code - 1], 2);
  } else if (code == 6) {
    if (result == 1) returnedWell = m::ReportFound(r);
    else if (result == 2) Notice("Q宝找不到你想找的人！", 2);
    else {
      Notice("你要找的人跟你同场景", 2);
      returnedWell = true;
    }
  } else if (code == m::kPlay) {
    returnedWell = true;
  }
  if (!pet) return;
  if ((code >= 1 && code <= 6) || code == m::kPlay) pet->ReturnedWell = returnedWell;
  pet->WorkSkill = {};
  pet->Playing = pet->PlayAllowed = false;
}

void OnPetTrainingResult(const std::string& payload) {
  TPayloadReader r(payload);
  const uint8_t result = r.Byte(1);
  const uint8_t skill = r.Byte(2);
  std::string text = "Q宝修行失败";
  if (result == 1) {
    const auto& kSkills = PetLifeSkillNames;
    if (!Role) text.clear();
    else if (skill == 0)
      text = Role->PetName() + "已成功修练到" + Tqo_Role::WorkProfessionName(Role->PetWorkProfession()) + "的职业技能";
    else if (skill <= 6)
      text = Role->PetName() + "已成功修练到" + kSkills[skill - 1];
    else
      text.clear();
  }
  Notice(text, 0);
  if (Tux_Pet* pet = OwnPetObject()) pet->Training = pet->Outing = false;
}

namespace pet_errand_messages {

// The map character's pet of a message's id (bytes 1..4); nullptr when the
// character is not on the map or has no pet. `man` gets the character.
Tux_Pet* PetOfCharacter(const TPayloadReader& r, Tqo_Man** man) {
  *man = ManOfId(r.Int32(1));
  return *man ? (*man)->Pet.get() : nullptr;
}

bool OnAnErrand(const Tux_Pet& pet) {
  for (const bool on : pet.WorkSkill)
    if (on) return true;
  return false;
}

}  // namespace pet_errand_messages

void OnPetWentAway(const std::string& payload) {
  namespace m = pet_errand_messages;
  TPayloadReader r(payload);
  const uint16_t kind = r.Word(5);
  if (Tux_Pet* own = OwnPetObject(); own && !m::OnAnErrand(*own) && own->PlayAllowed) {
    Notice("Q宝出去游玩了.......", 0);
    own->Playing = true;
  }
  Tqo_Man* man = nullptr;
  Tux_Pet* pet = m::PetOfCharacter(r, &man);
  if (!man) return;
  if (kind == 0) man->DetachPet();
  else if (pet) pet->Outing = true;
}

void OnPetCameBack(const std::string& payload) {
  namespace m = pet_errand_messages;
  TPayloadReader r(payload);
  const uint16_t kind = r.Word(5);
  Tqo_Man* man = nullptr;
  Tux_Pet* pet = m::PetOfCharacter(r, &man);
  if (!man) return;
  if (kind == 0) {
    man->DetachPet();
  } else if (pet) {
    pet->Outing = false;
    pet->Returning = true;
  }
}

void OnPetErrandState(const std::string& payload) {
  namespace m = pet_errand_messages;
  TPayloadReader r(payload);
  const uint8_t state = r.Byte(5);
  const uint8_t code = state == 1 ? r.Byte(6) : 0;
  Tqo_Man* man = nullptr;
  Tux_Pet* pet = m::PetOfCharacter(r, &man);
  if (!pet) return;
  if (state == 1) {
    pet->Outing = pet->Busy = true;
    if (code >= 1 && code <= 6) pet->WorkSkill[code - 1] = true;
    else if (code == m::kPlay) pet->PlayAllowed = pet->Playing = true;
    else if (code >= m::kTraining) pet->Training = true;
  } else if (state == 2) {
    pet->Outing = pet->Busy = false;
  }
}

void OnPetTraining(const std::string& /*payload*/) {
  if (Tux_Pet* pet = OwnPetObject()) pet->Training = true;
}

void OnPetNews(const std::string& payload) {
  TPayloadReader r(payload);
  const int32_t player = r.Int32(1);
  const uint8_t kind = r.Byte(5);
  if (player < 0) throw TProtocolError("negative player id in a pet's news");
  std::string text = DirectoryName(player);
  if (kind == 1) text += "的Q宝托送东西给你";
  else if (kind == 2) text += "的Q宝已找到你的行踪";
  Notice(text, 0);
  Notice(text, 0);
}

#include "world/characters/MapMarks.h"

#include <algorithm>
#include <array>

#include "text/StringConstants.h"
#include "world/social/Tqo_PlayerManager.h"

namespace {

template <size_t N>
int32_t PlaceIn(const std::array<int32_t, N>& ids, int32_t id) {
  if (id == 0) return 0;
  for (size_t i = 0; i < N; ++i)
    if (ids[i] == id) return static_cast<int32_t>(i) + 1;
  return 0;
}

constexpr const char* kTitleHolderTexts[] = {"武林盟主", "武林霸主", "武林少主"};
constexpr const char* kTrades[] = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                   "打铁", "铸剑", "农夫", "捕鱼", "厨师", "十大恶人"};
const auto& kLevels = RankTitleNames;

struct TMapMarksPlace {
  int32_t X, Y;
};
constexpr TMapMarksPlace kMarkPlaces[9] = {{0, 0}, {-28, -78}, {-5, -78}, {14, -60}, {-50, -60},
                                   {30, -42}, {-71, -42}, {49, -24}, {-90, -24}};
constexpr TMapMarksPlace kCoachMarkPlaces[6] = {{0, 0}, {-18, -78}, {-40, -60}, {4, -60}, {-56, -42}, {20, -42}};
constexpr int32_t kMarkRows[9] = {0, -74, -92, -92, -110, -110, -128, -128, -146};

}  // namespace

int32_t TitleHolderPlace(int32_t id) { return PlayerManager ? PlaceIn(PlayerManager->FirstMarkedIds, id) : 0; }
int32_t RankedPlace(int32_t id) { return PlayerManager ? PlaceIn(PlayerManager->SecondMarkedIds, id) : 0; }
int32_t SpecialIdPlace(int32_t id) { return PlayerManager ? PlaceIn(PlayerManager->NumberedMarkedIds, id) : 0; }

bool IsCrownedId(int32_t id) {
  if (!PlayerManager || id == 0) return false;
  const auto& list = PlayerManager->FirstIdList;
  return std::find(list.begin(), list.end(), id) != list.end();
}

int32_t SpecialLookId() { return PlayerManager ? PlayerManager->FollowedId : 0; }

std::string TitleHolderText(int32_t place) {
  return place >= 1 && place <= 3 ? kTitleHolderTexts[place - 1] : std::string();
}

std::string WorkRankTitle(int32_t r) {
  if (r < 1 || r > 120) return {};
  return std::string(kTrades[(r - 1) / 10]) + kLevels[(r - 1) % 10];
}

bool GuildMarkPlace(int32_t n, bool coach, int32_t& dx, int32_t& dy) {
  const int32_t last = coach ? 5 : 8;
  if (n < 1 || n > last) return false;
  const TMapMarksPlace& p = coach ? kCoachMarkPlaces[n] : kMarkPlaces[n];
  dx = p.X;
  dy = p.Y;
  return true;
}

bool GuildMarkRow(int32_t n, bool coach, int32_t& dy) {
  const int32_t last = coach ? 5 : 8;
  if (n < 1 || n > last) return false;
  dy = kMarkRows[n];
  return true;
}

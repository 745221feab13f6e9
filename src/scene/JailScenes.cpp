#include "scene/JailScenes.h"

#include <utility>

namespace jail_scenes {

// Town code, jail scene.
constexpr std::pair<int32_t, int32_t> kJailOfTown[] = {
    {10, 2446}, {11, 2505}, {12, 4103}, {14, 6203}, {15, 2206}, {16, 4505}, {19, 2106},
    {20, 3504}, {21, 10333}, {22, 6121}, {23, 4306}, {24, 3406}, {25, 4385}, {26, 5202},
    {27, 6122}, {32, 3102}, {33, 1206}, {35, 3207}, {36, 5102},
};
constexpr int32_t kJaillessTowns[] = {13, 17, 18, 28, 29, 30, 31, 34, 37, 52, 53, 54, 55};

}  // namespace jail_scenes

int32_t JailSceneOfTown(int32_t town) {
  using namespace jail_scenes;
  for (const auto& [code, scene] : kJailOfTown)
    if (code == town) return scene;
  for (int32_t code : kJaillessTowns)
    if (code == town) return kNoJailScene;
  return 0;
}

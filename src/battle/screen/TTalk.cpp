#include "battle/screen/TTalk.h"

#include "battle/model/BattleScreenHooks.h"
#include "battle/screen/BattlePictures.h"
#include "core/Lifetime.h"
#include "scene/Tqo_SceneCtrl.h"

int32_t TTalk::OpenedKind = 0;

void TTalk::OpenForNpc(int32_t kind) {
  if (kind == 46004 && SceneCtrl && SceneCtrl->MapNumber == 2000) OpenedKind = kind;
}

void InstallBattleScreenHooks() {
  BattleScreenHooks.OpenTalkForNpc.Set([](int32_t kind) { TTalk::OpenForNpc(kind); });
  BattleScreenHooks.LoadThirteenPictures.Set(LoadThirteenPictures);
  BattleScreenHooks.FreeThirteenPictures.Set(FreeThirteenPictures);
  StageLifetime().Record("battle screen hooks", nullptr, [](void*) {
    BattleScreenHooks.OpenTalkForNpc.Clear();
    BattleScreenHooks.LoadThirteenPictures.Clear();
    BattleScreenHooks.FreeThirteenPictures.Clear();
  });
}

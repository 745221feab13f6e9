#include "battle/screen/TTalk.h"

#include "scene/Tqo_SceneCtrl.h"

int32_t TTalk::OpenedKind = 0;

void TTalk::OpenForNpc(int32_t kind) {
  if (kind == 46004 && SceneCtrl && SceneCtrl->MapNumber == 2000) OpenedKind = kind;
}

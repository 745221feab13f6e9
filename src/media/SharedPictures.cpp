#include "media/SharedPictures.h"

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "media/Blit16.h"
#include "media/Tqo_MrgFile.h"

Tqo_PlainPic* WorkPicture = nullptr;
Tqo_PlainPic* LightMap = nullptr;
Tqo_PlainPic* LightMaskPictures[kLightMaskCount] = {};
Tqo_PlainPic* BonePicture = nullptr;
Tqo_Mem8bit* BoneSheet = nullptr;

void CreateSharedPictures() {
  CreateGlobal(ProgramLifetime(), WorkPicture, "WorkPicture", kFrameWidth, kFrameHeight);
  CreateGlobal(ProgramLifetime(), LightMap, "LightMap", kFrameWidth, kFrameHeight);
}

const Tqo_PlainPic* LightMask(int kind, int frame) {
  if (kind < 1 || kind > kLightMaskCount / 2 || frame < 0 || frame > 1) return nullptr;
  return LightMaskPictures[2 * kind - 2 + frame];
}

bool LoadLightMaskPictures() {
  bool ok = true;
  Tqo_MrgFile masks("pic\\mask.mrg");
  for (int i = 0; i < kLightMaskCount; ++i) {
    CreateGlobal(ProgramLifetime(), LightMaskPictures[i], "LightMaskPictures");
    if (i >= masks.Count()) {
      WriteErrorLog("light mask " + std::to_string(i) + " missing from " + masks.Path());
      ok = false;
      continue;
    }
    masks.Seek(i, 0);
    ok = LightMaskPictures[i]->LoadFromMrg(masks, i) && ok;
  }
  return ok;
}

bool LoadBonePictures() {
  CreateGlobal(ProgramLifetime(), BonePicture, "BonePicture");
  CreateGlobal(ProgramLifetime(), BoneSheet, "BoneSheet");
  Tqo_MrgFile fight("FightPic\\FightPic.mrg");
  const int32_t bone = fight.IndexOf("bone");
  if (bone < 0) {
    WriteErrorLog("entry bone missing from " + fight.Path());
    return false;
  }
  fight.Seek(bone, 0);
  bool ok = BonePicture->LoadFromMrg(fight, bone);
  ok = BoneSheet->LoadFromMrg(fight, bone) && ok;
  // Both are drawn with colour key 0 (the ground shows round the heaps).
  BonePicture->SetColorKeyEnabled(1);
  BonePicture->SetColorKey(0);
  BoneSheet->SetColorKeyEnabled(1);
  BoneSheet->SetColorKey(0);
  return ok;
}

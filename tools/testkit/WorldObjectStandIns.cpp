#include "testkit/WorldObjectStandIns.h"

#include <memory>
#include <string>
#include <vector>

#include "media/Tqo_Mem8bit.h"
#include "testkit/PictureEncoders.h"
#include "world/objects/TDru_ItemNpcManager.h"

namespace testkit {

void FillWorldObjectPictures(TDru_ItemNpcManager& t) {
  const auto sheet = [](int w, int h) { return PlainMem8bit(w, h, 0x1234, true); };
  for (size_t i = 0; i < t.firePictures.size(); ++i) t.firePictures[i] = sheet(384, i == 0 ? 96 : 48);
  for (auto& p : t.grillPictures) p = sheet(864, 144);
  t.treePicture = sheet(220, 320);
  for (auto& p : t.snowmanPictures) p = sheet(80, 100);
  for (auto& p : t.lightPictures) p = sheet(8, 8);
  for (auto& design : t.sandcastlePictures)
    for (auto& p : design) p = sheet(130, 150);
  for (auto& p : t.sandcastleEffects) p = sheet(1950, 150);
  for (auto& p : t.orePictures) p = sheet(96, 240);
  for (auto& p : t.woodPictures) p = sheet(192, 235);
  for (auto& p : t.fishPictures) p = sheet(48, 480);
  for (auto& p : t.farmPictures) p = sheet(50, 32);
  for (auto& p : t.stallPictures) p = sheet(280, 150);
  t.signPicture = sheet(40, 50);
  t.lightList = std::make_unique<std::vector<std::string>>();
}

}  // namespace testkit

#include "world/characters/KongFuPictures.h"

#include <memory>

#include "core/GameTickMs.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "world/characters/Tqo_Man.h"

void LoadKongFuPictures(Tqo_Man& man) {
  struct TSheetSource {
    const char* archive;
    const char* entry;
  };
  static constexpr TSheetSource kSheets[3] = {
      {"pic\\KongFu3.mrg", "217"}, {"pic\\KongFu3.mrg", "218"}, {"pic\\KongFu.mrg", "117"}};
  for (size_t i = 0; i < 3; ++i) {
    Tqo_MrgFile archive(kSheets[i].archive);
    std::unique_ptr<Tqo_Mem8bit> picture = Tqo_Mem8bit::FromMrg(archive, kSheets[i].entry);
    man.KongFuSheets[i].Picture = picture ? std::move(picture) : std::make_unique<Tqo_Mem8bit>();
  }
  man.KongFuSheets[2].Clock = GameClockMs();
}

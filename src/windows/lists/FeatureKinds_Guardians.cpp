// The guardian-god kinds: the offering (32), the flowers (33), depositing, calling back and sending away a guardian (34, 35, 36).
#include <cstdint>
#include <string>

#include "core/TextUtils.h"
#include "session/GuardianGods.h"
#include "session/TGameSession.h"
#include "windows/lists/CrystalAndShrineChoices.h"
#include "windows/lists/FeatureListKinds.h"
#include "windows/dialogs/TDru_Form.h"
#include "world/items/ItemTable.h"

namespace feature_list_kinds {

namespace feature_kinds_guardians {

constexpr uint16_t kIncense = 44093, kOffering = 44091;
constexpr size_t kNameColumn = 20;
constexpr int32_t kDepositKind = 34, kCallBackKind = 35;

// The dialog of a guardian kind: preset 3, indent 30, the large title font.
TDru_Form* BeginGuardianKind(const char* title) {
  TDru_Form* d = Begin(TPreset::Small, 30);
  if (!d) return nullptr;
  d->LargeTitle = true;
  d->Title = title;
  return d;
}

}  // namespace feature_kinds_guardians

void FillOfferings(int32_t, const std::string&) {
  using namespace feature_kinds_guardians;
  TDru_Form* d = BeginGuardianKind("供奉何物？");
  if (!d) return;
  d->OnLineClick = OfferingChoice;
  for (uint16_t item : {kIncense, kOffering}) AddLine(*d, PadRight(ItemNameOf(item), kNameColumn), item);
  Show(*d, 1);
}

void FillFlowers(int32_t, const std::string&) {
  using namespace feature_kinds_guardians;
  const TGameSession::TGuardianEntry* guardian = SelectedGuardian();
  if (!guardian) return;
  TDru_Form* d = BeginGuardianKind("确定供花？");
  if (!d) return;
  d->OnLineClick = FlowerOfferingChoice;
  // The flower value is the count of offerings made to the god.
  AddLine(*d, PadRight("供花值:" + std::to_string(guardian->Flowers) + "/" + std::to_string(kGuardianFlowerTimes),
                       kNameColumn));
  Show(*d, 1);
}

// 34 lists the guardians at home to deposit them, 35 the deposited ones to
// call them back, 36 the ones at home to send them away.
void FillDeities(int32_t kind, const std::string&) {
  using namespace feature_kinds_guardians;
  if (!Session) return;
  const bool deposited = kind == kCallBackKind;
  TDru_Form* d = BeginGuardianKind(kind == kDepositKind    ? "确定要寄祀守护神？"
                                   : kind == kCallBackKind ? "确定要请回守护神？"
                                                           : "确定要送走守护神？");
  if (!d) return;
  d->OnLineClick = kind == kDepositKind    ? EnshrineDeityChoice
                   : kind == kCallBackKind ? RecallDeityChoice
                                           : DismissDeityChoice;
  for (int32_t slot = 1; slot <= 2; ++slot) {
    const TGameSession::TGuardianEntry& guardian = Session->Guardians[static_cast<size_t>(slot)];
    const bool listed = deposited ? guardian.OfferingTime > 0 : guardian.OfferingTime == 0;
    if (guardian.Kind == 0 || !listed) continue;
    const std::string name = GuardianName(guardian.Kind);
    AddLine(*d, PadRight(name, kNameColumn), slot, 0, 0, name);
  }
  Show(*d, 1);
}

}  // namespace feature_list_kinds

#include "windows/FeatureListWindow.h"

#include "core/Lifetime.h"
#include "windows/ServerMoveList.h"
#include "world/FeatureListHooks.h"

TFeatureListFill FeatureListFill;

void FillFeatureListWindow(int32_t mode, int32_t kind, const std::string& text) {
  FeatureListFill.Mode = mode;
  FeatureListFill.Kind = kind;
  FeatureListFill.Text = text;
  ++FeatureListFill.Fills;
  if (kind == 18) ShowServerMoveList();
}

void InstallFeatureListHooks() {
  FreeGlobal(&FeatureListHooks);
  FeatureListHooks.Fill.Set(FillFeatureListWindow);
  StageLifetime().Record("FeatureListHooks", &FeatureListHooks,
                         [](void* hooks) { static_cast<TFeatureListHooks*>(hooks)->Clear(); });
}

#include "scene/Tqo_SceneCtrl.h"

#include "scene/TZil_Effect.h"

Tqo_SceneCtrl* SceneCtrl = nullptr;

Tqo_SceneCtrl::Tqo_SceneCtrl() = default;
Tqo_SceneCtrl::~Tqo_SceneCtrl() = default;

TZil_Effect* Tqo_SceneCtrl::AddEffect(void* source) {
  EffectSources.push_back(source);
  Effects.push_back(std::make_unique<TZil_Effect>());
  EffectCount = static_cast<int32_t>(Effects.size());
  return Effects.back().get();
}

void Tqo_SceneCtrl::PopEffect() {
  EffectRunning = 0;
  if (EffectCount == 0) return;
  Effects.erase(Effects.begin());
  EffectSources.erase(EffectSources.begin());
  EffectCount = static_cast<int32_t>(Effects.size());
}

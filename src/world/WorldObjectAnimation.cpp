// Placeholder bodies so the table builds before the animation is written;
// replaced whole by the drawing work.
#include "world/TDru_ItemNpcManager.h"

void TDru_ItemNpcManager::AnimateAll() {}
void TDru_ItemNpcManager::AddToDrawList(Tqo_MapCtrl&, int32_t, int32_t) {}
void TDru_ItemNpcManager::ChooseLightPattern() {}
void TDru_ItemNpcManager::StepLightChase() {}

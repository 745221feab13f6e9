#pragma once
// The in-game scene controller: scene mode and the queue of scene effects.
#include <cstdint>
#include <memory>
#include <vector>

struct TZil_Effect;

class Tqo_SceneCtrl {
 public:
  Tqo_SceneCtrl();
  ~Tqo_SceneCtrl();
  Tqo_SceneCtrl(const Tqo_SceneCtrl&) = delete;
  Tqo_SceneCtrl& operator=(const Tqo_SceneCtrl&) = delete;

  // Appends an empty effect caused by `source` (may be nil) and returns it.
  TZil_Effect* AddEffect(void* source);
  // Ends the running effect: clears the running flag and removes the front
  // effect. Safe on an empty queue.
  void PopEffect();

  uint8_t SceneMode = 0;              // 2 = battle
  bool HeadquartersCheckOff = false;  // skips the headquarters membership test

  // The effect queue, front first; both lists have EffectCount entries.
  std::vector<void*> EffectSources;
  std::vector<std::unique_ptr<TZil_Effect>> Effects;
  int32_t EffectCount = 0;
  uint8_t EffectRunning = 0;
};

extern Tqo_SceneCtrl* SceneCtrl;

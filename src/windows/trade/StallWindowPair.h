#pragma once
// The two global instances of one stall window class, one per stall
// edition, as its unit reaches them: the instance of an edition, its
// creation (registered with the window manager, hidden) and its release
// after the running handler. Included by the stall windows' sources only.
#include "core/Lifetime.h"
#include "ui/StageWindows.h"
#include "world/trade/PortableStall.h"

template <typename TBase, typename TFirst, typename TSecond>
class TStallWindowPair {
 public:
  TStallWindowPair(TFirst*& first, const char* firstName, TSecond*& second, const char* secondName)
      : first_(first), second_(second), firstName_(firstName), secondName_(secondName) {}

  // The edition's instance, nullptr while closed.
  TBase* Instance(TStallEdition edition) const {
    if (edition == TStallEdition::First) return first_;
    return second_;
  }
  // The edition's instance, created when none exists.
  TBase* Open(TStallEdition edition) const {
    if (edition == TStallEdition::First) {
      if (!first_) CreateGlobalWindow(first_, firstName_, false);
      return first_;
    }
    if (!second_) CreateGlobalWindow(second_, secondName_, false);
    return second_;
  }
  // The edition's instance out of the window manager now, freed after the
  // running handler, its global cleared.
  void Free(TStallEdition edition) const {
    if (TBase* window = Instance(edition)) WithdrawWindow(window);
    if (edition == TStallEdition::First) FreeGlobalLater(first_);
    else FreeGlobalLater(second_);
  }

 private:
  TFirst*& first_;
  TSecond*& second_;
  const char* firstName_;
  const char* secondName_;
};

#pragma once
// The windows and handler objects an NPC's services open that are not
// built yet (the stores, the event windows and the rest; the built ones
// have units of their own, included here for the services' hooks). Each
// is one global, made when a service first needs it (CreateGlobalWindow
// for the windows, the stage lifetime for the handler objects). Today each
// keeps what it was asked to show: the calls it received in order, as
// "Name value value ..." texts, and is made visible where a service shows
// it; none draws anything of its own or takes input.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"
#include "windows/contests/TEminentFight_SelectNpc.h"
#include "windows/contests/Trov_FamousSelNpc.h"
#include "windows/contests/Trov_Famous_BuyItem.h"
#include "windows/contests/Trov_Pop_5.h"
#include "windows/rewards/TDru_Laba.h"  // the services' slot machine

// A window of a service that keeps what it was asked.
class TServiceWindow : public Tqo_Form {
 public:
  // Records the call ("Name v1 v2 ...") and makes the window visible.
  void ShowWith(const std::string& call, const std::vector<int32_t>& values = {});
  // Records the call only.
  void Record(const std::string& call, const std::vector<int32_t>& values = {});
  // The last call recorded; empty when none.
  std::string LastCall() const { return Calls.empty() ? std::string() : Calls.back(); }
  std::vector<std::string> Calls;
};

// Least version: keeps its kind and is shown; no war-mode goods
class TRov_DotaStore : public TServiceWindow {
 public:
  explicit TRov_DotaStore(int32_t kind) : Kind(kind) {}
  const int32_t Kind;
};


// Sets ServiceWindowHooks (the NPC services' steps) to these windows, the
// skill-removal and offline-study windows, the delete-role form and the
// handler objects, cleared when the stage ends
// (ServiceWindows_Hooks.cpp).
void InstallServiceWindowHooks();


extern TRov_DotaStore* Rov_DotaStore;

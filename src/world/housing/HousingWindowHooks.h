#pragma once
// The housing window family as the housing controller and the land-and-house
// messages reach it: the confirmation dialog, the choice menu, the input
// dialog, the offer window and the house attribute window. The views set the
// hooks when the game stage's windows are made and clear them when the stage
// ends; each step makes its window (and registers it) when there is none.
// The controller's dialog selectors (ConfirmPurpose, MenuKind, InputPurpose,
// OfferKind) are written before the step is called.
#include <cstdint>
#include <utility>
#include <vector>

#include "core/Hook.h"

struct THousingWindowHooks {
  // The confirmation dialog, shown modally, for the controller's
  // ConfirmPurpose.
  THook<void()> ShowConfirmation{"HousingWindowHooks.ShowConfirmation"};
  // The choice menu, shown modally, for the controller's MenuKind.
  THook<void()> ShowChoiceMenu{"HousingWindowHooks.ShowChoiceMenu"};
  // The choice menu is freed when it exists (the tax menu with no house).
  THook<void()> FreeChoiceMenu{"HousingWindowHooks.FreeChoiceMenu"};
  // The input dialog for the controller's InputPurpose.
  THook<void()> ShowInputDialog{"HousingWindowHooks.ShowInputDialog"};
  // The offer window for the controller's OfferKind: the house map (rent)
  // or street (sale), the offerer's id, the plot number (sale) and the
  // price; the window shows it modally.
  THook<void(uint16_t mapOrStreet, int32_t offerer, uint8_t plot, int32_t price)> ShowOffer{
      "HousingWindowHooks.ShowOffer"};
  // The house attribute window is closed when it is open (a street map).
  THook<void()> CloseAttributeWindow{"HousingWindowHooks.CloseAttributeWindow"};
  // The home decoration window: made (visible, registered) when there is
  // none at the start of editing; its category list refilled from the
  // home view's stock counts.
  THook<void()> StartDecoration{"HousingWindowHooks.StartDecoration"};
  THook<void()> DecorationListChanged{"HousingWindowHooks.DecorationListChanged"};
  // The storage window: made with the (first kind, count) pairs when there
  // is none (an open one keeps its rows), then its list refilled.
  THook<void(const std::vector<std::pair<uint16_t, uint16_t>>& rows)> ShowStorage{
      "HousingWindowHooks.ShowStorage"};

  void Clear();
};
extern THousingWindowHooks HousingWindowHooks;

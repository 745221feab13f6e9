#include "world/housing/HousingWindowHooks.h"

THousingWindowHooks HousingWindowHooks;

void THousingWindowHooks::Clear() {
  ShowConfirmation.Clear();
  ShowChoiceMenu.Clear();
  FreeChoiceMenu.Clear();
  ShowInputDialog.Clear();
  ShowOffer.Clear();
  CloseAttributeWindow.Clear();
  StartDecoration.Clear();
  DecorationListChanged.Clear();
  ShowStorage.Clear();
}

#include "world/StandardDialogHooks.h"

TStandardDialogHooks StandardDialogHooks;

void TStandardDialogHooks::Clear() {
  AskNumber.Clear();
  AskText.Clear();
  AskItemRename.Clear();
  AskYesNo.Clear();
  ShowMessage.Clear();
  AskPlace.Clear();
  ShowList.Clear();
  ShowWeaponChoice.Clear();
  ReturnToStorageList.Clear();
  PressCountdownButton.Clear();
}

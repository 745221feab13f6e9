#include "world/StandardDialogHooks.h"

TStandardDialogHooks StandardDialogHooks;

TListMenu ListMenuOf(int32_t left, int32_t top, int32_t width, int32_t height, const char* picture,
                     const std::string& title, int32_t colourValue, int32_t offsetValue, uint16_t lineColour,
                     uint8_t lineLeft, TListChoice choice) {
  TListMenu menu;
  menu.Left = left;
  menu.Top = top;
  menu.Width = width;
  menu.Height = height;
  menu.Picture = picture;
  menu.Title = title;
  menu.ColourValue = colourValue;
  menu.OffsetValue = offsetValue;
  menu.LineColour = lineColour;
  menu.LineLeft = lineLeft;
  menu.Choice = choice;
  return menu;
}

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

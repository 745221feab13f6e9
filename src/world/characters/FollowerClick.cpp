// The map clicks on the coaches and boats of the lines (any button: the
// cart decides by the own character's team whether it acts) and on the
// followers of map characters: a left click on a
// cart makes it talk, a double click on the own bodyguard opens the
// mercenary window; a left click on the own child opens its functions
// menu; a left click on a pet makes it speak; a left click on a horse asks
// to mount it (only the own horse answers), the right button opens the own
// horse's name window.
#include "world/characters/FollowerClick.h"

#include "platform/Input.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/travel/TDru_Cart.h"
#include "world/children/TDru_ChildMan.h"
#include "world/map/TMapClick.h"
#include "world/characters/Tqo_Car.h"
#include "world/characters/Tqo_Horse.h"
#include "world/pets/Tux_Pet.h"

bool FollowerClick(Tqo_HoverObject* hovered, uint8_t button, uint8_t shift) {
  // A coach or boat takes any press (OnCartClick decides whether it acts).
  if (auto* coach = dynamic_cast<TDru_Cart*>(hovered)) {
    OnCartClick(*coach);
    return true;
  }
  if (auto* car = dynamic_cast<Tqo_Car*>(hovered)) {
    if (button != platform::mbLeft) return false;
    if (shift & platform::ssDouble) car->OpenMercenaryMenu();
    else car->Click();
    return true;
  }
  if (auto* child = dynamic_cast<TDru_ChildMan*>(hovered)) {
    if (button != platform::mbLeft) return false;
    child->Click();
    return true;
  }
  if (auto* pet = dynamic_cast<Tux_Pet*>(hovered)) {
    if (button != platform::mbLeft) return false;
    pet->Talk();
    return true;
  }
  if (auto* horse = dynamic_cast<Tqo_Horse*>(hovered)) {
    if (button == platform::mbLeft) horse->TryMount();
    else if (button == platform::mbRight) horse->OpenNameWindow();
    else return false;
    return true;
  }
  return false;
}

void InstallFollowerClick(TMapClick& click) {
  auto previous = click.ObjectClick;
  click.ObjectClick = [previous](uint8_t button, uint8_t shift, TPoint point) {
    if (MenuHandler && FollowerClick(MenuHandler->HoverObject, button, shift)) return true;
    return previous && previous(button, shift, point);
  };
}

#pragma once
// The battle widget owner: the widgets of the battle screen. Created with
// the drawing surface and freed with it; drawn once per frame.
class TVH_Menu {
 public:
  // Draws the battle widgets; nothing outside a battle.
  void Draw();
};

extern TVH_Menu* VH_Menu;

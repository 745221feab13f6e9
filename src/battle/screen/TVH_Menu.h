#pragma once
// The owner of the battle screen's widgets, created with the drawing surface
// and freed with it. It owns no widgets.
// Least version: no battle widgets; Draw does nothing
class TVH_Menu {
 public:
  // Called once per frame; draws nothing yet.
  void Draw();
};

extern TVH_Menu* VH_Menu;

#pragma once
// The owner of the battle widget kit's panels, created with the drawing
// surface and freed with it: the talk panel of an NPC (TTalk). The input
// router (TVH_Handle) hands it the mouse and keys, and the main tick draws
// it once a frame after the game windows and the battle panels.
#include <cstdint>
#include <memory>

class TTalk;

class TVH_Menu {
 public:
  TVH_Menu();
  ~TVH_Menu();
  TVH_Menu(const TVH_Menu&) = delete;
  TVH_Menu& operator=(const TVH_Menu&) = delete;

  // The router's events; the mouse position is the one it stored.
  void MouseDown();
  void MouseUp();
  void MouseMove();
  void KeyDown();
  // Draws the open panel onto the back buffer.
  void Draw();

  TTalk& Talk() { return *talk_; }

  uint8_t capturing = 0;  // 1 while a panel of the kit is open

 private:
  std::unique_ptr<TTalk> talk_;
};

extern TVH_Menu* VH_Menu;

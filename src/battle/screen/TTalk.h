#pragma once
// The battle talk panel of an NPC: a background, the NPC's portrait (or
// figure) and name, a text and a list of four choices. Only NPC 46004 on
// scene map 2000 opens it. While it is open the window manager's
// battle-widget flag keeps presses away from the windows and the map;
// choosing a row sends nothing and only closes the panel, on the first draw
// more than 150 ms after the click.
#include <cstdint>
#include <memory>
#include <string>

#include "media/TRect.h"
#include "platform/Surface16.h"

class TVH_ListBox;
class TVH_Menu;

class TTalk {
 public:
  static constexpr uint16_t kTalkNpc = 46004;
  static constexpr int32_t kTalkMap = 2000;
  static constexpr uint32_t kCloseDelayMs = 150;

  explicit TTalk(TVH_Menu& owner);
  ~TTalk();
  TTalk(const TTalk&) = delete;
  TTalk& operator=(const TTalk&) = delete;

  // Opens the panel for the NPC when the scene map is 2000 and the NPC is
  // 46004; otherwise nothing.
  void Open(int32_t id);
  // A press at the router's stored position: a row of the list clicked
  // inside the panel starts the closing.
  void MouseDown();
  // The list's hover, from the router's stored position.
  void MouseMove();
  // The open panel; closes it when the closing has run more than 150 ms.
  void Draw(const platform::Surface16& target);
  // The router's stored position strictly inside the panel.
  bool HitTest() const;

  uint8_t visible = 0;
  uint16_t npcId = 0;
  int32_t pictureId = -1;  // the UI picture "tlk002"
  TRect sourceRect{0, 0, 593, 377};
  int32_t x = 100, y = 100, width = 593, height = 377;
  std::string text;
  std::unique_ptr<TVH_ListBox> list;
  uint8_t closing = 0;
  uint32_t closingStart = 0;  // game clock of the click

 private:
  void DrawNpc(const platform::Surface16& target) const;
  void Close();
  TVH_Menu& owner_;
};

// Sets the battle screen hooks (battle/model/BattleScreenHooks.h) until the
// stage ends: the talk panel's opening, the sign pictures and the battle's
// frame.
void InstallBattleScreenHooks();

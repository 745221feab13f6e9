#pragma once
// The window manager: the top-level windows, and the game master's records
// that the key handling keeps between commands.
#include <cstdint>
#include <string>
#include <vector>

class Tqo_Form;

// The last game-master command [73], kept for Alt+Z to send again.
struct TGmCommandRecord {
  uint32_t PlayerId = 0;
  uint8_t Command = 0;
  int32_t Number = 0;
  uint8_t Count = 0;
  std::string Text;
};

class Tqo_MenuHandler {
 public:
  // Appends a top-level window (not owned).
  void AddWindow(Tqo_Form* window);
  // Removes a window from the manager.
  void RemoveWindow(Tqo_Form* window);
  bool HasWindow(const Tqo_Form* window) const;

  std::vector<Tqo_Form*> Windows;  // back to front
  TGmCommandRecord LastGmCommand;
  // The headquarters scene request of the game master's "#" prompt.
  int32_t HqSceneNumber = 0;
  int32_t HqSceneSeconds = 0;
};

extern Tqo_MenuHandler* MenuHandler;

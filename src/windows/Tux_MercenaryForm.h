#pragma once
// The mercenary window, made on first use (CreateGlobalWindow) as an object
// of the current stage: it holds the list of mercenaries it shows (kind,
// name, level, experience, hit points, state) and the mode it was shown in,
// outside a battle as the window, during a battle as its list window.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"
#include "world/MercenaryOffer.h"
#include "world/MercenaryWindowHooks.h"

// Least version: keeps its list and mode and is shown; it draws nothing of the list and takes no input
class Tux_MercenaryForm : public Tqo_Form {
 public:
  // The window, created and registered when there is none.
  static Tux_MercenaryForm& Open();
  void SetEntries(std::vector<TMercenaryEntry> entries);
  // Shows the window in `mode` (0 the list of the current mercenary).
  void ShowMode(int32_t mode);
  // Shows the battle's list window in `mode`.
  void ShowList(int32_t mode);

  std::vector<TMercenaryEntry> Entries;
  // The hiring offers shown in mode 1.
  std::vector<TMercenaryOffer> Offers;
  int32_t Mode = -1;
  bool ListShown = false;
};

extern Tux_MercenaryForm* Tux_MercenaryFormWindow;

// Sets MercenaryWindowHooks to this window, cleared when the stage ends.
void InstallMercenaryWindowHooks();

#pragma once
// The ship windows of the harbours: the shipyard, the ship choice (its
// mode tells what the choice is for) and the supply window. Each is one
// global window, made by the ship messages.
#include <cstdint>
#include <string>
#include <vector>

#include "windows/services/ServiceWindows.h"

// Least version: keeps the messages handed to it and shows; no shipyard is drawn or used
class TDru_BuildShip : public TServiceWindow {
 public:
  void HandleMessage(const std::string& payload) {
    Messages.push_back(payload);
    ShowWith("HandleMessage");
  }
  std::vector<std::string> Messages;
};

// Least version: keeps its mode and list and shows; no ships are listed or chosen
class TDru_SelReBuildShip : public TServiceWindow {
 public:
  void Open(int32_t mode, const std::string& list) {
    Mode = mode;
    List = list;
    ShowWith("Open", {mode});
  }
  int32_t Mode = 0;
  std::string List;
};

// Least version: keeps its mode and fill text, shows, and follows the amount row being edited; no supplies are listed or bought, and CheckRow only records the rows it was asked to check (no clamping)
class TDru_SeaSupply : public TServiceWindow {
 public:
  explicit TDru_SeaSupply(int32_t mode) : Mode(mode) {}
  void Fill(const std::string& text) {
    FillText = text;
    ShowWith("Fill", {Mode});
  }
  // A press on the amount editor of `row`: the row edited before is
  // checked first when it is another one; the same row changes nothing.
  void EditorPressed(int32_t row);
  void CheckRow(int32_t row) { CheckedRows.push_back(row); }
  const int32_t Mode;
  std::string FillText;
  int32_t CurrentRow = -1;
  std::vector<int32_t> CheckedRows;
};

extern TDru_BuildShip* Dru_BuildShip;
extern TDru_SelReBuildShip* Dru_SelReBuildShip;
extern TDru_SeaSupply* Dru_SeaSupply;

// Sets the amount editors' hook to the supply window for the stage.
void InstallSeaSupplyHooks();

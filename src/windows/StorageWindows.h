#pragma once
// The goods window of a page kind (1 the headquarters goods, 3 the medicine
// box, 4 the sect goods) and the porter's storage window.
// Each is one global, made and registered on first use.
#include <cstdint>
#include <string>

#include "windows/ServiceWindows.h"

// Least version: keeps its page kind (1 the headquarters goods, 3 the medicine box, 4 the sect goods) and the last goods data the server sent; Open records the kind and shows; no goods are listed, drawn, chosen or moved
class TDru_ItemForm : public TServiceWindow {
 public:
  explicit TDru_ItemForm(int32_t kind = 1) : Kind(kind) {}
  void Open() { ShowWith("Open", {Kind}); }
  void Open(const std::string& data);
  void Update(const std::string& data);
  int32_t Kind = 1;
  std::string Data;
};

// Least version: Show records the mode and shows focused and modal; no items are chosen or stored
class Tmek_SaveStuffForm : public TServiceWindow {
 public:
  void Show(int32_t mode);
};

extern TDru_ItemForm* Dru_ItemForm;
extern Tmek_SaveStuffForm* SaveStuffForm;

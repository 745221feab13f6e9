#pragma once
// The windows the item storage lists open: the goods window of a page kind
// (3 the medicine box, 4 the sect goods) and the porter's storage window.
// Each is one global, made and registered on first use.
#include <cstdint>

#include "windows/ServiceWindows.h"

// Least version: Open records the page kind and shows; no goods are listed, drawn or moved
class TDru_ItemForm : public TServiceWindow {
 public:
  explicit TDru_ItemForm(int32_t kind) : Kind(kind) {}
  void Open() { ShowWith("Open", {Kind}); }
  const int32_t Kind;
};

// Least version: Show records the mode and shows focused and modal; no items are chosen or stored
class Tmek_SaveStuffForm : public TServiceWindow {
 public:
  void Show(int32_t mode);
};

extern TDru_ItemForm* Dru_ItemForm;
extern Tmek_SaveStuffForm* SaveStuffForm;

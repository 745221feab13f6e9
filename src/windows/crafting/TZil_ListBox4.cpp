#include "windows/crafting/TZil_ListBox4.h"

TZil_ListBox4::TZil_ListBox4(Tqo_GrBasic* parent) : Tqo_ListBox(parent) {
  RowHeight = 18;
  TextColor = 0xFFFF;
}

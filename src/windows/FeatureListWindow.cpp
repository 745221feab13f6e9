#include "windows/FeatureListWindow.h"

#include "windows/ServerMoveList.h"

TFeatureListFill FeatureListFill;

void FillFeatureListWindow(int32_t mode, int32_t kind, const std::string& text) {
  FeatureListFill.Mode = mode;
  FeatureListFill.Kind = kind;
  FeatureListFill.Text = text;
  ++FeatureListFill.Fills;
  if (kind == 18) ShowServerMoveList();
}

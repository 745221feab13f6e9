#pragma once
// A row of tabs above the pages of a window. Each tab has a caption and may
// be hidden; the shown tabs lie side by side from the left, each as wide as
// its caption plus 16 pixels and as high as the row. A left press on a shown
// tab makes it the active one and fires OnChange with its index (also when
// it already was active). A hidden tab is never drawn and never chosen by a
// press; SetActive refuses it.
#include <functional>
#include <string>
#include <vector>

#include "ui/Tqo_GrBasic.h"

class TN_TabRow : public Tqo_GrBasic {
 public:
  static constexpr int32_t kTabPadding = 16;

  explicit TN_TabRow(Tqo_GrBasic* parent = nullptr);

  // Appends a tab; its index is the count before.
  int32_t AddTab(const std::string& caption);
  void SetTabShown(int32_t index, bool shown);
  bool TabShown(int32_t index) const;
  // False (nothing changed) for an index out of range or a hidden tab.
  bool SetActive(int32_t index);
  // The tab at the screen point, -1 when none.
  int32_t TabAt(int32_t x, int32_t y) const;

  void Draw(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  struct TTab {
    std::string Caption;
    bool Shown = true;
  };
  std::vector<TTab> Tabs;
  int32_t Active = -1;
  std::function<void(int32_t index)> OnChange;
};

#pragma once
// The martial-arts skill window: the stage controller creates it with the game
// windows, shown or hidden as they are, but it is an empty window that draws
// nothing and takes no input.
#include "ui/Tqo_Form.h"

#include <cstdint>

// Least version: an empty window; no content, drawing or input; RefreshSkills only counts
class Tqo_WugonForm : public Tqo_Form {
 public:
  // While the window exists, a change of all the role's arts (the scaling
  // of every level) takes the list again.
  Tqo_WugonForm();
  ~Tqo_WugonForm() override;
  Tqo_WugonForm(const Tqo_WugonForm&) = delete;
  Tqo_WugonForm& operator=(const Tqo_WugonForm&) = delete;

  // The active skills changed: the list is taken again.
  void RefreshSkills() { ++SkillRefreshes; }
  int32_t SkillRefreshes = 0;
};

extern Tqo_WugonForm* WugonForm;

#pragma once
// The bottom control bar.
#include <cstdint>
#include <memory>

class Tqo_Editor;

class Tqo_ControlForm {
 public:
  Tqo_ControlForm();
  ~Tqo_ControlForm();
  Tqo_ControlForm(const Tqo_ControlForm&) = delete;
  Tqo_ControlForm& operator=(const Tqo_ControlForm&) = delete;

  // The chat editor: every chat request carries its item links.
  std::unique_ptr<Tqo_Editor> ChatEditor;
  // The lotto issue last asked for.
  uint16_t LottoIssue = 0;
};

extern Tqo_ControlForm* ControlForm;

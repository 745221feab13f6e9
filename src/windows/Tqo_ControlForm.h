#pragma once
// The bottom control bar.
#include <cstdint>
#include <memory>

#include "ui/Tqo_Form.h"

class Tqo_Editor;

class Tqo_ControlForm : public Tqo_Form {
 public:
  Tqo_ControlForm();
  ~Tqo_ControlForm();
  Tqo_ControlForm(const Tqo_ControlForm&) = delete;
  Tqo_ControlForm& operator=(const Tqo_ControlForm&) = delete;

  // Selects a chat channel by index (0..8) and shows its caption.
  void SelectChannel(int32_t channel) { SelectedChannel = channel; }

  // The chat editor: every chat request carries its item links.
  std::unique_ptr<Tqo_Editor> ChatEditor;
  // The lotto issue last asked for.
  uint16_t LottoIssue = 0;
  int32_t SelectedChannel = 0;
};

extern Tqo_ControlForm* ControlForm;

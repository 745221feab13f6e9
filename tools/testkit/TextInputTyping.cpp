#include "testkit/TextInputTyping.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/Input.h"
#include "ui/DoubleByteText.h"
#include "ui/Tqo_GrBasic.h"
#include "ui/Tqo_MenuHandler.h"

namespace testkit {

namespace {

// Whether the control and every window holding it are visible.
bool Shown(const Tqo_GrBasic* control) {
  for (; control; control = control->Parent)
    if (!control->Visible) return false;
  return true;
}

void Key(uint16_t key, uint8_t shift = 0) { MenuHandler->KeyDown(key, shift); }

}  // namespace

TTyping TypeIntoEditor(std::initializer_list<Tqo_Editor*> editors, const std::string& text, TControlClick click) {
  Tqo_Editor* target = nullptr;
  for (Tqo_Editor* editor : editors)
    if (editor && Shown(editor) && MenuHandler->FocusWidget == editor) target = editor;
  if (!target) {
    for (Tqo_Editor* editor : editors)
      if (editor && Shown(editor)) {
        target = editor;
        break;
      }
    if (!target) return TTyping::NoEditorShown;
    click(*target);
  }
  if (MenuHandler->FocusWidget != target) return TTyping::EditorNotFocused;
  Key(platform::VK_HOME);
  Key(platform::VK_END, platform::ssShift);
  Key(platform::VK_DELETE);
  for (size_t i = 0; i < text.size();) {
    const size_t n = std::max<size_t>(TextCharLength(text, i), 1);
    MenuHandler->KeyPress(text.substr(i, n));
    i += n;
  }
  return TTyping::Typed;
}

}  // namespace testkit

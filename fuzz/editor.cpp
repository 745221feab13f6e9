// A focused one-line editor under arbitrary sequences of typed characters
// (any one or two bytes, on a simplified or a traditional system), keys
// with and without Shift, mouse presses and drags, inserted texts and item
// links, and new texts. After every step the text must be whole
// double-byte text: no lead byte left without its trail, every item link
// complete and recorded (at most five), caret, selection anchor and first
// shown character on character boundaries, and never more bytes than the
// limit allows.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Input.h"
#include "text/SystemLocale.h"
#include "ui/DoubleByteText.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Form.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/StandardDialogs.h"

namespace {

bool OnBoundary(const std::string& text, size_t pos) { return pos <= text.size() && CharStartAt(text, pos) == pos; }

void Check(const Tqo_Editor& e, int32_t limit) {
  const std::string& t = e.Text;
  std::vector<std::string> links;
  for (size_t i = 0; i < t.size();) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    const size_t n = TextCharLength(t, i);
    if (c == 0) {
      if (n != kItemLinkBytes) __builtin_trap();
      links.push_back(t.substr(i + 1, kItemLinkDataBytes));
    } else if (IsLeadByte(c) && n != 2) {
      __builtin_trap();
    }
    i += n;
  }
  std::vector<std::string> recorded = e.ItemLinks;
  std::sort(links.begin(), links.end());
  std::sort(recorded.begin(), recorded.end());
  if (links != recorded || links.size() > Tqo_Editor::kMaxItemLinks) __builtin_trap();
  if (limit > 0 && t.size() > static_cast<size_t>(limit)) __builtin_trap();
  if (!OnBoundary(t, e.CaretPos) || !OnBoundary(t, e.SelAnchor) || !OnBoundary(t, e.FirstVisible)) __builtin_trap();
  if (EditorItemLinks(e).size() != 1 + kItemLinkDataBytes * links.size()) __builtin_trap();
}

// Whole characters and links, as a caller would give them.
std::string WholeText(FuzzedDataProvider& in, size_t chars) {
  std::string out;
  for (size_t i = 0; i < chars; ++i) {
    switch (in.ConsumeIntegralInRange<int>(0, 2)) {
      case 0: out += static_cast<char>(in.ConsumeIntegralInRange<int>(0x20, 0x7E)); break;
      case 1:
        out += static_cast<char>(in.ConsumeIntegralInRange<int>(0x81, 0xFE));
        out += static_cast<char>(in.ConsumeIntegralInRange<int>(0x40, 0xFE));
        break;
      default:
        out += '\0';
        out += in.ConsumeBytesAsString(kItemLinkDataBytes);
        break;
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Tqo_PlainPic frame(800, 600);
  FuzzedDataProvider in(data, size);
  CreateStandardDialogs();
  auto* window = new Tqo_Form();
  window->SetBounds(100, 100, 300, 100);
  MenuHandler->AddWindow(window);
  Tqo_Editor* editor = in.ConsumeBool() ? new Tqo_PasswdEditor(window) : new Tqo_Editor(window);
  editor->SetBounds(0, 0, in.ConsumeIntegralInRange<int32_t>(0, 200), 20);
  const int32_t limit = in.ConsumeIntegralInRange<int32_t>(-1, 40);
  editor->SetMaxLength(limit);
  editor->SetInputFilter(in.ConsumeIntegralInRange<uint8_t>(0, 1));
  editor->MinValue = in.ConsumeIntegralInRange<int32_t>(0, 1000);
  editor->MaxValue = in.ConsumeIntegralInRange<int32_t>(0, 100000);
  editor->SetAlignment(in.ConsumeBool() ? 2 : 0);
  editor->SetFontSize(in.ConsumeIntegralInRange<uint8_t>(0, 2));
  MenuHandler->SetFocus(editor);
  static const uint16_t kKeys[] = {platform::VK_BACK,  platform::VK_DELETE, platform::VK_LEFT, platform::VK_RIGHT,
                                   platform::VK_HOME,  platform::VK_END,    platform::VK_RETURN, platform::VK_TAB,
                                   platform::VK_PRIOR, platform::VK_NEXT,   platform::VK_UP,   platform::VK_DOWN};
  while (in.remaining_bytes() > 0) {
    switch (in.ConsumeIntegralInRange<int>(0, 7)) {
      case 0:
      case 1: MenuHandler->KeyPress(in.ConsumeBytesAsString(in.ConsumeIntegralInRange<size_t>(1, 2))); break;
      case 2: {
        uint16_t key = in.ConsumeBool() ? kKeys[in.ConsumeIntegralInRange<size_t>(0, std::size(kKeys) - 1)]
                                        : in.ConsumeIntegral<uint16_t>();
        MenuHandler->KeyDown(key, in.ConsumeBool() ? platform::ssShift : 0);
        break;
      }
      case 3: {
        const int32_t x = in.ConsumeIntegralInRange<int32_t>(90, 420);
        MenuHandler->MouseMove(0, x, 105);
        MenuHandler->DispatchHoverChange();
        MenuHandler->BeginHoverPass();
        MenuHandler->PaintWindowsOn(frame.View());
        if (in.ConsumeBool()) MenuHandler->MouseDown(0, 0, x, 105);
        else MenuHandler->MouseUp(0, 0, x, 105);
        break;
      }
      case 4: InsertTextAtCaret(editor, WholeText(in, in.ConsumeIntegralInRange<size_t>(0, 3))); break;
      case 5: {
        std::string text = WholeText(in, in.ConsumeIntegralInRange<size_t>(0, 12));
        // The limit binds what the player types; callers set texts within it.
        if (limit > 0) text = CutText(text, static_cast<size_t>(limit));
        editor->SetText(text);
        break;
      }
      case 6: SetSimplifiedLocale(in.ConsumeBool()); break;
      case 7:
        if (in.ConsumeBool()) editor->Clear();
        else {  // the whole text selected, as Home then Shift+End select it
          uint16_t home = platform::VK_HOME, end = platform::VK_END;
          MenuHandler->KeyDown(home, 0);
          MenuHandler->KeyDown(end, platform::ssShift);
        }
        break;
    }
    Check(*editor, limit);
  }
  SetSimplifiedLocale(true);
  delete window;
  EndAllLifetimes();
  return 0;
}

#pragma once
// The base widget of the in-game window toolkit. Every window, button,
// label, editor and image derives from it.
//
// Geometry: Left, Top, Width and Height are relative to the parent's client
// origin (GetClientOrigin); a widget without a parent is top-level and its
// Left and Top are screen pixels. The setters turn negative values into 0.
// A child whose bounds are all 0 is neither drawn nor hit-tested.
//
// Ownership: a widget created with a parent (or given one by AddChild)
// belongs to it; destroying a widget destroys its children, the last added
// first, then detaches it from its parent. Destroying any widget makes the
// window manager and the cursor forget it.
//
// Painting: Paint (while visible) draws the widget (Draw), claims the
// hovered slot of the paint pass when the mouse lies inside it, then paints
// its children, the last added first, so the first child lies on top and
// wins the hit test. Widgets with an irregular outline override Paint and
// claim only over their opaque pixels.
//
// Input reaches a widget through the window manager: mouse coordinates are
// screen pixels; keys arrive as Windows virtual-key codes by reference (a
// handler may change or clear them) with the shift bits of platform/Input.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/TPoint.h"
#include "ui/Tqo_HoverObject.h"

struct TPaintContext;
class TNetCommon_Read;
class TNetCommon_Write;

class Tqo_GrBasic;
using TWidgetEvent = std::function<void(Tqo_GrBasic* sender)>;

class Tqo_GrBasic : public Tqo_HoverObject {
 public:
  explicit Tqo_GrBasic(Tqo_GrBasic* parent = nullptr);
  ~Tqo_GrBasic() override;

  Tqo_GrBasic* AsWidget() override { return this; }

  // --- Virtual operations -------------------------------------------------
  // The cursor kind shown while the mouse is over the widget (the field
  // CursorKind in the base).
  virtual int32_t GetCursorKind();
  // Shows or hides the widget and all its descendants; hiding clears the
  // focus when the focused widget lies inside.
  virtual void SetVisible(bool visible);
  virtual void SetCursorKind(int32_t kind);
  // Draws the widget itself (nothing in the base).
  virtual void Draw(const TPaintContext& ctx);
  // Draw, hit test, children (see the top of this file).
  virtual void Paint(const TPaintContext& ctx);
  // Draws the hint box at the widget: filled 0xFFE0, (hint bytes x 8 + 4)
  // by 19 pixels, the text 2 pixels inside in 0x0841, line height 19.
  virtual void ShowHint(const TPaintContext& ctx);
  // The hovered object changed to or from this widget: fire OnMouseEnter /
  // OnMouseLeave.
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void DblClick();
  virtual void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y);
  virtual void MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y);
  virtual void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y);
  virtual void RightMouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y);
  // The mouse moved while this widget is the window manager's drag source.
  virtual void MouseDrag(uint8_t shift, int32_t x, int32_t y);
  // For owners that give a widget idle time; the manager never calls it.
  virtual void Idle();
  virtual void KeyDown(uint16_t& key, uint8_t shift);
  virtual void KeyUp(uint16_t& key, uint8_t shift);
  // A typed character (1 or 2 bytes, GBK or BIG5) while focused.
  virtual void KeyPress(const std::string& character);
  // The widget's saved state (nothing in the base).
  virtual void LoadFromStream(TNetCommon_Read& stream);
  virtual void SaveToStream(TNetCommon_Write& stream);
  // Makes `child` the last child (detaching it from a former parent).
  virtual void AddChild(Tqo_GrBasic* child);
  virtual void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  // Called after the bounds or the caption changed.
  virtual void Changed();
  // Whether the screen point lies inside the widget's rectangle.
  virtual bool Contains(int32_t x, int32_t y);
  // The screen point the children are placed from: the widget's screen
  // position moved down by TitleHeight (windows add their border).
  virtual TPoint GetClientOrigin() const;
  // Whether the widget takes typed text while focused (the window manager
  // then turns the platform's text input on): editors and memos.
  virtual bool TakesText() const { return false; }

  // --- Setters ------------------------------------------------------------
  void SetLeft(int32_t left);
  void SetTop(int32_t top);
  void SetWidth(int32_t width);
  void SetHeight(int32_t height);
  void SetEnabled(bool enabled) { Enabled = enabled; }
  void SetTextColor(uint16_t colour) { TextColor = colour; }
  void SetBackColor(uint16_t colour) { BackColor = colour; }
  void SetHint(const std::string& text) { Hint = text; }
  void SetHasHint(bool on) { HasHint = on; }
  void SetFocused(bool on) { Focused = on; }
  void SetCaption(const std::string& text);

  // --- Tree and geometry --------------------------------------------------
  // Detaches `child` (not freed); nothing when it is not a child.
  void RemoveChild(Tqo_GrBasic* child);
  // The top-level widget above this one (itself when it has no parent).
  Tqo_GrBasic* TopWindow();
  // Whether this widget is `ancestor` or lies inside it.
  bool IsInside(const Tqo_GrBasic* ancestor) const;
  // The widget's top-left corner on the screen.
  TPoint ScreenPos() const;
  // Left, Top, Width and Height all 0: out of drawing and clicks.
  bool ZeroBounds() const { return Left == 0 && Top == 0 && Width == 0 && Height == 0; }
  // Paints the visible children, the last added first.
  void PaintChildren(const TPaintContext& ctx);

  Tqo_GrBasic* Parent = nullptr;
  std::vector<Tqo_GrBasic*> Children;  // in the order they were added

  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  // Least version: no widget has a title bar (TitleHeight) yet; tests set it
  int32_t TitleHeight = 0;  // vertical offset of the client area
  bool Visible = true;
  bool Enabled = true;
  bool Focused = false;
  bool Transparent = false;  // drawn keyed (the background left out)
  int32_t Tag = 0;           // the owner's value (row, tab, choice)
  int32_t PictureId = -1;    // UI picture cache id; -1 none
  std::string Caption;
  int32_t CaptionX = 0;  // caption offset inside the widget
  int32_t CaptionY = 0;
  uint8_t FontSize = 0;  // 0 small, 1 middle, 2 large (FontCellSize)
  uint16_t TextColor = 0xFFFF;
  uint16_t BackColor = 0;
  std::string Hint;
  bool HasHint = false;  // the hint is shown after the mouse rests on it
  int32_t CursorKind = 0;

  TWidgetEvent OnMouseEnter;
  TWidgetEvent OnMouseLeave;
};

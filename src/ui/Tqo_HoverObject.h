#pragma once
// Anything the mouse can be over: a widget, or a map object (a character, an
// NPC, a ground item, ...) that the scene's drawing finds under the pointer.
// The window manager keeps one of these as the hovered object and the cursor
// may carry one; destroying the object makes both forget it, so neither
// ever holds a freed object.
//
// Map objects reach the window manager through the picture hit tests of the
// media layer, which pass a void pointer: callers convert to
// Tqo_HoverObject* first (an implicit conversion does it), never pass a
// pointer to a derived class straight through void*.
class Tqo_GrBasic;

class Tqo_HoverObject {
 public:
  Tqo_HoverObject() = default;
  virtual ~Tqo_HoverObject();
  Tqo_HoverObject(const Tqo_HoverObject&) = delete;
  Tqo_HoverObject& operator=(const Tqo_HoverObject&) = delete;

  // The widget this object is, nullptr for a map object.
  virtual Tqo_GrBasic* AsWidget() { return nullptr; }
  bool IsWidget() { return AsWidget() != nullptr; }
};

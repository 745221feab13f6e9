#pragma once
// The map under the windows: a press that no window took walks the own
// character (the window manager's TMapInput, registered while the world
// exists). Ground items and corpses never reach it: the ground-item
// manager's press filter picks them up first (Tqo_GdItemManager.h). Before
// walking, the hovered map object's click routine may take the press
// (ObjectClick; the NPC, cart, horse and wish-lantern clicks fill it, each
// chained in front of the one it found); a press no object took ends the
// advanced work in scene mode 0 (Tmek_HighLevelSkill::MapPressed); then the
// refusals: a paralysed,
// sealed or unconscious character, or
// one waiting for another player's answer, does not walk (a chat notice
// says why); a group member walks only by its leader's orders; on tile maps
// a character working at a work spot does not walk. Then by scene mode: the
// light-foot jump or the deck, tile, scene or diamond click walk. In the
// home view a press on a furnishing uses it (left) or opens its menu
// (right); in the layout editor every press goes to the editor.
//
// It also holds the light-foot hotkey, Alt+Q (a key filter of the game's
// hot keys).
#include <cstdint>
#include <functional>
#include <memory>

#include "ui/TInputFilter.h"

class TMapClick : public TMapInput {
 public:
  static constexpr uint16_t kLightFootKey = 'Q';

  // Registers itself and the hotkey with the window manager, when one
  // exists.
  TMapClick();
  ~TMapClick() override;

  TPoint ViewOrigin() const override;
  // Outside the game stage and while the own character sits in a coach.
  bool MapClickRefused() const override;
  void MapMouseDown(uint8_t button, uint8_t shift, TPoint mapPoint, int32_t x, int32_t y) override;
  // The layout editor's release arms its next click.
  void MapMouseUp(uint8_t button, uint8_t shift, TPoint mapPoint, int32_t x, int32_t y) override;

  // The hovered object's click routine: true when it took the press.
  std::function<bool(uint8_t button, uint8_t shift, TPoint mapPoint)> ObjectClick;

 private:
  // A press in the home view on a furnishing's click target (left: use it,
  // right: its menu) or anywhere in the layout editor (left: the held
  // mouse, right: the next variant); true when taken.
  static bool HomePress(uint8_t button);
  class HotKey;
  std::unique_ptr<HotKey> hotKey_;
};

extern TMapClick* MapClick;

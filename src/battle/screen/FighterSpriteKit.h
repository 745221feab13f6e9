#pragma once
// The small drawing steps the player, NPC and companion sprites share: the
// compositor's figure draws through the draw sink, the light-foot jump's two
// copies with its label, the sheet frames of the map character set, the
// proposed actions and the looks by NPC-table row.
#include <cstdint>

struct Human;
struct TPlayerLook;
struct TSpriteStyle;
class Tqo_Man;
class Tqo_MemSur;

namespace fighter_sprites {

void Figure(int32_t x, int32_t y, int32_t look, int32_t action, int32_t direction, int32_t frame,
            const TSpriteStyle& style, int32_t effect);
void Player(int32_t x, int32_t y, const TPlayerLook& look, int32_t pose, int32_t direction, int32_t frame,
            const TSpriteStyle& style, int32_t effect);
// Frame n (stacked downwards) of a w x h sheet, added onto the work
// picture; a frame outside the sheet draws nothing.
void AdditiveFrame(const Tqo_MemSur* sheet, int32_t n, int32_t w, int32_t h, int32_t x, int32_t y);
// The label over a jumping fighter: the own light-foot skill's name or the
// common jump text.
void JumpLabel(int32_t x, int32_t y, int32_t runHeight, bool own);

// The NPC-table look of a row; false for a row of 10000 or more (or below
// 0, or without a table).
bool NpcLookOfRow(int32_t row, int32_t& look);
// The action proposed from the action state: NPCs and the figure players
// of war kinds 11, 13 and 15 (frame taken mod 4 when standing), and the
// composed players (frame from the effect counter while casting).
int32_t FigureProposal(const Human& h, int32_t& frame);
int32_t PlayerProposal(const Human& h, int32_t& frame);
// The own map character for the own id, else the map character of the id;
// nullptr when there is none.
Tqo_Man* MapCharacterOf(int32_t id);
// The side-A record with the fighter id of combined entry i: the entry's
// own slot when it holds that id, else the first used slot with it.
Human* SideARecordOf(int32_t i, int32_t fighterId);
// The map character's weapon goes into that side-A record (buttonsChanged
// when it changed).
void CopyWeapon(int32_t i, int32_t fighterId, int32_t weapon);
// The marked player's marked look is on for this fighter.
bool MarkedLookOn(const Human& h);

// The player sprite of combined entry i (PlayerSprites.cpp).
void DrawPlayerSprite(int32_t i, int32_t x, int32_t y, int32_t frame, int32_t direction);

}  // namespace fighter_sprites

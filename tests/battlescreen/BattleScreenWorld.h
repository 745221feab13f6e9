#pragma once
// The world of the battle screen's tests: the character world with the
// session (its connection queues only), the message sender, the sound
// player, the battle controller, the bottom bar's state, the work picture,
// the pattern fonts with the text renderer, and helpers that write the
// battle archives and the UI archive the layers read. A battle is entered
// on request.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/CharacterWorld.h"

class TVH_Fight;
class Tqo_Mem8bit;
struct Human;

namespace battle_screen_test {

// A paletted picture of an archive entry: width x height pixels of one
// colour, or of the given pixels (row by row).
struct TBattlePictureSpec {
  std::string name;
  int32_t width = 0, height = 0;
  uint16_t colour = 0;
  std::vector<uint16_t> pixels;  // empty: every pixel `colour`
};

// A decoded picture of width x height pixels of one colour.
std::shared_ptr<Tqo_Mem8bit> PlainPicture(int32_t width, int32_t height, uint16_t colour);

class BattleScreenWorld : public character_test::CharacterWorld {
 protected:
  BattleScreenWorld();
  ~BattleScreenWorld() override;

  // Writes the pictures as the entries of the archive at the data-folder
  // path (e.g. "FightPic\\FightPic.mrg"); false when one cannot be added.
  bool WriteBattleArchive(const std::string& path, const std::vector<TBattlePictureSpec>& pictures);
  // Writes the UI archive "pic\\menu.mrg" with these pictures (one colour
  // each) and makes the UI picture cache over it (surface lifetime).
  void MakeUiCache(const std::vector<TBattlePictureSpec>& pictures);
  // Writes and loads the NPC tables with one row ("npc") of each kind and
  // its look (the sprite of the row).
  struct TNpcKind {
    uint16_t kind, look;
  };
  void WriteNpcKinds(const std::vector<TNpcKind>& kinds);
  // The battle model of a new battle of the war kind on the battle map.
  TVH_Fight& Enter(uint8_t warKind, int32_t battleMap = 0);
  // A player of id `id` in side-A slot `slot` (combined index `slot`) and
  // an NPC of kind `kind` in side-B slot `slot` (fighter id 100,000,000 +
  // (slot + 1) x 100,000 + kind), in use, in camp `camp`, at map (0, 0);
  // the side's count covers the slot.
  static Human& AddPlayer(int32_t slot, int32_t id, uint8_t camp = 2);
  static Human& AddNpc(int32_t slot, int32_t kind, uint8_t camp = 2);
  // Every queued request, the priority queue's first; both are emptied.
  std::vector<std::string> TakeQueued();
  // Pixels of `colour` in the rectangle of the work picture.
  int32_t CountOnWork(int32_t left, int32_t top, int32_t right, int32_t bottom, uint16_t colour) const;
};

}  // namespace battle_screen_test

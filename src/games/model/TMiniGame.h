#pragma once
// The mini-games the scene hosts (reflex and aiming games, fishing and
// catching, puzzles, board and card games, the shark games, the two dice
// games): every game is a `TMiniGame` in the slot of its class in the
// registry (`MiniGames`). The scene controller creates the game a game id
// names into its slot, routes the tick, the frame, the mouse and the keys to
// it, and frees it at the end.
//
// A game may end itself from inside its own tick or mouse handler: a free
// asked for while a call into a game runs waits until that call has
// returned (`TMiniGameCall`), so a game never runs on after it was freed.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <functional>
#include <memory>
#include <vector>

// One slot per game class.
enum class TMiniGameSlot : uint8_t {
  DrinkWine, HitLight, Player, EnemyFight, FlyStone, PlayerJump, Bird, Paper, Poison, BigEagle, CarveBee,
  CatchFish, Fruit, Bee, CatchMan, FireToad, Hos, MagicBall, OddEven, WantCake, FindDirtDoll, Jigsaw, FlapFly,
  FastBlade, InterForce, KillAssassin, PassRiver, FindError, GoGame, ChessMan, Mj, GoBang, ChessMJ, Poker,
  TrainShark, SharkGame, SharkRace, Dice, MultiDice,
  Count
};
constexpr size_t kMiniGameSlots = static_cast<size_t>(TMiniGameSlot::Count);

// The class name of a slot ("TZil_DrinkWine", "THitLight", ...).
const char* MiniGameClassName(TMiniGameSlot slot);

// The creation values a game is made with (their meaning is the game's).
struct TMiniGameArgs {
  int32_t A = 0;
  int32_t B = 0;
};

class TMiniGame {
 public:
  explicit TMiniGame(TMiniGameSlot slot, TMiniGameArgs args = {}) : Slot(slot), Args(args) {}
  virtual ~TMiniGame();
  TMiniGame(const TMiniGame&) = delete;
  TMiniGame& operator=(const TMiniGame&) = delete;

  // The tick; (mouseX, mouseY) is the mouse as a game point, (extraX,
  // extraY) a second point some games are given (the bird game's release
  // point).
  virtual void Update(int32_t mouseX, int32_t mouseY, int32_t extraX, int32_t extraY);
  virtual void Draw(int32_t mouseX, int32_t mouseY);
  // Drawn over the lit frame (the jump's power bar, the jigsaw's grid).
  virtual void DrawOverlay();
  virtual void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y);
  virtual void MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y);
  virtual void MouseMove(uint8_t shift, int32_t x, int32_t y);
  virtual void KeyDown(uint16_t key, uint8_t shift);
  virtual void KeyUp(uint16_t key, uint8_t shift);
  // A value the end of the game reads: 0 the outcome (the carver's outcome
  // byte, the magic ball's outcome query, the fruit count), 1 and 2 the fish
  // game's two catch counters.
  virtual int32_t Outcome(int32_t which) const;
  // The flags some games are switched with after creation: the variant of
  // game 19, the start of games 20 and of the jigsaws.
  virtual void SetFlag(int32_t flag);
  // A server message for the running game (the shark race's data); the
  // games that take none keep only the count and the last sub-code.
  virtual void HandleServerData(uint8_t sub, const std::string& data);
  int32_t ServerDataCount = 0;
  uint8_t LastServerSub = 0;

  const TMiniGameSlot Slot;
  const TMiniGameArgs Args;
};

// Least version: most games are not built; their slots get a TLeastMiniGame that plays, draws and reports nothing (the table games have least classes of their own)
class TLeastMiniGame : public TMiniGame {
 public:
  using TMiniGame::TMiniGame;
};

class TMiniGameRegistry {
 public:
  using TFactory = std::function<std::unique_ptr<TMiniGame>(TMiniGameSlot, TMiniGameArgs)>;

  TMiniGameRegistry();
  ~TMiniGameRegistry();
  TMiniGameRegistry(const TMiniGameRegistry&) = delete;
  TMiniGameRegistry& operator=(const TMiniGameRegistry&) = delete;

  TMiniGame* Get(TMiniGameSlot slot) const { return slots_[static_cast<size_t>(slot)].get(); }
  // A new game into the slot (the old one freed, as Free does).
  TMiniGame* Create(TMiniGameSlot slot, TMiniGameArgs args = {});
  // Creates only while the slot is empty; the game in the slot.
  TMiniGame* CreateIfNone(TMiniGameSlot slot, TMiniGameArgs args = {});
  // Empties the slot; the game is deleted at once, or, while a call into a
  // game runs, when the outermost call has returned.
  void Free(TMiniGameSlot slot);
  // Least version: FreeAll waits on the mini-game frame that frees the scene's games
  void FreeAll();
  // Tests make fakes here; the default makes the games.
  void SetFactory(TFactory factory) { factory_ = std::move(factory); }

  // Kept while a call into a game runs.
  void EnterCall() { ++depth_; }
  void LeaveCall();
  size_t RetiredCount() const { return retired_.size(); }

  // Lists some games keep in their own unit, sized by the host at the start
  // (the enemies of game 3, the stones of game 4, the birds of the bird
  // games).
  std::vector<int32_t> EnemyList;
  std::vector<int32_t> StoneList;
  std::vector<int32_t> BirdList;

 private:
  std::array<std::unique_ptr<TMiniGame>, kMiniGameSlots> slots_;
  std::vector<std::unique_ptr<TMiniGame>> retired_;
  TFactory factory_;
  int depth_ = 0;
};

// Holds the registry's call open for its lifetime.
class TMiniGameCall {
 public:
  explicit TMiniGameCall(TMiniGameRegistry& registry) : registry_(registry) { registry_.EnterCall(); }
  ~TMiniGameCall() { registry_.LeaveCall(); }
  TMiniGameCall(const TMiniGameCall&) = delete;
  TMiniGameCall& operator=(const TMiniGameCall&) = delete;

 private:
  TMiniGameRegistry& registry_;
};

extern TMiniGameRegistry* MiniGames;

#pragma once
// The four-player mahjong table of the scene (mini-game 38): the state the
// server's table messages change (the deal, flowers, draws, discards,
// melds, turns, scores and the hand result; handlers/games/MahjongTableMessages.h)
// and the table's commands back to the server. Seats are 1..4; the own
// seat is local position 1 and the following seats in turn positions 2, 3
// and 4. Tiles are codes 11..49 (31-34 the winds, 41-49 the flowers); the
// hand and the per-position lists hold them as two-digit texts.
// Least version: no drawing, input or option rules: EvaluateOptions keeps the option marks as they are, Refresh and ShowScores only count their calls
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/model/TMiniGame.h"

// The table's values, one struct so that a new hand starts them afresh.
struct TMjTableState {
  static constexpr size_t kDiscardEntries = 70;
  static constexpr size_t kWorkSlots = 30;
  static constexpr size_t kMelds = 8;
  static constexpr size_t kOptionBytes = 17;
  static constexpr uint8_t kNoArrow = 255;

  uint8_t OwnSeat = 1;
  uint8_t TableNumber = 0;
  uint8_t TurnTime = 0;  // seconds per turn
  int32_t DealerId = 0;
  uint8_t DealerSeat = 0;
  uint8_t TurnSeat = 0;
  uint8_t RemainingTiles = 70;
  uint8_t PrevailingWind = 0;
  std::array<int32_t, 4> Scores{};        // by seat 1..4 (index 0..3)
  std::array<int32_t, 4> SecondScores{};  // the deal points
  std::vector<std::string> Hand;
  std::array<uint8_t, kWorkSlots> WorkBuffer{};
  // By local position 1..4 (index 0..3).
  std::array<std::vector<std::string>, 4> Exposed;
  std::array<std::vector<std::string>, 4> Revealed;
  std::array<std::vector<std::string>, 4> ConcealedKongs;
  struct TMeld {
    uint8_t Kind = 0;  // 2 pung, 3 chow, 4 exposed kong, 5 concealed kong
    uint8_t Tile = 0;
  };
  std::array<TMeld, kMelds> Melds{};
  uint8_t MeldCount = 0;
  struct TDiscard {
    uint8_t Units = 0;  // 0: empty
    uint8_t Tens = 0;
  };
  std::array<TDiscard, kDiscardEntries> Discards{};
  int32_t LastTile = 0;
  uint8_t PendingTile = 0;
  uint8_t OwnLastDiscard = 0;
  int32_t LatestDiscard = 0;
  uint16_t LastActorPosition = 0;
  uint8_t TurnCountdown = 0;
  uint32_t CountdownStart = 0;
  int32_t ArrowX = 0, ArrowY = 0;
  uint8_t ArrowState = kNoArrow;
  std::array<uint8_t, 3> DiceValues{};
  uint8_t DiceRolling = 1;
  bool Ready = false;
  uint8_t HandFinished = 0;  // 2 once the result came
  bool OwnTurn = false;
  bool SecondOwnTurn = false;
  bool Drawn = false;
  bool ClaimOpen = false;
  bool ReadyHandOffer = false;
  struct TOptionMarks {
    uint8_t ReadyHand = 0, Eat = 0, Pung = 0, Kong = 0, Win = 0, Others = 0;
  };
  TOptionMarks Marks;
  std::vector<uint8_t> Options;
  std::array<uint8_t, kOptionBytes> OptionBytes{};
  int32_t DrawCount = 0;
  int32_t PungCount = 0;
  std::vector<std::string> Results;
  uint32_t StopwatchStart = 0;
  int32_t LastEvaluationMode = 0;
  int32_t EvaluationCount = 0;
  int32_t RefreshCount = 0;
  int32_t ShowScoresCount = 0;
};

class TROV_Mj : public TMiniGame, public TMjTableState {
 public:

  explicit TROV_Mj(TMiniGameArgs args = {});

  // The local position (1..4) of seat 1..4; TProtocolError for another seat
  // (a message naming one ends there).
  int32_t LocalPosition(int32_t seat) const;
  static bool IsFlower(int32_t tile) { return tile >= 41 && tile <= 49; }
  // "05", "45": the form the hand and the lists keep a tile in.
  static std::string TileText(int32_t tile);

  // A new hand: the hand, the lists, the discards, melds, marks and counts
  // cleared, the dice rolling, 70 tiles in the wall, the table's number and
  // turn time and the own seat taken from the scene's table.
  void ResetHand();
  // Weighs what the own hand may do now (1 the own deal, 2 another seat's
  // discard, 3 after the own draw or replacement).
  void EvaluateOptions(int32_t mode);
  void Refresh() { ++RefreshCount; }
  void ShowScores() { ++ShowScoresCount; }
  // Ready for the next hand: command 51 (own seat, 01), the ready flag set.
  void SendReady();

  // Puts a tile into the first free work slot; false (dropped) when all 30
  // are taken or the tile is 0.
  bool AddToWork(int32_t tile);
  // The hand's tiles join the work buffer, the buffer is sorted and the
  // hand rebuilt from its tiles; the buffer is cleared.
  void MergeWork();
  // Removes one tile from the hand; false (nothing changed) when the hand
  // holds none.
  bool RemoveFromHand(int32_t tile);
  void AddMeld(uint8_t kind, uint8_t tile);
  // The first empty discard entry takes the tile; false when all 70 are taken.
  bool RecordDiscard(int32_t tile);
  // The latest discard entry holding the tile is emptied and the table's
  // last tile becomes the entry before it (0 for the first).
  void TakeBackDiscard(int32_t tile);
  static int32_t DiscardTile(uint8_t units, uint8_t tens) { return tens * 10 + units; }
  // Command 43 (seat byte, tile) or 52 (own seat) to the server.
  void ReportFlower(int32_t seat, int32_t tile) const;
  void SendPass() const;
  void SetArrow(uint8_t state, int32_t position);
  void ClearOptionMarks() { Marks = {}; }
  bool AnyClaimOption() const {
    return Marks.ReadyHand || Marks.Eat || Marks.Pung || Marks.Kong || Marks.Win;
  }

};

// The running table, nil when there is none.
TROV_Mj* MjTable();

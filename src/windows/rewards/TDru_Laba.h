#pragma once
// The slot machine: three reels of nine prize symbols (each an item), a
// lever right of the window, the prize table, a title and a status line.
// The lever pull sends the machine's play request; the server's prize
// (SetPrizeItem) spins the reels, which slow down and stop on the prize
// three times, or on three different symbols for a consolation prize, and
// the prize is announced. Machines 1-9 have built-in tables; machine 10 is
// the ticket item's (its record holds the symbols). Machine 4 turns into
// its bonus machine for a pending bonus prize. One global (Dru_Laba).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/TRect.h"
#include "ui/Tqo_Form.h"

class Tqo_CloseButton;
class Tqo_PlainPic;

class TDru_Laba : public Tqo_Form {
 public:
  static constexpr int32_t kWidth = 622, kHeight = 450;
  static constexpr int32_t kSymbols = 9, kReels = 3, kConsolations = 6;
  static constexpr int32_t kPicture = 120;
  static constexpr uint8_t kTicketMachine = 10;

  struct TSymbol {
    uint16_t Item = 0;
    uint16_t Second = 0;
    uint8_t Key = 0;
    std::string Name;
  };
  struct TReel {
    std::array<uint8_t, kSymbols> Order{};  // a permutation of 0..8
    int32_t Position = 0;                    // index into Order
    int32_t Offset = 5;                      // scrolled pixels, 0..120
    uint16_t Steps = 1;
    uint8_t Target = 0;  // a byte: a value above 255 wraps
    int32_t Speed = 5;
    uint32_t Interval = 40;
    uint32_t LastStep = 0;
    bool Stopped = false;
    TRect Current, Next;  // the parts of the current and the next symbol
  };

  TDru_Laba();
  ~TDru_Laba() override;

  // 1-9 a fixed machine; any other value is a ticket item (machine 10).
  void Open(int32_t machineOrItem);
  void SelectMachine(uint16_t ticket);
  // The nine symbol ids and (machine 10) its consolation prize.
  std::array<uint16_t, kSymbols> MachineSymbolIds();
  void LoadSymbols();
  void ResetReels();
  void SetPrizeItem(uint16_t prize);
  void SetBonusPrize(uint16_t prize) { PendingBonus = prize; }
  bool IsMissPrize(uint16_t id) const;
  // 1 + the index in reel r's (1-3) order of the symbol `id` (machine 5:
  // of the symbol its prize maps to, chosen on reel 1); 255 when none.
  uint8_t StopPosition(int32_t reel, uint16_t id);
  static int32_t ReelSpeed(uint16_t steps);
  // One step of the reels whose interval passed (at `now` of the game
  // clock); the result when all have stopped.
  void AdvanceReels(uint32_t now);
  void AfterResult();
  // The lever pull and every other click.
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  // The announcement of a prize not shown yet, then the window goes.
  void Close();
  int32_t CellAt(int32_t x, int32_t y) const;
  void ShowCellInfo(int32_t cell);
  bool InLeverZone(int32_t x, int32_t y) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  uint8_t Machine = 1;
  uint16_t Ticket = 0;
  bool Bonus = false;  // machine 4 became its bonus machine
  std::string PrizeName;
  uint16_t Prize = 0;
  uint16_t PendingBonus = 0;
  uint16_t PendingTicketPrize = 0;
  uint16_t Machine5Symbol = 0;
  uint16_t TicketConsolation = 0;
  bool Spinning = false, LeverReady = true, LeverDone = false, ResultShown = false;
  uint8_t LeverFrame = 0, LeverCountdown = 4;
  uint32_t LeverTime = 0;
  int32_t HoveredCell = -1;
  std::string Title, Status = "开奖中...";
  std::array<TSymbol, kSymbols> Symbols{};
  std::array<TReel, kReels> Reels{};
  std::array<std::unique_ptr<Tqo_PlainPic>, kSymbols> Pictures;
  std::array<bool, kSymbols> PictureLoaded{};
  int32_t Background = -1, Lever = -1;
  Tqo_CloseButton* CloseBox = nullptr;

 private:
  void Grant(uint16_t prize);
  void DrawReels(const TPaintContext& ctx);
  void DrawLeverIdle(const TPaintContext& ctx, uint32_t now);
  void DrawLeverPull(const TPaintContext& ctx, uint32_t now);
  void SetPictures(const char* background, const char* lever);
  void SourceRects(TReel& reel);
  // A reel left stopped by an earlier spin starts again from its first
  // place (the order and pictures stay).
  void RewindReels();
};

extern TDru_Laba* Dru_Laba;

// The opener of the NPC services and the ticket items: nothing while a
// slot machine exists; a ticket without an item record opens none (logged).
void OpenSlotMachine(int32_t machineOrItem);

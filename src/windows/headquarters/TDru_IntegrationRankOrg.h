#pragma once
// The headquarters ranking ("总坛巅峰榜"): rank, organisation and points.
// Made afresh and opened by each ranking message (181/34); modal until its
// close box frees it. The board's frame is windows/family/
// TDru_HeadquartersBoard.h.
//
// The payload: up to 700 entries of 8 bytes, the organisation id (signed
// 32-bit, 0 for an empty rank) and its points (signed 32-bit), for ranks
// 1, 2, 3 ... in order; later ranks stay empty, a cut entry at the end is
// not read (logged).
//
// Drawn: the title "总坛巅峰榜" at (260, 50) in the large font, the headings
// "名次" (80, 95), "组      织" (145, 95) and "积分统计" (300, 95),
// underlined at y 107; rank n with an organisation at y 132 + 30 (n - 1):
// the rank at x 80, the organisation's name at x 145 and its points at x
// 300, both "无" when the organisation table does not hold it. Empty ranks
// leave their row blank. Rows that would reach below the window (past rank
// 10) are not drawn.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "windows/headquarters/TDru_HeadquartersBoard.h"

class TDru_IntegrationRankOrg : public TDru_HeadquartersBoard {
 public:
  static constexpr size_t kRanks = 700;
  static constexpr size_t kEntryBytes = 8;
  static constexpr int32_t kFirstRowY = 132, kRowPitch = 30;

  struct TRank {
    int32_t OrgId = 0;
    int32_t Points = 0;
  };

  // Reads the ranks, then focuses the window and makes it modal.
  void Open(const std::string& payload);
  // The close box: the modal state released, the window out of the window
  // manager and freed, the global cleared.
  void Close();
  void CloseWindow() override { Close(); }

  std::vector<TDrawnText> FrameTexts() const override;

  // By rank 1..700 at [0..699].
  std::array<TRank, kRanks> Ranks{};
};

extern TDru_IntegrationRankOrg* Dru_IntegrationRankOrg;

#pragma once
// The results of a wedding-invitation mailing, "成功收到喜帖名单": the names
// the server reports, each marked "成功" (the invitation arrived) or "失败"
// (it did not). The first batch (the names that received one) fills the
// window and makes it modal; the failure batches that follow are appended
// below. Twelve rows show at once and scroll with the base's arrows and
// thumb; a click selects a row; the close box frees the window.
//
// Layout (window coordinates): "add010" 260 x 350 at (290, 85), border 8,
// border set 2, the track "scr004"; close box (223, 5); up "scr007" (230,
// 60), down "scr008" (230, height - 32), 12 x 12; thumb "scr005" (231, 78),
// 10 x 10, moving between 78 and height - 50. Row i: name at x 18, result
// at x 170, y 80 + 21 i; its hit area x 10..224, 16 high.
//
// A batch is a run of names, each a length byte and that many bytes; a
// name cut short by the end of the batch is dropped, and a name longer
// than 16 bytes is listed cut to 16 bytes on a character boundary.
#include <cstdint>
#include <string>
#include <vector>

#include "windows/dialogs/TDru_ScrollForm.h"

class TDru_RcvInvit : public TDru_ScrollForm {
 public:
  static constexpr int32_t kVisibleRows = 12;
  static constexpr int32_t kRowLeft = 10, kRowRight = 224, kRowTop = 80, kRowPitch = 21, kRowHeight = 16;
  static constexpr size_t kNameBytes = 16;

  TDru_RcvInvit();

  // The names that received an invitation (the batch without its flag):
  // both lists refilled, the view back to the first row, the window
  // focused and made modal.
  void ShowSucceeded(const std::string& payload);
  // The names that failed, appended; the first row shown stays.
  void AddFailed(const std::string& payload);
  // The close box: modal state released, the window out of the window
  // manager and freed after the running handler; the global is cleared.
  void Close();
  void CloseWindow() override { Close(); }
  // Dragging the thumb.
  void OnThumbMoved() { ThumbDragged(); }

  // The names of a batch, bounded as described above.
  static std::vector<std::string> ReadNames(const std::string& payload);
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  std::vector<std::string> Names;
  std::vector<std::string> Results;

 private:
  void Append(const std::string& payload, const char* result);
  void Recount();
};

extern TDru_RcvInvit* Dru_RcvInvit;

#pragma once
// One flashing picture over a map character (three belong to every map
// character): started with a definition id and a number of seconds (0 =
// for ever), it plays the definition's frame strip additively over the
// character. Frames advance and the seconds count down only while the
// character is drawn; when the time has run out the player stops and tells
// the server [9F 3A 03] + id (uint16), keeping its definition attached
// until Stop.
#include <cstdint>
#include <string>

struct TSingleFlashPicDef;
struct TSingleFlashPicMem;

class TSingleFlashPicDraw {
 public:
  // Starts definition `id` for `seconds` (0 = permanent); refused (false)
  // while another definition is attached, or when it has no frames. The
  // same id again restarts with the new seconds.
  bool Start(int32_t id, uint32_t seconds);
  void Stop();
  // Playing, with an enabled definition whose picture holds pixels.
  bool IsActive() const;
  // The id of the attached definition; 0 when idle.
  int32_t PictureId() const;
  TSingleFlashPicMem* Frames() const { return frames_; }
  bool IsEmpty() const { return frames_ == nullptr; }
  // The playing definition; nullptr when idle or stopped by its countdown.
  const TSingleFlashPicDef* Definition() const;
  // Draws the current frame for a character at map point (x, y) with the
  // view's top-left at (viewX, viewY), then steps the frame and the time.
  void Draw(int32_t x, int32_t y, int32_t viewY, int32_t viewX);
  // "(1天1时)", "(5分30秒)", "(永久)" for a permanent one, "失效" when idle.
  std::string RemainingText() const;

  int32_t CurrentFrame() const { return frame_; }
  uint32_t RemainingSeconds() const { return remaining_; }

 private:
  void NextFrame();
  TSingleFlashPicMem* frames_ = nullptr;
  int32_t frame_ = 0;
  uint32_t lastStep_ = 0;
  uint32_t remaining_ = 0;
  uint32_t accumulator_ = 0;
  bool playing_ = false;
};

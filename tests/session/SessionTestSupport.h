#pragma once
// The world of the session tests: the injected clock and the program logs,
// the headless host, a data folder holding the files whose checksums the
// login reports and an open scene map 1001, the objects start-up creates before the stage controller
// (main form, window manager, standard dialogs, cursor, options, keep-alive,
// work pictures), and the stage controller itself in its first stage; all
// created through the program lifetime, which the world's end ends as the
// program does.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "support/TestSupport.h"
#include "ui/TPoint.h"

class Tqo_GroundItem;
class Tqo_HoverObject;
class Tqo_Man;
class Tqo_ItemImage;
class Tqo_StageCtrl;
namespace testkit {
struct UiPicture;
}

namespace session_test {

// The game clock at the first tick.
constexpr uint32_t kStartClock = 432000;

// The data-file names of the login's checksum report.
const std::vector<std::string>& ChecksumFileNames();

class SessionWorld {
 public:
  // With `checksumFiles` false the data folder lacks the checksummed files.
  explicit SessionWorld(bool checksumFiles = true);
  ~SessionWorld();
  SessionWorld(const SessionWorld&) = delete;
  SessionWorld& operator=(const SessionWorld&) = delete;

  Tqo_StageCtrl& Stage();
  // One main-loop tick: the transfer step, then the stage controller's tick.
  void Tick();
  // Advances the clock by `ms`, then ticks.
  void TickAfter(int64_t ms);
  // A loopback test server's round: the clock advances by `ms`, the sockets
  // are polled twice (`between` runs after the first poll, where a test
  // server's script steps), then a tick.
  void LoopbackStep(int64_t ms, const std::function<void()>& between = {});
  // Loopback rounds until `done` holds, at most 400; whether it holds.
  bool StepUntil(const std::function<bool()>& done, int64_t ms, const std::function<void()>& between = {});
  // Leaves the stage and logs "player" in at the loopback server on `port`.
  void LoginAtLoopback(int port);
  void Advance(int64_t ms) { clock_->Advance(ms); }
  // Hands every pending host event to the main form's window procedure, as
  // the application's loop does (the stage controller's method pointers
  // take them from there).
  void PumpInput();
  uint32_t GameClock() const;
  std::string ErrorLog() const { return logs_.ErrorText(); }
  const testing_support::TempDir& Data() const { return data_; }

  // Moves the stage controller into the game stage as the world entry does
  // (login windows gone, game windows, scene and world created), own id 5000.
  void EnterGame();
  // Back into the game stage (with a message sender) after a message moved
  // the stage elsewhere.
  void EnsureInGame();

  // Requests the connection queued (priority first), taken from the queues.
  std::vector<std::string> TakeQueued();
  // The same as hexadecimal texts, for readable failures.
  std::vector<std::string> TakeQueuedHex();

 private:
  testing_support::ScopedFakeClock clock_;
  testing_support::ScopedProgramLogs logs_;
  testing_support::TempDir data_;
};

// The requests `notation` stands for (links: the chat editor's block), as
// hexadecimal texts.
std::vector<std::string> ExpectedHex(const std::string& notation, const std::string& links = std::string(1, '\0'));

// The game world's payload of message 30: clock, no 5-byte entries, the
// 45 bytes after them, the identity block (id, name, map) and a tail.
std::string EnterWorldPayload(int32_t clock, int32_t id, const std::string& name, uint16_t map);
// A login result accepting the login.
std::string LoginAcceptedPayload(uint32_t seed, const std::string& role, int32_t ownId, int classByte = -1);

// Whether a system notice with exactly this text was posted (false without
// the notice window).
bool NoticeQueued(const std::string& text);

// The first slot of the own character's third bag holding the item; -1
// when none does.
int32_t Bag3SlotOf(uint16_t item);
// The inventory window shows the bag scrolled to the row of the first slot
// holding the item; the cell showing that slot, nullptr when the bag holds
// none.
Tqo_ItemImage* ShownInventoryCellOf(int32_t bag, uint16_t item);

// The pixel at (x, y) of the headless host's back buffer, the frame the
// stage drew last.
uint16_t BackPixel(int x, int y);

// The UI picture cache over an archive of `pictures` written into the
// world's folder as "pic/menu.mrg", in place of the cache the stage made:
// for windows whose controls take the mouse only over their picture's
// opaque pixels. Windows made afterwards find the pictures.
void UseMenuPictures(SessionWorld& world, const std::vector<testkit::UiPicture>& pictures);

// The character sprite archives of the sample data (testkit/MapSprites.h)
// written into the world's folder: the map then draws the characters'
// figures, and a mouse over a figure's opaque pixels hovers its character.
void UseMapSprites(SessionWorld& world);

// The ground pictures of the demo ground items (testkit/GroundPictures.h)
// written into the world's folder, and the item pictures numbered by the
// item records' icons as start-up numbers them: the map then draws the
// ground items, and a mouse over a drawn pixel hovers the item.
void UseGroundPictures(SessionWorld& world);

// The map point on a character's drawn figure (its body, above the feet)
// that the mouse goes to when the player picks the character.
TPoint FigurePointOf(const Tqo_Man& man);
// The frame the stage draws with the mouse at the screen point (x, y): the
// mouse moves there through the window manager, then the stage draws (the
// map objects, then the windows, hit-test the mouse as they draw, so the
// hovered object is the one the player sees under the mouse).
void DrawnFrameWithMouseAt(SessionWorld& world, int32_t x, int32_t y);
// A frame of the running stage with the mouse on the map point (x, y): the
// tick (the view follows the own character), then the frame drawn with the
// mouse at the map point's screen point. Returns the hovered object.
Tqo_HoverObject* HoverAtMapPoint(SessionWorld& world, int32_t x, int32_t y);
// A press and release at the screen point through the window manager, the
// mouse staying where the last frame found its hover (a move would start a
// new hover pass that sees only the windows).
void PressAndReleaseAt(int32_t x, int32_t y, uint8_t button = platform::mbLeft);
// The player carries a ground item onto the own character: a frame with
// the mouse on the item's drawn picture (it must hover), the press there,
// which picks it up on the cursor, a frame with the mouse on the own
// character's drawn figure (it must hover), the release there.
void CarryGroundItemOntoOwn(SessionWorld& world, Tqo_GroundItem& item);
// The same at the screen point of the map point (x, y), after
// HoverAtMapPoint: the map click window takes them (the cursor's armed
// click first).
void PressAndReleaseAtMapPoint(int32_t x, int32_t y, uint8_t button = platform::mbLeft);

}  // namespace session_test

#pragma once
// The famous-sect war's status window: full screen (the 500 x 400 "ash005"
// stretched to 800 x 500 from four pieces), the three camps of eight places
// with their members, the camp buttons and join button for a joiner, the
// battlefield choice and start button for the opener, and the countdown to
// the start.
//
// One global instance (Rov_FamousFight, nil while closed), opened by the
// war's open answer (as opener) and join answer (as joiner) when it is not
// open. Focus and the modal state are asserted every frame. It closes
// itself through Leave (close box, quit button, the war's close message)
// and Start: the object is freed after the running handler.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;

// One place of a camp; id 0 is a free place.
struct TFamousWarMember {
  int32_t Id = 0;
  std::string Name;  // the map character's name, at most 30 bytes
};

class Trov_FamousFight : public Tqo_Form {
 public:
  static constexpr int32_t kCamps = 3, kPlaces = 8;
  static constexpr int32_t kWidth = 500, kHeight = 400;
  static constexpr uint16_t kFirstFieldMap = 1750, kSecondFieldMap = 1751;
  // Below this many seconds the countdown is drawn white on red.
  static constexpr int32_t kHurrySeconds = 60;

  Trov_FamousFight();
  ~Trov_FamousFight() override;

  // Focuses the window and makes it modal.
  void Show();
  // The opener closes the war [31 1B s 01]; a joiner with a camp leaves it
  // [31 19 s]; then the window closes.
  void Leave();
  // [31 18 s camp] (camp 0 when none chosen); the window stays.
  void Join();
  // Opener only: with a member in camp 2 or 3 [31 1B s 02] and the window
  // closes; otherwise the notice "其他阵营人数不足".
  void Start();
  // Opener only, field 1 or 2 other than the current one: [31 1A s map].
  void ChooseBattlefield(int32_t field);
  // Camp 1..3 becomes the chosen camp.
  void ChooseCamp(int32_t camp);
  // "离开战时间剩余:" + minutes + "分" + seconds + "秒".
  static std::string CountdownText(int32_t seconds);

  // Seats the id at the first free place of camp 1..3, named after its map
  // character when one is on the map; nullptr when the camp is full or
  // outside 1..3 (nothing seated).
  const TFamousWarMember* Seat(int32_t id, int32_t camp);
  // Frees, in each camp, the first place holding the id; the names of the
  // places freed, camp by camp.
  std::vector<std::string> Unseat(int32_t id);
  // The own character has joined camp 1..3: the other camps' buttons and
  // the join button are hidden and given zero size.
  void KeepOnlyCamp(int32_t camp);
  // Sets the battlefield from its map (1750, 1751); false for another map.
  bool SetBattlefieldMap(int32_t map);
  // True when a place of camp 2 or 3 is taken.
  bool OtherCampsManned() const;
  bool IsOpener() const;
  // The name of field 1 ("三叉林") or 2 ("冰 原"); empty for another.
  static std::string BattlefieldName(int32_t field);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  uint8_t Slot = 0;
  int32_t OpenerId = 0;     // the own id when this client opened the war
  uint8_t ChosenCamp = 0;   // 0 none, 1..3
  uint8_t Battlefield = 1;  // 1 map 1750, 2 map 1751
  int32_t SecondsToStart = 0;
  uint32_t LastTick = 0;
  uint32_t BlinkBase = 0;
  TFamousWarMember Members[kCamps][kPlaces]{};

  Tqo_Button* CampMarker = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* JoinButton = nullptr;
  Tqo_Button* QuitButton = nullptr;
  Tqo_Button* StartButton = nullptr;
  std::array<Tqo_Button*, 2> FieldButtons{};
  std::array<Tqo_Button*, kCamps> CampButtons{};
  int32_t FramePicture = -1;
};

extern Trov_FamousFight* Rov_FamousFight;

// Makes and registers the status window for slot `slot` with `seconds` to
// the start (last tick and blink base now) when none is open; nullptr when
// one was (nothing changed). Show is the caller's.
Trov_FamousFight* OpenFamousFight(int32_t slot, int32_t seconds);

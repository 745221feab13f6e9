#pragma once
// Thrown item icons: items that fly through the air from one map point to
// another (the server's thrown-items message), drawn in the map's draw list
// while they fly and turned into lying ground items when they land. The
// list exists from the first thrown-items message on; a new map frees it.
//
// The message text is a run of 13-byte records: item id (16-bit), extra
// (16-bit), key (byte), the start point and the landing point (x, y 16-bit
// each). An icon flies for kFlightMs on a low arc (docs/formats.md). A
// text that is not a whole number of records adds nothing (logged).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/map/TMapObject.h"

class Tqo_MapCtrl;

class TFal_GushItem : public TMapObject {
 public:
  static constexpr uint32_t kFlightMs = 800;
  static constexpr int32_t kArcHeight = 40;

  TMapObjectClass ClassTag() const override { return TMapObjectClass::GushItem; }
  void DrawOnMap(int32_t viewLeft, int32_t viewTop) override { Draw(viewLeft, viewTop); }
  // The icon at its place on the arc now.
  void Draw(int32_t viewLeft, int32_t viewTop);
  // The position on the ground now (the arc's height aside), and whether
  // the flight is over.
  int32_t CurrentX() const;
  int32_t CurrentY() const;
  bool Landed() const;

  uint16_t ItemId = 0;
  int16_t Extra = 0;
  uint8_t Key = 0;
  uint16_t FromX = 0, FromY = 0;
  uint16_t X = 0, Y = 0;  // the landing point
  uint32_t StartTime = 0;

 private:
  // 0..1000 of the flight done.
  int64_t Progress() const;
};

class TFal_GushItemMrg {
 public:
  static constexpr size_t kMaxIcons = 2000;
  static constexpr size_t kRecordBytes = 13;

  // Reaches the ground items' removal hook.
  TFal_GushItemMrg();
  ~TFal_GushItemMrg();
  TFal_GushItemMrg(const TFal_GushItemMrg&) = delete;
  TFal_GushItemMrg& operator=(const TFal_GushItemMrg&) = delete;

  // Creates the list on first use.
  static TFal_GushItemMrg& Instance();
  // Frees the list (a new map).
  static void FreeInstance();

  void Clear();
  // Creates and launches the icons the text describes (kind: who sent it;
  // kept). Icons beyond 2000 are ignored.
  void AddFromMessage(uint8_t kind, const std::string& text);
  // Removes the first flying icon with these values.
  void RemoveIcon(uint16_t itemId, int16_t extra, uint8_t key, uint16_t x, uint16_t y);
  // The landing step (landed icons become lying ground items), then the
  // flying icons into the draw list at their positions.
  void AddVisibleToDrawList(Tqo_MapCtrl& map, int32_t viewLeft, int32_t viewTop);

  std::vector<std::unique_ptr<TFal_GushItem>> Icons;
  uint8_t LastKind = 0;
};

extern TFal_GushItemMrg* Fal_GushItemMrg;

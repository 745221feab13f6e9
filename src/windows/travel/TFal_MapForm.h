#pragma once
// The small area map: a full-screen window showing one of four large area
// pictures with the own position, the world map's marked points and a
// tracked target as small blinking marks. The world map window makes it
// (on the scene maps of the regions 0, 13, 28, 33, 81 and 82, when none
// exists), asks IsOnSmallMap for the own map and then ShowSmallMap; it
// also hides it. The marked-points message calls PlaceMarks.
//
// Areas (the picture, its size, the regions = map number div 100):
// 1 "SMap002" 1374 x 600 (13); 2 "SMap003" 820 x 600 (28 and map 8);
// 3 "SMap004" 1100 x 650 (33); 4 "SMap005" 1374 x 600 (81 and 82).
// A map's place is an entry of its region's place table, chosen by the
// map number mod 100; a fixed entry is the place itself, another is the
// origin of the map's positions scaled by 0.10625 (products rounded to the
// nearest, halves to even).
//
// Layout: 800 x 600 at the origin, the frame "SMap001" over the area
// picture, the scroll arrows "map011" (25, 287) left, "map012" (750, 287)
// right, "map013" (387, 25) up, "map014" (387, 550) down: 80 pixels a step
// across, 60 down, the view held inside the picture. The marks: the own
// "inf005", the points "inf006" (both the 12 x 12 part from x 12) and the
// target "fpoint" (the part from x 0), drawn only in frames where the
// program's random source draws 1 of 0..1, so that they blink.
#include <cstdint>
#include <vector>

#include "ui/TPoint.h"
#include "ui/Tqo_Form.h"

class TFal_AddButton;

class TFal_MapForm : public Tqo_Form {
 public:
  static constexpr int32_t kViewWidth = 800, kViewHeight = 600;
  static constexpr int32_t kStepX = 80, kStepY = 60;
  static constexpr int32_t kAreas = 4;

  // A map's place on its area: area 1..4 and the position on the area
  // picture; area 0 and (0, 0) for a map without a place.
  struct TPlace {
    int32_t Area = 0;
    TPoint At{0, 0};
  };

  TFal_MapForm();

  // Whether the map number belongs to a small map (maps of regions that
  // have none answer true too, and then have no place).
  static bool IsOnSmallMap(int32_t map);
  // The place of a map position, from the place tables only.
  static TPlace PlaceOf(int32_t map, int32_t x, int32_t y);
  // The place of a map position; mode 1 also makes its area current (the
  // picture and its size) and centres the view on it (not yet clamped).
  TPlace PlaceOnArea(int32_t mode, int32_t map, int32_t x, int32_t y);

  // Focused and shown; the own mark fixes the current area; the scene
  // controller's tracked target is marked when its map is on a small map
  // in that area; then the points are placed and the view clamped.
  void ShowSmallMap();
  // One mark per entry of the world map window's point list: (0, 0) unless
  // its map is not 0, on a small map and placed in the current area.
  void PlaceMarks();
  // Tag 1 left, 2 right, 3 up, 4 down by one step; 0 no step. Then the view
  // is held to 0 .. picture size - 800 x 600.
  void Scroll(int32_t tag);

  void Paint(const TPaintContext& ctx) override;

  // The current area (0 until the own mark placed one), its picture and size.
  int32_t Area = 0;
  int32_t AreaPicture = -1;
  int32_t AreaWidth = 0, AreaHeight = 0;
  // The view origin on the area picture.
  int32_t ViewX = 0, ViewY = 0;
  TPoint OwnMark{0, 0};
  bool HasTarget = false;
  TPoint TargetMark{0, 0};
  // One position per entry of the point list; (0, 0) is not drawn.
  std::vector<TPoint> PointMarks;
  // The marks the last painted frame drew (0 in the frames they blink off).
  int32_t MarksDrawn = 0;

  TFal_AddButton* LeftButton = nullptr;
  TFal_AddButton* RightButton = nullptr;
  TFal_AddButton* UpButton = nullptr;
  TFal_AddButton* DownButton = nullptr;

 private:
  void DrawMark(const TPaintContext& ctx, int32_t picture, int32_t srcLeft, const TPoint& at);
  // Where the own character is on the current area now.
  TPoint OwnPlace();

  int32_t frame_ = -1, ownPicture_ = -1, pointPicture_ = -1, targetPicture_ = -1;
};

extern TFal_MapForm* Fal_MapForm;

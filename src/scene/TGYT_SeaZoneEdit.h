#pragma once
// The sea headquarters' defence layout on map 9857 while an officer edits
// it (scene mode 12): the placed facilities in back-to-front order (by
// footprint bottom, then right), the occupied cells of the 801 x 594 cell
// grid, the type being placed, the mode (add or demolish) and the pointer.
// The placement rules (limit, safe areas, terrain of every masked cell row
// by row, occupancy) run here before anything is sent; Submit turns the
// layout into the A6 01 request (A6 03 when nothing changed).
//
// The device counts belong to the editor window (windows/headquarters/TSea_Build.h):
// taking or returning a device, showing the window again and clearing its
// selected row go through SeaEditorHooks, which the window's unit sets.
//
// The water gates' obstacle masks on the live sea map (SetGateState,
// SetShipBlock) are here too.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"

// A footprint mask: rows top to bottom, columns left to right, 1 = masked.
struct TGYT_SBMatrixDef {
  int32_t Rows = 0;
  int32_t Columns = 0;
  const uint8_t* Cells = nullptr;  // Rows x Columns bytes, row after row
  uint8_t At(int32_t r, int32_t c) const { return Cells[static_cast<size_t>(r) * static_cast<size_t>(Columns) + static_cast<size_t>(c)]; }
};

struct TGYT_SZ_Rect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const TGYT_SZ_Rect&) const = default;
};

// One placed facility. Kind, X, Y and Value are the 9-byte wire record.
struct TGYT_SZ_Element {
  uint8_t Kind = 0;
  uint16_t X = 0;
  uint16_t Y = 0;
  int32_t Value = 0;
  uint16_t Picture = 0;
  uint8_t Type = 0;
  TGYT_SZ_Rect Rect;
};

// A polygon filled by the winding rule.
class TGYT_SafeRegion {
 public:
  struct TPoint {
    int32_t X, Y;
  };
  explicit TGYT_SafeRegion(std::vector<TPoint> corners) : corners_(std::move(corners)) {}
  bool Contains(int32_t x, int32_t y) const;

 private:
  std::vector<TPoint> corners_;
};

struct TSeaEditorHooks {
  // The editor window's device count of a type's row: delta -1 takes one,
  // +1 gives one back.
  THook<void(uint8_t type, int32_t delta)> ChangeDevice{"SeaEditorHooks.ChangeDevice"};
  // The window made visible again (after a placement or the gate answer).
  THook<void()> ShowWindow{"SeaEditorHooks.ShowWindow"};
  // The window's selected row back to -1.
  THook<void()> ClearSelectedRow{"SeaEditorHooks.ClearSelectedRow"};
  // Whether the editor window exists, and its close (the forced close).
  THook<bool()> WindowExists{"SeaEditorHooks.WindowExists"};
  THook<void()> CloseWindow{"SeaEditorHooks.CloseWindow"};
  // A right press on the map in scene mode 12: the window's RightMouseDown.
  THook<void()> RightMouseDown{"SeaEditorHooks.RightMouseDown"};

  void Clear();
};
extern TSeaEditorHooks SeaEditorHooks;

class TGYT_SeaZoneEdit {
 public:
  static constexpr int32_t kMostFacilities = 1000;
  static constexpr int32_t kGridColumns = 801;
  static constexpr int32_t kGridRows = 594;
  static constexpr int32_t kRecordBytes = 9;
  static constexpr uint16_t kMap = 9857;

  struct TGate {
    int32_t X, Y, Right, Bottom;
  };
  static constexpr TGate kGates[2] = {{5344, 5584, 5632, 5792}, {4816, 5966, 5104, 6160}};

  TGYT_SeaZoneEdit();  // Create
  ~TGYT_SeaZoneEdit();
  TGYT_SeaZoneEdit(const TGYT_SeaZoneEdit&) = delete;
  TGYT_SeaZoneEdit& operator=(const TGYT_SeaZoneEdit&) = delete;

  // --- Type tables (anything unknown gives 0) ---
  static uint8_t KindOfType(uint8_t type);
  static uint8_t TypeOfKind(uint8_t kind);
  static uint16_t PictureOfType(uint8_t type);
  static int32_t FullValueOf(uint8_t type);
  static uint16_t PictureOfKind(uint8_t kind, int32_t value);
  static bool IsIntact(const TGYT_SZ_Element& e) { return e.Value == FullValueOf(e.Type); }
  static TGYT_SZ_Rect FootprintRect(int32_t x, int32_t y, uint8_t type);
  // The mask of a picture; 0 x 0 for another picture.
  static TGYT_SBMatrixDef FootprintMask(uint16_t picture);

  // --- Operations ---
  // Builds the list from the stored layout text, in place of the list held
  // (its cells freed, the hovered facility forgotten): at most 1000
  // records, and only those of a known kind (both logged); a count beyond
  // the records present reads those there.
  void LoadLayout(const std::string& text);
  void TryPlaceAt(int32_t sx, int32_t sy);
  void DemolishHovered();
  void MouseDown(int32_t sx, int32_t sy);
  void MouseMove(int32_t sx, int32_t sy);
  void ScrollUp();
  void ScrollDown();
  void ScrollLeft();
  void ScrollRight();
  bool CanPlace(int32_t sx, int32_t sy);
  void GateAnswer(bool ok);
  // Sends A6 01 with the layout and `deviceRecords` when something changed,
  // else A6 03.
  void Submit(const std::string& deviceRecords);
  // The A6 01 payload (count, records, device records).
  std::string LayoutPayload(const std::string& deviceRecords) const;
  // Scene mode 1, everything freed, the global cleared.
  static void CloseEditor();

  void PlaceFacility();
  void InsertFacility(std::unique_ptr<TGYT_SZ_Element> e);
  void RemoveFacility(int32_t index);
  void RemoveForRepair(int32_t index) { RemoveFacility(index); }
  void PlaceGateAt(int32_t x, int32_t y);
  // Index of the gate's element (0 or 1), -1 none.
  int32_t FindGate(int32_t gate) const;
  void TakeDevice(uint8_t type) { SeaEditorHooks.ChangeDevice(type, -1); }
  void ReturnDevice(uint8_t type) { SeaEditorHooks.ChangeDevice(type, 1); }

  // --- Drawing (through the map's draw sink) ---
  void DrawFacility(const TGYT_SZ_Element& e) const;
  void DrawOverlay();
  void DrawGhostAt(int32_t sx, int32_t sy) const;
  // The scene-mode-12 pass of the viewport: the facilities in list order,
  // then the overlay.
  void DrawFacilities();

  // --- Read by others ---
  const TGYT_SZ_Element& At(int32_t i) const { return *Facilities[static_cast<size_t>(i)]; }
  bool CellTaken(int32_t cx, int32_t cy) const;

  uint8_t Changed = 0;
  uint8_t RefuseReason = 0;
  TGYT_SafeRegion SafeRegion1;
  TGYT_SafeRegion SafeRegion2;
  int32_t Count = 0;
  uint8_t Placing = 0;
  uint8_t SelectedType = 0;
  std::vector<std::unique_ptr<TGYT_SZ_Element>> Facilities;  // the first Count, in drawing order
  int32_t MouseX = 0, MouseY = 0;
  int32_t PlacePoint[2] = {0, 0};
  TGYT_SZ_Rect PlaceRect;
  uint8_t Mode = 0;
  int32_t HoverIndex = -1;

 private:
  // Adds `delta` at every masked cell of the element's footprint (inside
  // the grid). The grid counts the facilities on a cell, so that a stored
  // layout whose facilities overlap frees a cell only when the last one on
  // it goes; placements never overlap, so a count is 0 or 1 there.
  void MarkCells(const TGYT_SZ_Element& e, int32_t delta);
  void WorldPoint(int32_t sx, int32_t sy, int32_t& wx, int32_t& wy) const;
  std::vector<uint16_t> cells_;  // [cx][cy]
};

extern TGYT_SeaZoneEdit* GYT_SeaZoneEdit;

// The editing state, made (stage lifetime) when there is none.
TGYT_SeaZoneEdit& SeaZoneEditor();
// The start of editing (the server's go-ahead): the view at (6900, 3700),
// map 9857 loaded when another is current, scene mode 12, the editing
// state made, the sea mask read again (earlier gate changes undone) and
// the stored layout loaded.
void StartSeaZoneEditing(const std::string& layout);

// The gates on the live sea map: state 0 (broken: the posts), 1 (closed)
// or 2 (open) at a gate's anchor; another position changes nothing.
void SetGateState(int32_t state, int32_t x, int32_t y);
// The ship-obstacle bit of ship cell (cx, cy); cells outside the map's
// ship cells or the 640 x 480 mask are left alone.
void SetShipBlock(int32_t cx, int32_t cy, bool blocked);

#pragma once
// The look of a housing street: a table of layer-3 element values, one cell
// per element slot of the street's scene map, built from the server's plot
// records (land-and-house sub-codes 16 and 34) and handed to the scene map.
// Streets 21000-21009 (kind 1) have 100 cells, 22000-22006 (kind 2) 87.
// A cell value 2 shows the slot, 5 hides it, 21002..2200806 shows the slot
// with the picture of that number; an empty plot's values lie above 2200806
// and hide it. Each plot sets three cells: its house, its ground-floor door
// and its signboard.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// 1 or 2 for a housing street, 0 for another map.
uint8_t StreetKindOf(int32_t street);
// The cell count of a street kind (100, 87; 0 for kind 0).
size_t StreetCellCount(uint8_t kind);
// The base table of a street kind: every cell 5 except the fixed scenery
// cells, which are 2.
std::vector<uint32_t> StreetBaseCells(uint8_t kind);
// Sets the house, door and signboard cells of the plot of a 30-byte plot
// record (`record` at least 13 bytes: plot number at 8, style at 9, ground
// door at 10, signboard kind at 12). A plot number outside the street's
// table, or a table too short for a cell, sets nothing.
void SetStreetPlotCells(std::vector<uint32_t>& cells, uint8_t kind, const std::string& record);
// The door number of the own map number's 4th and 5th decimal digits n:
// (n + 1) div 2; 0 for a map number of fewer than five digits (no door).
uint8_t DoorNumberOfMap(int32_t map);

// The cell table as the last housing street left it (held for the stage).
extern std::vector<uint32_t> StreetViewCells;

// Sub-code 16 (second step): street id and plot records. In scene mode 1 on
// a housing street the table is rebuilt from the base and the records and
// handed to the scene map; the door rule is applied to each record. On a
// map that is no housing street nothing is applied (the last street's
// table would change elements that are no plots).
void ApplyStreetView(const std::string& fields);
// Sub-code 34 (second step): street id and one record. Scene mode 1 on a
// housing street: the record's cells set, then every cell applied to its
// slot (a picture value shows it with that picture, 5 or above 2200807
// hides it, 0 and 2 leave it). Scene mode 8: the door rule.
void ApplyStreetPlot(const std::string& fields);

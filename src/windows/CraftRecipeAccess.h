#pragma once
// What the crafting windows read of the recipe table: one record as its
// fields (55 bytes, little-endian: product 0, five materials of item id and
// signed 32-bit count from 2, level 32, two requirements of signed 32-bit
// id and 16-bit level from 34, group key 46, organisation rank 50, the
// charm-exempt byte 52), the table made when absent and freed when
// crafting ends, the record number of a product, the requirement lines of
// a recipe and the products a crafting kind lists.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t kCraftRecordBytes = 55;
constexpr int32_t kCraftMaterials = 5, kCraftRequirements = 2;
constexpr size_t kCraftMaxRows = 256;

struct TCraftRecord {
  std::array<uint8_t, kCraftRecordBytes> Bytes{};
  uint16_t Product() const;
  uint16_t MaterialId(int32_t i) const;   // i 0..4; 0 out of range
  int32_t MaterialCount(int32_t i) const; // 0 out of range
  uint8_t Level() const { return Bytes[32]; }
  int32_t RequirementId(int32_t i) const;       // i 0..1
  uint16_t RequirementLevel(int32_t i) const;
  int32_t GroupKey() const;
  uint16_t Rank() const;
  uint8_t CharmExempt() const { return Bytes[52]; }
  // Materials up to the first count of 0 or below (a negative count ends
  // the list too).
  int32_t MaterialLines() const;
  // Requirements up to the first level of 0.
  int32_t RequirementLines() const;
};

// Makes the table when none exists (reading the file).
void EnsureCraftRecipeTable();
// Frees the table; the next crafting window reads the file again.
void FreeCraftRecipeTable();
// The record number of the product's recipe, 0 when none or no table.
int32_t CraftRecipeNumber(uint16_t product);
// Record n of the table; false (the record cleared) for none.
bool CraftRecipeRecord(int32_t recipe, TCraftRecord& out);

// The rows a crafting kind lists and what the kind sets on the window.
struct TCraftRows {
  std::vector<uint16_t> Products;  // at most kCraftMaxRows
  bool IgnoreMaterials = false;
};

// Least version: the requirement lines carry no work-skill names and the lists follow one rule (records of class = kind with a first material and group key 0) until the recipe table's description and list rules take their place
// The requirement lines of the recipe window's detail list for a record.
std::vector<std::string> CraftDescriptionLines(const TCraftRecord& record);
// The products the kind lists, walking records 1..16999.
TCraftRows CraftListRows(int32_t kind);

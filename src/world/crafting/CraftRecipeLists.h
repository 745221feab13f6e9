#pragma once
// Which products the recipe window offers for a crafting kind: a category
// code of the chooser (the tool in use deciding the tier), a tool item id,
// a headquarters, practice or feature code. Each kind has its rule over the
// recipe table (CraftRecipeTable, world/crafting/TZil_ComPos.h): product-id ranges,
// classes (product div 1000) and offsets (product mod 1000), group keys,
// fixed lists, the own character's advanced work skills and practice
// entries, the headquarters of the current map or the server's cycle code.
// Walks visit recipes 1..16999 in order; a list holds at most 256 rows.
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t kMaxRecipeRows = 256;
constexpr int32_t kLastWalkedRecipe = 16999;

struct TRecipeRow {
  uint16_t Product = 0;
  std::string Name;  // the product item's name, or the rule's fixed name
};

struct TRecipeList {
  std::vector<TRecipeRow> Rows;
  // The material tests pass without looking at the bags.
  bool IgnoreMaterials = false;
  // The animated cursor of automatic crafting ("cursor\...ani", under the
  // program folder); empty: the window keeps the file it had.
  std::string CursorFile;
  // The work skill the message window shows while crafting (Part of the
  // player state: 1..11 a work skill); -1 leaves it as it is.
  int32_t ShownWorkSkill = -1;
  // The tool's window of product offsets (strictly between the two), 0 and
  // 0 for kinds without one.
  int32_t ToolLower = 0, ToolUpper = 0;
};

// The rows, flags and cursor of the kind (a kind without a rule: no rows).
// Reads the recipe table when it exists (no table: no recipe rows), the
// tool in use (Role->AdvancedToolId, left unchanged: the tiers of the
// extended tool families count as their base tools only for the listing).
TRecipeList ListRecipesForKind(int32_t kind);

// The listing check of the basic tools: the recipe's skill tier
// (RecipeSkillTier) must not pass the kind's limit (2 for 41001, else 1)
// and kinds 41001 (smelting, n = 6), 45011 and 45024 (n = 1) need their
// work skill; then a product whose item is made by tools of this class
// (ToolAllowsRecipe) is listed, any other one when it has materials and
// group key 0. False for a recipe out of the table.
bool IsListedForKind(int32_t kind, int32_t recipe);
// The item table index of the recipe's product when its item record marks
// it a tool product (kind flag byte 467 = 2, value 468 = 1) of the kind's
// class (kinds 11..15, 18, 20, 22, 25..27: class = kind; 45011 and 45024:
// class 23 or 24); -1 otherwise.
int32_t ToolAllowsRecipe(int32_t kind, int32_t recipe);

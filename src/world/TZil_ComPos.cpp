#include "world/TZil_ComPos.h"

#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "world/RecordFields.h"

TZil_ComPos* CraftRecipeTable = nullptr;

namespace {
constexpr size_t kRankOffset = 38;
}

void TZil_ComPos::Load(const std::string& fileName) {
  recipes_.clear();
  std::string data;
  if (!platform::ReadWholeFile(fileName, data)) return;
  const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
  for (size_t at = 0; at + kRecipeRecordSize <= data.size() && Count() < kMaxRecipes; at += kRecipeRecordSize)
    recipes_.push_back({GetU16(bytes + at), GetU16(bytes + at + kRankOffset)});
}

int32_t TZil_ComPos::Add(uint16_t product, uint16_t rank) {
  recipes_.push_back({product, rank});
  return Count();
}

int32_t TZil_ComPos::RecipeOf(uint16_t product) const {
  if (product == 0) return 0;
  for (size_t i = 0; i < recipes_.size(); ++i)
    if (recipes_[i].Product == product) return static_cast<int32_t>(i) + 1;
  return 0;
}

uint16_t TZil_ComPos::RequiredRank(int32_t recipe) const {
  if (recipe < 1 || recipe > Count()) return 0;
  return recipes_[static_cast<size_t>(recipe) - 1].Rank;
}

TZil_ComPos& CraftRecipes() {
  if (!CraftRecipeTable) {
    CreateGlobal(ProgramLifetime(), CraftRecipeTable, "CraftRecipeTable");
    CraftRecipeTable->Load(DataPath("Dat\\Cmpnent.Dat"));
  }
  return *CraftRecipeTable;
}

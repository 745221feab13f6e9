// The crafting recipe table and the recipe lists on arbitrary cmpnent files:
// the file is read through the table's one create routine, then the input's
// steps describe products, list kinds with random tools, cycle codes,
// practice values and advanced skills, and ask the listing checks for any
// recipe number. Nothing is read outside the records, the product index or
// the name tables (the sanitizers watch), a description has at most
// 1 + 5 + 2 + 1 lines and its copy is the recipe's record (or all zeros
// without a recipe), no list passes 256 rows, and the product index always
// names the last record of its product.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "session/TControlBarState.h"
#include "session/TProgramSettings.h"
#include "world/crafting/CraftRecipeLists.h"
#include "world/crafting/HiddenCraftProducts.h"
#include "world/crafting/TZil_ComPos.h"
#include "world/role/Tqo_Role.h"

namespace recipe_table_fuzz {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

uint64_t MakeWorld() {
  MakeFuzzWorld("recipe_table");
  platform::CreateDirectories(DataPath("Dat"));
  return StageLifetime().Mark();
}

void CheckIndex(const TZil_ComPos& t) {
  std::array<int32_t, 65536> last{};
  for (int32_t n = 1; n <= t.Count(); ++n) last[t.Recipe(n)->Product()] = n;
  last[0] = 0;
  for (size_t p = 0; p < last.size(); ++p) Check(t.RecipeOf(static_cast<uint16_t>(p)) == last[p]);
}

void Describe(const TZil_ComPos& t, uint16_t product) {
  std::array<uint8_t, kRecipeRecordSize> copy;
  copy.fill(0xA5);
  const std::vector<std::string> lines = t.DescribeRecipe(product, copy);
  Check(lines.size() <= 1 + kRecipeIngredients + kRecipeRequirements + 1);
  const TRecipe* r = t.Recipe(t.RecipeOf(product));
  if (r) {
    Check(copy == r->Bytes);
    Check(!lines.empty());
  } else {
    Check(lines.empty());
    Check(std::all_of(copy.begin(), copy.end(), [](uint8_t b) { return b == 0; }));
  }
}

// A kind: mostly one of the kinds the rules name, sometimes any value.
int32_t Kind(TFuzzInput& in) {
  static const int32_t kKinds[] = {0,     11,    12,    18,    20,    23,    24,    25,    27,    93,    96,
                                   97,    99,    101,   113,   160,   161,   162,   201,   40145, 41001, 41003,
                                   41010, 41011, 41037, 41055, 41262, 41264, 41267, 42001, 42002, 42003, 42115,
                                   42116, 45011, 45017, 45024, 45031, 45205, 45215, 45242, 45244, 45402, 45419,
                                   58098, 61262, 61442, 61544, 61694};
  const uint8_t b = in.U8();
  if (b < sizeof(kKinds) / sizeof(kKinds[0])) return kKinds[b];
  return in.U16();
}

int32_t Tool(TFuzzInput& in) {
  static const int32_t kTools[] = {0,     41002, 45006, 45230, 45231, 45232, 45236, 45237, 45238, 45245,
                                   45247, 45285, 45287, 45291, 45293, 45299, 45301, 45337, 45339, 45343,
                                   45345, 45351, 45353, 45003, 45004, 45009, 45012, 45019, 45022};
  const uint8_t b = in.U8();
  if (b < sizeof(kTools) / sizeof(kTools[0])) return kTools[b];
  return in.U16();
}

}  // namespace recipe_table_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace f = recipe_table_fuzz;
  static const uint64_t mark = f::MakeWorld();
  TFuzzInput in(data, size);
  // The file: a length (at most the rest of the input), then its bytes.
  const size_t length = std::min<size_t>(in.U16() | static_cast<size_t>(in.U8()) << 16, size);
  const size_t start = std::min<size_t>(3, size);
  const size_t fileBytes = std::min(length, size - start);
  platform::WriteFileAtomic(DataPath("Dat\\Cmpnent.Dat"),
                            std::string(reinterpret_cast<const char*>(data) + start, fileBytes));
  TFuzzInput steps(data + start + fileBytes, size - start - fileBytes);

  CreateFuzzGlobal(StageLifetime(), Role, "Role");
  CreateFuzzGlobal(StageLifetime(), ControlBarState, "ControlBarState");
  CreateFuzzGlobal(StageLifetime(), ProgramSettings, "ProgramSettings");
  FreeGlobal(&CraftRecipeTable);
  TZil_ComPos& table = CraftRecipes();
  f::Check(table.Count() == static_cast<int32_t>(std::min<size_t>(fileBytes / kRecipeRecordSize, kMaxRecipes)));
  f::CheckIndex(table);

  for (int n = 0; steps.More() && n < 64; ++n) {
    switch (steps.U8() % 9) {
      case 0: f::Describe(table, steps.U16()); break;
      case 1: {
        // A product of the file, so that the descriptions meet real records.
        if (table.Count() > 0) f::Describe(table, table.Recipe(1 + steps.U16() % table.Count())->Product());
        break;
      }
      case 2: {
        Role->AdvancedToolId = f::Tool(steps);
        const int32_t tool = Role->AdvancedToolId;
        const TRecipeList list = ListRecipesForKind(f::Kind(steps));
        f::Check(list.Rows.size() <= kMaxRecipeRows);
        f::Check(Role->AdvancedToolId == tool);
        break;
      }
      case 3: ControlBarState->CycleCode = steps.U8(); break;
      case 4: {
        const size_t at = steps.U8() % Role->Practice.size();
        Role->Practice[at] = {steps.U8(), steps.U8(), steps.U16(), 0};
        break;
      }
      case 5: {
        const size_t at = steps.U8() % Role->SecondTierSkills.size();
        Role->SecondTierSkills[at] = {steps.U8(), steps.U8(), steps.U16(), 0};
        break;
      }
      case 6: {
        const int32_t kind = f::Kind(steps), recipe = steps.I32();
        IsListedForKind(kind, recipe);
        f::Check(ToolAllowsRecipe(kind, recipe) >= -1);
        const uint8_t tier = table.RecipeSkillTier(recipe);
        f::Check(tier <= 3 || (tier >= 21 && tier <= 23));
        break;
      }
      case 7: {
        const int32_t id = steps.I32();
        RequirementName(id);
        RequirementSuffix(id);
        IsHiddenCraftProduct(id);
        break;
      }
      default: ProgramSettings->SpecialServer = steps.U8() & 1; break;
    }
  }
  FreeGlobal(&CraftRecipeTable);
  StageLifetime().EndAfter(mark);
  return 0;
}

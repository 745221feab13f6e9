// The tables of the program's global pointers, which the check after every
// test reads, name every global pointer the sources of their layers declare:
// a new global cannot escape the check.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <span>
#include <string>

#include "session/ModelGlobalPointers.h"
#include "shell/GlobalPointers.h"
#include "windows/ViewGlobalPointers.h"

namespace {

// The variable a line declares when it is an `extern` pointer (or array of
// pointers) that is no constant; empty otherwise.
std::string DeclaredPointer(const std::string& line) {
  if (line.rfind("extern ", 0) != 0 || line.rfind("extern const ", 0) == 0) return "";
  std::string declaration = line.substr(0, line.find(';'));
  if (declaration.size() == line.size() || declaration.find('(') != std::string::npos) return "";
  declaration = declaration.substr(0, declaration.find('['));
  const size_t star = declaration.rfind('*');
  if (star == std::string::npos) return "";
  std::string name;
  for (char c : declaration.substr(star + 1))
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') name += c;
  return name;
}

// The global pointers declared in the headers under `root`.
std::set<std::string> DeclaredGlobalPointers(const std::string& root) {
  std::set<std::string> names;
  if (!std::filesystem::exists(root)) return names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line))
      if (std::string name = DeclaredPointer(line); !name.empty()) names.insert(name);
  }
  return names;
}

// The global pointers declared under the folders of src named.
std::set<std::string> DeclaredIn(std::initializer_list<const char*> folders) {
  std::set<std::string> names;
  for (const char* folder : folders) names.merge(DeclaredGlobalPointers(std::string(QO_SOURCE_ROOT) + "/" + folder));
  return names;
}

// The names of a table, failing on a name listed twice.
std::set<std::string> Listed(std::span<const TGlobalPointer> table) {
  std::set<std::string> listed;
  for (const TGlobalPointer& global : table) EXPECT_TRUE(listed.insert(global.name).second) << global.name;
  return listed;
}

}  // namespace

TEST(GlobalPointers, OnlyPointerVariablesCountAsGlobals) {
  struct Case {
    const char* line;
    const char* name;
  };
  const Case cases[] = {
      {"extern Tqo_MenuHandler* MenuHandler;", "MenuHandler"},
      {"extern Tqo_PlainPic* LightMaskPictures[kLightMaskCount];", "LightMaskPictures"},
      {"extern TFileLog *ErrorLog;  // the errors", "ErrorLog"},
      {"extern const char* const kChecksumFiles[17];", ""},
      {"extern uint16_t ItemCount;", ""},
      {"extern Tqo_Form* MakeForm(int kind);", ""},
      {"  extern Tqo_Form* Indented;", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DeclaredPointer(c.line), c.name) << c.line;
}

TEST(GlobalPointers, TheTableNamesEveryGlobalPointerTheSourcesDeclare) {
  const std::set<std::string> declared = DeclaredGlobalPointers(QO_SOURCE_ROOT);
  ASSERT_GT(declared.size(), 80u);  // the scan found the declarations
  std::set<std::string> listed;
  for (const TGlobalPointer& global : GlobalPointers()) EXPECT_TRUE(listed.insert(global.name).second) << global.name;
  EXPECT_EQ(listed, declared);
}

TEST(GlobalPointers, EachLayersTableNamesTheGlobalsOfItsLayersAndBelow) {
  const std::set<std::string> model = DeclaredIn({"platform", "core", "text", "media", "ui", "net", "requests", "world",
                                                  "scene", "session", "battle/model", "sea/model", "games/model"});
  ASSERT_GT(model.size(), 40u);
  EXPECT_EQ(Listed(ModelGlobalPointers()), model);
  std::set<std::string> views = model;
  views.merge(DeclaredIn({"windows", "battle/screen", "sea/windows", "games/windows"}));
  ASSERT_GT(views.size(), model.size());
  EXPECT_EQ(Listed(ViewGlobalPointers()), views);
}

TEST(GlobalPointers, NoneIsHeldBetweenTests) { EXPECT_TRUE(HeldGlobalPointers().empty()); }

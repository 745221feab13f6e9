// The table of the program's global pointers, which the check after every
// test reads, names every global pointer the sources declare: a new global
// cannot escape the check.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "shell/GlobalPointers.h"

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
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line))
      if (std::string name = DeclaredPointer(line); !name.empty()) names.insert(name);
  }
  return names;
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

TEST(GlobalPointers, NoneIsHeldBetweenTests) { EXPECT_TRUE(HeldGlobalPointers().empty()); }

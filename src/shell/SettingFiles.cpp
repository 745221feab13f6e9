#include "shell/SettingFiles.h"

#include "core/FileLog.h"
#include "media/CharacterSet.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "session/TProgramSettings.h"
#include "shell/TForm1.h"

int32_t LanguageType = 0;

namespace {

constexpr const char* kGameSettingFile = "GameSetting.ini";
constexpr const char* kChineseSection = "ChineseTranslate";
constexpr const char* kChineseKey = "ChineseType";

}  // namespace

void InitSettingFiles() {
  LoadSettingIni();
  LoadGameSettingIni();
  SetChineseTypeSaver(SaveChineseType);
}

void ReadLanguageType() {
  LanguageType = 0;
  std::string path = DataPath("version\\OVMRVer.ini");
  if (!platform::FileExists(path)) return;
  LanguageType = platform::IniFile(path).ReadInteger("LanguageType", "Type", 0);
}

void LoadSettingIni() {
  Sp_Wugon_Open = 0;
  Sp_Wugon_ProcessTime = 0;
  Test_KongFuId = 0;
  Test_KongFuFSPLV = 0;
  std::string path = platform::ResolvePath("setting\\Setting.ini");
  if (!platform::FileExists(path)) return;
  platform::IniFile ini(path);
  Sp_Wugon_Open = static_cast<uint8_t>(ini.ReadInteger("SpWugon", "Sp_Wugon_Open", 0));
  // Seconds in the file; a value past the 32-bit range of milliseconds is
  // held at its end rather than wrapped.
  int64_t ms = static_cast<int64_t>(ini.ReadInteger("SpWugon", "Sp_Wugon_ProcessTime", 0)) * 1000;
  Sp_Wugon_ProcessTime = static_cast<int32_t>(ms > INT32_MAX ? INT32_MAX : ms < INT32_MIN ? INT32_MIN : ms);
  Test_KongFuId = ini.ReadInteger("KongFuId", "Test_KongFuId", 0);
  Test_KongFuFSPLV = ini.ReadInteger("KongFuFSPLV", "Test_KongFuFSPLV", 0);
}

void LoadGameSettingIni() {
  ChineseType = 0;
  std::string path = ProgramPath(kGameSettingFile);
  if (platform::FileExists(path)) {
    platform::IniFile ini(path);
    if (!ini.Fault().empty()) WriteErrorLog(std::string(kGameSettingFile) + " " + ini.Fault() + ": the defaults apply");
    ChineseType = ini.ReadInteger(kChineseSection, kChineseKey, 0);
  } else if (platform::EntryExists(path)) {
    // A pipe, a device or a folder in its place is neither read nor replaced.
    WriteErrorLog(std::string(kGameSettingFile) + " is not a regular file: the defaults apply");
  } else {
    platform::WriteFileAtomic(path, "");
  }
}

void SaveGameSettingIni() { SaveChineseType(ChineseType); }

void SaveChineseType(int32_t value) {
  WriteIniInteger(ProgramPath(kGameSettingFile), kChineseSection, kChineseKey, value);
}

bool WriteIniInteger(const std::string& file, const std::string& section, const std::string& key, int32_t value) {
  std::string path = platform::ResolvePath(file);
  if (!platform::FileExists(path)) return false;
  platform::IniFile ini(path);
  return ini.WriteInteger(section, key, value);
}

std::string OtherDatPath() { return platform::ResolvePath(platform::JoinPath(platform::ExecutableFolder(), "Other.dat")); }

void LoadOtherDat() {
  SilentDisplaySwitch = 0;
  // Two bytes; the bound leaves room for a longer file of a later client.
  constexpr int64_t kMostOtherDatBytes = 4096;
  const std::string path = OtherDatPath();
  std::string data, fault;
  if (!platform::EntryExists(path)) return;
  if (!platform::ReadBoundedFile(path, kMostOtherDatBytes, data, fault)) {
    WriteErrorLog("Other.dat " + fault + ": the display defaults apply");
    return;
  }
  if (!data.empty() && (data[0] == 0 || data[0] == 1)) FullScreen = static_cast<uint8_t>(data[0]);
  if (data.size() >= 2) SilentDisplaySwitch = static_cast<uint8_t>(data[1]);
}

bool SaveOtherDat() {
  std::string data;
  data.push_back(static_cast<char>(FullScreen ? 1 : 0));
  data.push_back(static_cast<char>(SilentDisplaySwitch));
  return platform::WriteFileAtomic(OtherDatPath(), data);
}

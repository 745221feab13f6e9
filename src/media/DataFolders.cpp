#include "media/DataFolders.h"

#include "core/FileLog.h"
#include "platform/Files.h"

namespace {

std::string gDataFolder;
std::string gProgramFolder;

std::string WithSlash(const std::string& folder) { return platform::JoinPath(folder, ""); }

// `name` under `folder`, not yet resolved.
std::string UnderFolder(const std::string& folder, const std::string& name) {
  // Made in place, in one allocation: a path is made for every file looked
  // up, mostly a name under the folder.
  std::string path;
  path.reserve(folder.size() + name.size());
  path.append(folder).append(name);
  platform::NormalizePathInPlace(path);  // the folder is normalised already
  const std::string_view n = std::string_view(path).substr(folder.size());
  if ((!n.empty() && n[0] == '/') || n.starts_with(folder)) path.erase(0, folder.size());
  return path;
}

}  // namespace

void InitDataFolders() {
  std::string exe = WithSlash(platform::ExecutableFolder());
  std::string upper = exe;
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  size_t at = upper.find("ZEDIR");
  if (at == std::string::npos) {
    gDataFolder = gProgramFolder = exe;
    return;
  }
  std::string before = exe.substr(0, at);
  gDataFolder = before + "share/";
  // The folder keeps the spelling it has on disk.
  gProgramFolder = before + exe.substr(at, 5) + "/";
}

void MigrateZedirFolders() {
  WriteLog("data folder " + DataFolder() + ", program folder " + ProgramFolder() +
           "; no old zedir data folders to move on this platform");
}

const std::string& DataFolder() {
  if (gDataFolder.empty()) InitDataFolders();
  return gDataFolder;
}

const std::string& ProgramFolder() {
  if (gProgramFolder.empty()) InitDataFolders();
  return gProgramFolder;
}

void SetDataFolders(const std::string& dataFolder, const std::string& programFolder) {
  gDataFolder = WithSlash(platform::NormalizePath(dataFolder));
  gProgramFolder = programFolder.empty() ? gDataFolder : WithSlash(platform::NormalizePath(programFolder));
}

std::string DataPathAsWritten(const std::string& name) { return UnderFolder(DataFolder(), name); }

std::string DataPath(const std::string& name) { return platform::ResolvePath(DataPathAsWritten(name)); }

bool FindDataFile(const std::string& name, std::string& found) {
  return platform::FindFile(DataPathAsWritten(name), found);
}

platform::FoundFile ReadDataFile(const std::string& name, std::string& found, std::string& data) {
  return platform::FindAndReadFile(DataPathAsWritten(name), found, data);
}

bool DataFolderExists(const std::string& name) { return platform::DirectoryExists(DataPathAsWritten(name)); }

std::string ProgramPath(const std::string& name) { return platform::ResolvePath(UnderFolder(ProgramFolder(), name)); }

void RecoverSavedFiles() {
  // Every folder the program writes into: the per-character files, the
  // screenshots, the assistant's and the archives' folders, and the
  // working folder (settings and the contact lists of a client without
  // "prlfile").
  platform::SaveRecovery r = platform::RecoverInterruptedSaves(
      {platform::ExecutableFolder(), ProgramFolder(), DataFolder(), DataPath("prlfile"), platform::CurrentDirectory(),
       platform::JoinPath(platform::CurrentDirectory(), "screenshot"), DataPath("mainpic"), DataPath("pic")});
  for (const std::string& note : r.notes) WriteErrorLog(note);
  if (r.completed + r.removed > 0)
    WriteLog("interrupted saves: " + std::to_string(r.completed) + " file sets completed, " +
             std::to_string(r.removed) + " temporary files removed");
  if (r.unfinished > 0) WriteErrorLog(std::to_string(r.unfinished) + " interrupted file sets could not be completed");
  if (r.damaged > 0) WriteErrorLog(std::to_string(r.damaged) + " damaged file set journals were removed");
}

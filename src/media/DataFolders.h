#pragma once
// Where the game's files live. The installed layout keeps the program in a
// "zedir" folder and the data (archives, "dat" tables, per-character files)
// in a "share" folder beside it; otherwise both are the executable's folder.
// Every data file name ("dat\Item.dat", "pic\menu.mrg") is opened through
// DataPath, so this unit is the one place that says where they are.
#include <cstdint>
#include <string>

namespace platform {
enum class FoundFile : uint8_t;
}

// Sets the data folder and the program folder from the executable's folder:
// when that folder, upper-cased, contains "ZEDIR", the data folder is the part
// before it + "share/" and the program folder the part before it + the
// "zedir" folder; otherwise both are the executable's folder. Runs before any
// settings file is read; the accessors below run it on first use.
void InitDataFolders();

// Moves data from the old "zedir" folders into the "share" layout on the
// original platform; here the data never lived there, so it only logs.
void MigrateZedirFolders();

// Both end in "/".
const std::string& DataFolder();
const std::string& ProgramFolder();

// Sets both folders (tests and tools); an empty program folder takes the
// data folder.
void SetDataFolders(const std::string& dataFolder, const std::string& programFolder = "");

// The path of a data file: `name` (Windows separators allowed) under the data
// folder, unless it is absolute or already starts with the data folder;
// resolved without regard to case.
std::string DataPath(const std::string& name);
// DataPath and whether a file is there, in one look: true when a file
// matches, with its path in `found`; otherwise false, with `found` as
// DataPath gives it.
bool FindDataFile(const std::string& name, std::string& found);
// FindDataFile and reading the file, in one look (platform::FindAndReadFile).
platform::FoundFile ReadDataFile(const std::string& name, std::string& found, std::string& data);
// The same under the program folder.
std::string ProgramPath(const std::string& name);
// `name` under the data folder as DataPath places it, not yet resolved: for
// a call that resolves the path itself (a file set's Add, DirectoryExists),
// so a missing name is not searched for twice.
std::string DataPathAsWritten(const std::string& name);
// Whether `name` under the data folder is a folder, found regardless of
// case.
bool DataFolderExists(const std::string& name);

// Completes the saves a crash or a kill interrupted and removes their stale
// temporary files (platform::RecoverInterruptedSaves) in every folder the
// client saves into: the executable's, the program and data folders, the
// data folder's "prlfile", "mainpic" and "pic", the working folder and its
// "screenshot". Runs at start-up once the logs are open, before anything
// is saved; what it did is logged, each journal refused or dropped in a
// line of the error log.
void RecoverSavedFiles();

#pragma once
// Shared test helpers: temporary folders, the injected clock, the headless
// platform, and byte-string helpers.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/Clock.h"
#include "testkit/FakeClock.h"

namespace testing_support {

// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return path_; }
  // Path of a name inside the folder (Windows separators allowed).
  std::string File(const std::string& name) const;
  // Writes a file inside the folder, creating its sub-folders.
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;

 private:
  std::string path_;
};

// Installs a FakeClock for the object's lifetime.
class ScopedFakeClock {
 public:
  explicit ScopedFakeClock(platform::LocalTime start = {2024, 3, 9, 8, 5, 7, 42});
  ~ScopedFakeClock();
  testkit::FakeClock& operator*() { return clock_; }
  testkit::FakeClock* operator->() { return &clock_; }

 private:
  testkit::FakeClock clock_;
};

// Makes the current directory `path` for the object's lifetime.
class ScopedCurrentDir {
 public:
  explicit ScopedCurrentDir(const std::string& path);
  ~ScopedCurrentDir();

 private:
  std::string old_;
};

// Records the objects the lifetimes free while it exists, passing each on
// to the hook installed before it. A freed object's address may be taken
// by the next one made, so "was it freed" is asked here, not by comparing
// addresses.
class ScopedFreedObjects {
 public:
  ScopedFreedObjects();
  ~ScopedFreedObjects();
  ScopedFreedObjects(const ScopedFreedObjects&) = delete;
  ScopedFreedObjects& operator=(const ScopedFreedObjects&) = delete;
  // Whether the object at that ObjectAddress was freed since the watch began.
  bool Freed(const void* object) const;
};

// The program's logs opened under a fresh temporary folder for the object's
// lifetime (install the fake clock first: opening a log waits 100 ms).
class ScopedProgramLogs {
 public:
  ScopedProgramLogs();
  ~ScopedProgramLogs();
  // The error log's contents so far.
  std::string ErrorText() const;
  // The general log's contents so far.
  std::string LogText() const;

 private:
  TempDir dir_;
};

// Makes `folder` the executable's folder (where "Other.dat" lies) and the
// data and program folders for the object's lifetime.
class ScopedExecutableFolder {
 public:
  explicit ScopedExecutableFolder(const std::string& folder);
  ~ScopedExecutableFolder();
};

// Bytes from a list of values: Bytes({0x01, 0x00}).
std::string Bytes(std::initializer_list<int> values);
// Bytes from hexadecimal text, blanks ignored: Hex("7E 00 64").
std::string Hex(const std::string& text);
// Hexadecimal text of bytes, "7E 00 64", for readable failure messages.
std::string ToHex(const std::string& bytes);

// A fresh headless platform host (events, message boxes and frame cleared).
void ResetHeadlessHost();

}  // namespace testing_support

#pragma once
// Starting the project's Python scripts from tests.
#include <string>

namespace testing_support {

// The Python interpreter to run a script with, quoted for a shell command:
// the interpreter's own path, asked of "python3" once per process, so a
// launcher standing in front of it (a version manager's shim takes seconds
// to start) runs once rather than for every script a test runs; "python3"
// itself when the question gets no answer.
const std::string& PythonCommand();

}  // namespace testing_support

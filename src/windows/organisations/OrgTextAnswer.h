#pragma once
// The answer of an organisation window to its opener: (ok, text).
#include <functional>
#include <string>

using TOrgTextAnswer = std::function<void(bool ok, const std::string& text)>;

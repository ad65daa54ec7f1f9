#pragma once
// Plain stderr logging; WarnOnce keeps repeated data problems to a single line.
#include <string_view>

namespace engine::log {
void Info(std::string_view msg);
void Warn(std::string_view msg);
/// Logs `msg` the first time `key` is seen in this process.
void WarnOnce(std::string_view key, std::string_view msg);
void Error(std::string_view msg);
/// Silences Info (tests and headless runs keep stderr for problems).
void SetQuiet(bool quiet);
} // namespace engine::log

/*
 * Prints each message as one tagged line on stderr; the quiet flag drops info lines, while
 * warnings and errors get through regardless.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <string>
#include <unordered_set>

namespace engine::log {
namespace {
bool g_quiet = false;
void Write(const char* level, std::string_view msg) {
    // The precision bounds the print, since a string_view need not end in a null byte.
    std::fprintf(stderr, "[%s] %.*s\n", level, static_cast<int>(msg.size()), msg.data());
}
} // namespace

void Info(std::string_view msg) {
    if (!g_quiet) Write("info", msg);
}
void Warn(std::string_view msg) {
    Write("warn", msg);
}
void Error(std::string_view msg) {
    Write("error", msg);
}
void SetQuiet(bool quiet) {
    g_quiet = quiet;
}

void WarnOnce(std::string_view key, std::string_view msg) {
    static std::unordered_set<std::string> seen;
    if (seen.insert(std::string(key)).second) Warn(msg);
}
} // namespace engine::log

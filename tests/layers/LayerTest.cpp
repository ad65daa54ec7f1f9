// Layers point one way: app -> content -> game -> engine. Game and content reach the machine only
// through the engine, never through SDL or the platform module (the composition root excepted).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Include {
    std::string file; // relative to src/
    int line;
    std::string target;
};

std::vector<Include> IncludesUnder(const std::string& layer) {
    const fs::path src = fs::path(HB_SOURCE_DIR) / "src";
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<Include> out;
    for (const auto& entry : fs::recursive_directory_iterator(src / layer)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path());
        std::string text;
        for (int n = 1; std::getline(in, text); ++n) {
            std::smatch m;
            if (std::regex_search(text, m, include))
                out.push_back({fs::relative(entry.path(), src).string(), n, m[1].str()});
        }
    }
    return out;
}

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

// The files that put the game together on a platform: they alone may name the platform module.
const std::set<std::string> kCompositionRoot = {"content/Boot.cpp", "content/meta/MetaServices.cpp"};

struct Rule {
    const char* layer;
    std::vector<std::string> forbidden; // include prefixes this layer may not use
};

const Rule kRules[] = {
    {"engine", {"game/", "content/", "app/"}},
    {"game", {"content/", "app/", "SDL", "engine/platform/"}},
    {"content", {"app/", "SDL", "engine/platform/"}},
};

} // namespace

TEST(Layers, IncludesPointDownwardAndGameCodeNeverNamesSdlOrThePlatform) {
    for (const Rule& rule : kRules) {
        const std::vector<Include> includes = IncludesUnder(rule.layer);
        ASSERT_FALSE(includes.empty()) << "no sources found under src/" << rule.layer;
        for (const Include& inc : includes) {
            if (kCompositionRoot.count(inc.file) && StartsWith(inc.target, "engine/platform/")) continue;
            for (const std::string& prefix : rule.forbidden)
                EXPECT_FALSE(StartsWith(inc.target, prefix))
                    << inc.file << ":" << inc.line << " includes " << inc.target << " (" << rule.layer
                    << " may not reach " << prefix << ")";
        }
    }
}

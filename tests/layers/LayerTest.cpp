// Layers point one way: app -> content -> game -> engine. Game and content reach the machine only
// through the engine, never through SDL or the platform module (the composition root excepted), and
// the engine headers they include must not bring SDL in behind their back either.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <queue>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Include {
    int line;
    std::string target;
    bool quoted; // "..." rather than <...>
};

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

// The sources under one src/ folder, their includes read once and resolved as the compiler does for
// "..." (next to the including file, then from src/). Paths are relative to src/.
class SourceTree {
  public:
    explicit SourceTree(fs::path src) : m_src(std::move(src)) {}

    std::vector<std::string> FilesUnder(const std::string& layer) const {
        std::vector<std::string> out;
        if (!fs::is_directory(m_src / layer)) return out;
        for (const auto& entry : fs::recursive_directory_iterator(m_src / layer)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
                out.push_back(fs::relative(entry.path(), m_src).generic_string());
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    const std::vector<Include>& IncludesOf(const std::string& file) {
        auto [it, added] = m_includes.try_emplace(file);
        if (!added) return it->second;
        static const std::regex include(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re");
        std::ifstream in(m_src / file);
        std::string text;
        for (int n = 1; std::getline(in, text); ++n) {
            std::smatch m;
            if (std::regex_search(text, m, include))
                it->second.push_back({n, m[2].str(), m[1].str() == "\""});
        }
        return it->second;
    }

    /// The file a quoted include names, when it is one of ours.
    std::optional<std::string> Resolve(const std::string& from, const Include& inc) const {
        if (!inc.quoted) return std::nullopt;
        for (const fs::path& candidate : {fs::path(from).parent_path() / inc.target, fs::path(inc.target)}) {
            const fs::path normal = candidate.lexically_normal();
            if (fs::is_regular_file(m_src / normal)) return normal.generic_string();
        }
        return std::nullopt;
    }

  private:
    fs::path m_src;
    std::map<std::string, std::vector<Include>> m_includes;
};

// The files that put the game together on a platform: they alone may name the platform module.
const std::set<std::string> kCompositionRoot = {"content/Boot.cpp", "content/meta/MetaServices.cpp"};

bool IsSdl(const Include& inc) {
    return StartsWith(inc.target, "SDL");
}

bool IsPlatform(const Include& inc, const std::optional<std::string>& resolved) {
    return StartsWith(inc.target, "engine/platform/") ||
           (resolved && StartsWith(*resolved, "engine/platform/"));
}

// Follows the includes of every game and content file (the composition root excepted) through
// chain that reached it.
std::vector<std::string> MachineReachedFromGameCode(SourceTree& tree) {
    std::vector<std::string> roots = tree.FilesUnder("game");
    for (const std::string& f : tree.FilesUnder("content"))
        if (!kCompositionRoot.count(f)) roots.push_back(f);

    std::vector<std::string> found;
    std::set<std::string> reported; // file:line
    for (const std::string& root : roots) {
        std::map<std::string, std::string> cameFrom{{root, ""}};
        std::queue<std::string> next;
        next.push(root);
        while (!next.empty()) {
            const std::string file = next.front();
            next.pop();
            for (const Include& inc : tree.IncludesOf(file)) {
                const std::optional<std::string> resolved = tree.Resolve(file, inc);
                if ((IsSdl(inc) || IsPlatform(inc, resolved)) &&
                    reported.insert(file + ":" + std::to_string(inc.line)).second) {
                    std::string chain = file + ":" + std::to_string(inc.line);
                    for (std::string at = cameFrom[file]; !at.empty(); at = cameFrom[at])
                        chain = at + " -> " + chain;
                    found.push_back(chain + " includes " + (inc.quoted ? "\"" : "<") + inc.target +
                                    (inc.quoted ? "\"" : ">"));
                }
                if (resolved && cameFrom.try_emplace(*resolved, file).second) next.push(*resolved);
            }
        }
    }
    return found;
}

struct Rule {
    const char* layer;
    std::vector<std::string> forbidden; // include prefixes this layer may not use
};

const Rule kRules[] = {
    {"engine", {"game/", "content/", "app/"}},
    {"game", {"content/", "app/", "SDL", "engine/platform/"}},
    {"content", {"app/", "SDL", "engine/platform/"}},
};

const fs::path kSrc = fs::path(HB_SOURCE_DIR) / "src";

} // namespace

TEST(Layers, IncludesPointDownwardAndGameCodeNeverNamesSdlOrThePlatform) {
    SourceTree tree(kSrc);
    for (const Rule& rule : kRules) {
        const std::vector<std::string> files = tree.FilesUnder(rule.layer);
        ASSERT_FALSE(files.empty()) << "no sources found under src/" << rule.layer;
        for (const std::string& file : files) {
            for (const Include& inc : tree.IncludesOf(file)) {
                if (kCompositionRoot.count(file) && StartsWith(inc.target, "engine/platform/")) continue;
                for (const std::string& prefix : rule.forbidden)
                    EXPECT_FALSE(StartsWith(inc.target, prefix))
                        << file << ":" << inc.line << " includes " << inc.target << " (" << rule.layer
                        << " may not reach " << prefix << ")";
            }
        }
    }
}

TEST(Layers, EngineHeadersThatGameCodeReachesBringNoSdlOrPlatform) {
    SourceTree tree(kSrc);
    for (const std::string& finding : MachineReachedFromGameCode(tree))
        ADD_FAILURE() << finding;
}

// The walk itself, on a small tree: it follows relative and src/ includes through several headers,
// names the chain, honours the composition root, and reports each offence once.
TEST(Layers, TheWalkFindsSdlAndThePlatformBehindHeaders) {
    const fs::path src = fs::path(HB_BINARY_DIR) / "test-data" / "layer-walk";
    fs::remove_all(src);
    const std::map<std::string, std::string> files = {
        {"game/Thing.cpp", "#include \"game/Thing.h\"\n#include <vector>\n"},
        {"game/Thing.h", "#pragma once\n#include \"engine/input/Pad.h\"\n"},
        {"engine/input/Pad.h", "#pragma once\n#include \"Buttons.h\"\n"},
        {"engine/input/Buttons.h", "#pragma once\n// #include <SDL_mouse.h>\n  #  include <SDL_events.h>\n"},
        {"game/Draws.cpp", "#include \"engine/render/Old.h\"\n"},
        {"engine/render/Old.h", "#include <SDL_render.h>\n"},
        {"content/Boot.cpp", "#include \"engine/platform/Platform.h\"\n"},
        {"content/Menu.cpp", "#include \"engine/core/Clock.h\"\n"},
        {"engine/core/Clock.h", "#include \"../platform/Platform.h\"\n"},
        {"engine/platform/Platform.h", "#include <SDL.h>\n"},
    };
    for (const auto& [name, text] : files) {
        fs::create_directories((src / name).parent_path());
        std::ofstream(src / name) << text;
    }

    SourceTree tree(src);
    const std::vector<std::string> found = MachineReachedFromGameCode(tree);
    const std::vector<std::string> expected = {
        "game/Draws.cpp -> engine/render/Old.h:1 includes <SDL_render.h>",
        "game/Thing.cpp -> game/Thing.h -> engine/input/Pad.h -> engine/input/Buttons.h:3 includes "
        "<SDL_events.h>",
        "content/Menu.cpp -> engine/core/Clock.h:1 includes \"../platform/Platform.h\"",
        "content/Menu.cpp -> engine/core/Clock.h -> engine/platform/Platform.h:1 includes <SDL.h>",
    };
    EXPECT_EQ(found, expected);
    fs::remove_all(src);
}

/*
 * Finds the save copies that were set aside and words the message for the player. MovedAsideSaves
 * is called before and after the storage opens, and NoticeFor reports what is new between the two
 * sets; UnsavedNotice covers a file that stayed in place. An empty message means there is nothing
 * to tell.
 */
#include "content/meta/SaveNotice.h"

#include <string_view>
#include <system_error>

#include "engine/storage/FileQuarantine.h"
#include "engine/storage/SaveStore.h"

namespace content {

std::set<std::filesystem::path> MovedAsideSaves(const std::filesystem::path& dataDir) {
    std::set<std::filesystem::path> found;
    const std::string prefix = std::string(engine::SaveStore::kFileName) + ".corrupt-";
    std::error_code ec;
    // Errors land in `ec` instead of being thrown: a missing directory gives an empty set, and a
    // failed step ends the scan with what was found so far.
    for (std::filesystem::directory_iterator it(dataDir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        bool side = false;
        // The size test has to come first, since the subtraction would wrap round for a name
        // shorter than the suffix.
        for (std::string_view suffix : engine::FileQuarantine::kSideFileSuffixes)
            side = side || (name.size() > suffix.size() &&
                            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0);
        if (!side) found.insert(it->path());
    }
    return found;
}

SaveNotice NoticeFor(const std::set<std::filesystem::path>& before,
                     const std::set<std::filesystem::path>& after) {
    SaveNotice notice;
    for (const std::filesystem::path& p : after) {
        if (before.count(p)) continue;
        notice.message =
            "Save file could not be read; a fresh one was started; the old one is kept as " + p.string();
        // One path is enough for the message: the first new one in the set's sorted order.
        break;
    }
    return notice;
}

SaveNotice UnsavedNotice(const std::filesystem::path& saveFile, bool persistent) {
    SaveNotice notice;
    std::error_code ec;
    // A file that does not exist, or whose existence cannot be checked, gives no notice.
    if (persistent || saveFile.empty() || !std::filesystem::exists(saveFile, ec)) return notice;
    notice.message =
        "Save file could not be opened for saving; it is left untouched and this session will not "
        "be saved: " +
        saveFile.string();
    return notice;
}

} // namespace content

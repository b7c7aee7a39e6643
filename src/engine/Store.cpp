#include "engine/Store.h"

#include <algorithm>
#include <charconv>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Found = LinkEnd::Found;

constexpr Seconds kSaveDelay = 0.5;
constexpr Seconds kRetryDelay = 1;
constexpr std::string_view kFileName = "progress.ini";
/// A progress file takes a few hundred bytes. Anything far larger is something else, linked in by mistake, and is set
/// aside unread.
constexpr size_t kMostBytesRead = 1 << 20;
/// Earlier versions wrote every draft under this one name, beside the file in its own folder.
constexpr std::string_view kEarlierDraftName = "progress.ini.new";

bool isKey(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

/// A link counts as taken even where it leads nowhere, since a copy would be written through it.
bool isTaken(const fs::path& name) {
    std::error_code unknown;
    return fs::exists(fs::symlink_status(name, unknown));
}

fs::path unusedNameBeside(const fs::path& file) {
    fs::path name = file.string() + ".damaged";
    for (int n = 2; isTaken(name); ++n) name = file.string() + ".damaged" + std::to_string(n);
    return name;
}

bool isMissing(const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

/// Where the links end at something else, the file will stand in the folder that was asked for.
bool isWhereTheFileWillLive(const LinkEnd& end) {
    return end.found == Found::nothing || end.found == Found::plainFile;
}

std::string reasonOf(const std::exception& failure) {
    const auto* error = dynamic_cast<const std::system_error*>(&failure);
    return error ? error->code().message() : failure.what();
}

} // namespace

Store::Store(const fs::path& folder) : folder(folder), file(folder / kFileName) {
    const LinkEnd end = holdWhereTheProgressLives();
    removeDrafts(end);
    load(end);
    if (!mustKeepOriginal) return;
    reportProblem(file.string() + " is damaged; using what can be read of it");
    timeUntilSave = 0;
    flush();
}

int Store::get(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? 0 : found->second;
}

void Store::set(const std::string& key, int value) {
    values[key] = value;
    if (!timeUntilSave) timeUntilSave = kSaveDelay;
}

void Store::advance(Seconds time) {
    if (timeUntilSave && (*timeUntilSave -= time) <= 0) flush();
}

void Store::flush() {
    if (!timeUntilSave) return;
    try {
        save();
        timeUntilSave.reset();
        isFailing = false;
    } catch (const std::exception& failure) {
        if (!isFailing) reportProblem("cannot save " + file.string() + ": " + reasonOf(failure));
        isFailing = true;
        timeUntilSave = kRetryDelay;
    }
}

/// Makes the folder again if it has gone, and holds it and the folder where the file's links end. Each time, what is
/// held is checked to be what still stands at those paths. Throws FolderInUse if another program holds either.
LinkEnd Store::holdWhereTheProgressLives() {
    // A folder that the links lead to is not made: it may be on a disk that is not there yet.
    std::error_code unknown;
    fs::create_directories(folder, unknown);
    hold(folderLock, folder);
    const LinkEnd end = followLinks(file);
    const fs::path endFolder = end.path.parent_path();
    const bool livesElsewhere = isWhereTheFileWillLive(end) && !(folderLock && folderLock->isAt(endFolder));
    if (livesElsewhere) {
        hold(fileFolderLock, endFolder);
    } else {
        fileFolderLock.reset(); // The links may have led elsewhere before.
    }
    return end;
}

void Store::hold(std::optional<FolderLock>& lock, const fs::path& where) {
    if (isHeld(where)) return;
    try {
        lock.emplace(where);
    } catch (const std::system_error& error) {
        // A folder that is not there is made by the save, or the save says why it cannot be.
        if (isMissing(error.code()) || hasSaidFolderIsUnheld) return;
        reportProblem("cannot keep " + where.string() + " to this copy of the game: " + error.code().message());
        hasSaidFolderIsUnheld = true;
    }
}

bool Store::isHeld(const fs::path& where) const {
    return (folderLock && folderLock->isAt(where)) || (fileFolderLock && fileFolderLock->isAt(where));
}

/// Only what saves of this program leave, only where the links end at a file or at nothing yet, and only in a folder
/// that this program holds, so that it never takes away a draft that another copy is writing.
void Store::removeDrafts(const LinkEnd& end) const {
    if (!isWhereTheFileWillLive(end)) return;
    if (isHeld(end.path.parent_path())) engine::removeDrafts(end.path);
    const fs::path earlierDraft = folder / kEarlierDraftName;
    std::error_code unknown;
    if (isHeld(folder) && !fs::is_directory(fs::symlink_status(earlierDraft, unknown))) {
        fs::remove(earlierDraft, unknown);
    }
}

void Store::load(const LinkEnd& end) {
    if (end.found == Found::other) mustKeepOriginal = true;
    if (end.found != Found::plainFile) return;
    const std::optional<std::string> text = readPlainFile(end.path, kMostBytesRead);
    if (!text) {
        mustKeepOriginal = true;
        return;
    }
    for (std::string_view rest = *text; !rest.empty();) {
        const size_t newline = rest.find('\n');
        const bool isCutShort = newline == std::string_view::npos;
        if (!readLine(rest.substr(0, newline)) || isCutShort) mustKeepOriginal = true;
        rest.remove_prefix(isCutShort ? rest.size() : newline + 1);
    }
}

bool Store::readLine(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) return true;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos || !isKey(line.substr(0, equals))) return false;

    int value = 0;
    const char* const end = line.data() + line.size();
    const auto [stop, error] = std::from_chars(line.data() + equals + 1, end, value);
    if (error != std::errc() || stop != end) return false;
    values[std::string(line.substr(0, equals))] = value;
    return true;
}

void Store::keepOriginal(const LinkEnd& end) {
    // A copy leaves no moment without a progress file. What is no plain file, or cannot even be read, is moved aside.
    // An original that has gone in the meantime needs nothing.
    if (end.found == Found::unknown) throw std::system_error(end.error);
    const fs::path kept = unusedNameBeside(file);
    const bool isCopied = end.found == Found::plainFile && copyPlainFile(end.path, kept, kMostBytesRead);
    if (!isCopied && end.found != Found::nothing && isTaken(file)) fs::rename(file, kept);
    mustKeepOriginal = false;
}

void Store::save() {
    LinkEnd end = holdWhereTheProgressLives();
    if (mustKeepOriginal || end.found == Found::other) {
        keepOriginal(end);
        end = holdWhereTheProgressLives();
    }
    if (end.found == Found::unknown) throw std::system_error(end.error);
    std::string text;
    for (const auto& [key, value] : values) text += key + "=" + std::to_string(value) + "\n";
    replaceFile(end.path, text);
}

} // namespace engine

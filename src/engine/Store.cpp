#include "engine/Store.h"

#include <algorithm>
#include <charconv>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Found = Destination::Found;

constexpr Seconds kSaveDelay = 0.5;
constexpr Seconds kRetryDelay = 1;
const std::string kFileName = "progress.ini";
/// A progress file takes a few hundred bytes. Anything far larger is something else, linked in by mistake, and is set
/// aside unread.
constexpr size_t kMostBytesRead = 1 << 20;
/// Earlier versions wrote every draft under this one name, beside the file in its own folder.
const std::string kEarlierDraftName = "progress.ini.new";

bool isKey(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

/// Where a folder on the way cannot be searched, it may hide anything.
bool isKnownWhereItLeads(const Destination& there) {
    const std::error_code& error = there.error;
    return !error || error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

std::string reasonOf(const std::exception& failure) {
    const auto* error = dynamic_cast<const std::system_error*>(&failure);
    return error ? error->code().message() : failure.what();
}

} // namespace

Store::Store(const fs::path& folder) : folder(folder), file(folder / kFileName) {
    const Destination there = findTheProgress();
    load(there);
    if (!damagedOriginal && there.found != Found::other) return;
    timeUntilSave = 0; // What is damaged or in the way is kept beside the file at once.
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

/// Makes the folder again if it has gone, follows the file's links, and holds the folder and the one where the file
/// lives. While the store cannot tell where the links lead, it keeps every folder that it holds, so that no other copy
/// slips in meanwhile.
Destination Store::findTheProgress() {
    // The folder at a link's end is not made: it may be on a disk that is not in yet.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    Destination there = followLinks(folder, kFileName, kMostBytesRead);
    if (isKnownWhereItLeads(there)) held.letGoOfAllBut({&there.startFolder, &there.endFolder});
    hold(there.startFolder, folder);
    hold(there.endFolder, there.endFolderPath);
    return there;
}

/// A folder just taken is cleared of what killed runs left, since no other copy can be writing a draft there now. One
/// on a file system without locks is never held, so never cleared; none here lacks them, so that is not tested.
void Store::hold(const Descriptor& at, const fs::path& path) {
    if (!at) return;
    try {
        if (!held.take(at, path)) return;
        clearDrafts(at);
        if (path == folder) removeUnlessFolder(at, kEarlierDraftName);
    } catch (const std::system_error& error) {
        if (hasSaidFolderIsUnheld) return;
        reportProblem("cannot keep " + path.string() + " to this copy of the game: " + error.code().message());
        hasSaidFolderIsUnheld = true;
    }
}

void Store::load(const Destination& there) {
    if (!there.file) return;
    ownContents = there.file->contents;
    bool isWhole = true;
    for (std::string_view rest = there.file->contents; !rest.empty();) {
        const size_t newline = rest.find('\n');
        const bool isCutShort = newline == std::string_view::npos;
        isWhole &= readLine(rest.substr(0, newline)) && !isCutShort;
        rest.remove_prefix(isCutShort ? rest.size() : newline + 1);
    }
    if (!isWhole) damagedOriginal = there.file;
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

/// Each save looks anew where the progress lives, since the player may move, link or delete it while the game runs.
/// It finds the progress, sets aside what is in the way, keeps what the save would lose, and replaces the file.
void Store::save() {
    Destination there = findTheProgress();
    if (there.found == Found::other) {
        setAsideWhatIsInTheWay(there);
        there = findTheProgress();
    }
    if (there.error) throw std::system_error(there.error);
    keepWhatTheSaveWouldLose(there);
    const std::string text = contents();
    replaceFile(there.endFolder, there.endName, text, there.file);
    ownContents = text;
}

/// The name itself is moved, be it what is in the way or the first link to it, so that nothing at a link's end is
/// touched.
void Store::setAsideWhatIsInTheWay(const Destination& there) {
    const std::string kept = moveAside(there.startFolder, kFileName, kFileName + ".damaged");
    reportProblem(file.string() + " is damaged; it is kept as " + (folder / kept).string());
}

/// That is the damaged file that the start read, and any file that this run neither read nor wrote: put there or
/// edited by another program or the player, or on a disk that came in late. A file that holds just what this run
/// last read or wrote loses nothing, even where some program has put a copy of it in place.
void Store::keepWhatTheSaveWouldLose(const Destination& there) {
    if (damagedOriginal) {
        const std::string kept = keepCopy(there.startFolder, kFileName + ".damaged", *damagedOriginal);
        reportProblem(file.string() + " is damaged; using what can be read of it, and keeping it as " +
                      (folder / kept).string());
        damagedOriginal.reset();
    }
    if (there.file && there.file->contents != ownContents) {
        const std::string kept = keepCopy(there.startFolder, kFileName + ".found", *there.file);
        reportProblem((there.endFolderPath / there.endName).string() + " was changed outside the game; it is kept as " +
                      (folder / kept).string());
        ownContents = there.file->contents;
    }
}

std::string Store::contents() const {
    std::string text;
    for (const auto& [key, value] : values) text += key + "=" + std::to_string(value) + "\n";
    return text;
}

} // namespace engine

#include "engine/Store.h"

#include <algorithm>
#include <charconv>
#include <ranges>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Found = Destination::Found;

constexpr Seconds kSaveDelay = 0.5;
constexpr Seconds kRetryDelay = 1;
const std::string kFileName = "progress.ini";
/// A progress file takes a few hundred bytes: anything far larger was linked in by mistake, and is set aside.
constexpr size_t kMostBytesRead = 1 << 20;
/// The first version wrote every draft under this one name, beside the file in its own folder.
const std::string kEarlierDraftName = "progress.ini.new";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF"; // Some editors begin a file with it.

/// Without the spaces and tabs round it, which people put round the `=`, and a line's end as another system writes it.
std::string_view trimmed(std::string_view text) {
    const size_t start = std::min(text.find_first_not_of(" \t\r"), text.size());
    return text.substr(start, text.find_last_not_of(" \t\r") + 1 - start);
}

bool isKey(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

/// Where the file lives is known, or it is certainly not there, unless a folder on the way, or a link, cannot be looked
/// at or read now: that may hide anything. A file that only cannot be opened or read lives in a known folder.
bool isKnownWhereItLeads(const Destination& there) {
    return !there.error || there.endFolder || there.error == std::errc::no_such_file_or_directory ||
           there.error == std::errc::not_a_directory;
}

} // namespace

Store::Store(const fs::path& folder) : folder(folder), file(folder / kFileName) {
    const Destination there = findTheProgress();
    if (there.error && there.found == Found::plainFile)
        reportProblem("cannot read " + there.endPath.string() + ": " + there.error.message());
    load(there);
    if (!damagedOriginal && there.found != Found::other) return;
    timeUntilSave = 0; // What is damaged or in the way is kept beside progress.ini at once.
    flush();
}

/// Where the last save has not landed as the game closes, the data folder may still be written, even where the file or
/// the disk that it links to cannot. The look that a save takes finds the folder, or why it cannot be reached.
Store::~Store() {
    flush();
    if (!timeUntilSave) return;
    try {
        const Destination there = followLinks(folder, kFileName, kMostBytesRead);
        if (!there.startFolder) throw std::system_error(there.error);
        const std::string kept = keepCopy(there.startFolder, kFileName + ".unsaved", contents(), std::nullopt);
        reportProblem("what was played could not be saved; it is kept as " + (folder / kept).string());
    } catch (const std::system_error& failure) {
        reportProblem("what was played could not be saved, nor kept in " + folder.string() + ": " + failure.what());
    }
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
        lastFailure.clear();
    } catch (const std::exception& failure) {
        if (failure.what() != lastFailure) reportProblem("cannot save " + file.string() + ": " + failure.what());
        lastFailure = failure.what();
        timeUntilSave = kRetryDelay;
    }
}

/// Makes the folder again if it has gone, follows the file's links, and holds the folder and the one where the file
/// lives. While the store cannot tell where the links lead, it keeps every folder that it holds, so that no other copy
/// slips in meanwhile, and the disk that it uses.
Destination Store::findTheProgress() {
    // The folder at a link's end is not made: it may be on a disk that is not in yet.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    Destination there = followLinks(folder, kFileName, kMostBytesRead);
    if (isKnownWhereItLeads(there)) {
        held.letGoOfAllBut({&there.startFolder, &there.endFolder});
        // A disk that is out of view may come back as another one under the same number.
        if (idOf(there.endFolder).device != diskInUse) diskInUse.reset();
    }
    hold(there.startFolder, folder);
    hold(there.endFolder, there.endPath.parent_path());
    return there;
}

/// A folder just taken is cleared of what killed runs left: no copy that can hold it can be writing a draft there now.
/// One on a file system without locks is never held, so never cleared (none here lacks them, so that is not tested).
void Store::hold(const Descriptor& at, const fs::path& path) {
    if (!at) return;
    try {
        if (!held.take(at, path)) return;
        clearDrafts(at);
        if (path == folder) removeUnlessFolder(at, kEarlierDraftName);
    } catch (const std::system_error& error) {
        const std::string problem = "cannot keep " + path.string() + " to this copy of the game: " + error.what();
        if (unheldSaid.insert(problem).second) reportProblem(problem);
    }
}

void Store::load(const Destination& there) {
    if (!there.file) return;
    ownContents = there.file->contents;
    diskInUse = idOf(there.endFolder).device;
    std::string_view text = there.file->contents;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    bool isWhole = true;
    // A last line without a newline, as editors may save it, is a line like any other.
    for (const auto line : std::views::split(text, '\n'))
        isWhole &= readLine(std::string_view(line.begin(), line.end()));
    if (!isWhole) damagedOriginal = there.file;
}

bool Store::readLine(std::string_view line) {
    if (trimmed(line).empty()) return true;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return false;
    const std::string_view key = trimmed(line.substr(0, equals));
    const std::string_view number = trimmed(line.substr(equals + 1));

    int value = 0;
    const char* const end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (!isKey(key) || error != std::errc() || stop != end) return false;
    values[std::string(key)] = value;
    return true;
}

/// Each save looks anew where the progress lives, since the player may move, link or delete it while the game runs.
/// It finds the progress, sets aside what is in the way, or plays on from a file that turned up; keeps what the save
/// would lose, and replaces the file.
void Store::save() {
    Destination there = findTheProgress();
    if (there.found == Found::other) {
        // The name itself is moved, be it what is in the way or the first link to it, so that nothing at a link's end
        // is touched.
        const std::string kept = moveAside(there.startFolder, kFileName, kFileName + ".damaged");
        reportProblem(file.string() + " is damaged; it is kept as " + (folder / kept).string());
        there = findTheProgress();
    }
    if (there.error) throw std::system_error(there.error);
    if (there.file && there.file->contents != ownContents && !diskInUse) return playOnFrom(there);
    keepWhatTheSaveWouldLose(there);
    const std::string text = contents();
    replaceFile(there.endFolder, there.endPath.filename(), text, there.file);
    ownContents = text;
    diskInUse = idOf(there.endFolder).device;
}

/// A progress file that this run has neither read nor written on its disk, since the disk came into view, turns up: a
/// disk put in late or in place of another, a backup copied in before the first save, or a file that could not be read
/// until now. It is read as the start reads it, and not yet replaced. What was played until then is kept beside
/// progress.ini.
void Store::playOnFrom(const Destination& there) {
    const std::string kept = keepCopy(there.startFolder, kFileName + ".unsaved", contents(), there.file);
    reportProblem(there.endPath.string() +
                  " can be read now; playing on from it, and keeping what was played before as " +
                  (folder / kept).string());
    values.clear();
    load(there);
}

/// That is the damaged file that was read, and a file on the disk in use that holds what this run neither read nor
/// wrote: put there or edited by another program or the player. A file that holds just what this run last read or wrote
/// loses nothing, even where some program has put a copy of it in place.
void Store::keepWhatTheSaveWouldLose(const Destination& there) {
    if (damagedOriginal) {
        const std::string kept =
            keepCopy(there.startFolder, kFileName + ".damaged", damagedOriginal->contents, damagedOriginal);
        reportProblem(file.string() + " is damaged; using what can be read of it, and keeping it as " +
                      (folder / kept).string());
        damagedOriginal.reset();
    }
    if (there.file && there.file->contents != ownContents) {
        const std::string kept = keepCopy(there.startFolder, kFileName + ".found", there.file->contents, there.file);
        reportProblem(there.endPath.string() + " was changed outside the game; it is kept as " +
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

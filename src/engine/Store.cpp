#include "engine/Store.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include "engine/Log.h"
#include "engine/SafeFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr Seconds kSaveDelay = 0.5;
constexpr Seconds kRetryDelay = 1;

bool isKey(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

/// A link counts as taken even where it leads nowhere, since a copy would be written through it.
bool isTaken(const fs::path& name) {
    return fs::exists(fs::symlink_status(name));
}

fs::path unusedNameBeside(const fs::path& file) {
    fs::path name = file.string() + ".damaged";
    for (int n = 2; isTaken(name); ++n) name = file.string() + ".damaged" + std::to_string(n);
    return name;
}

/// Only a plain file is ever opened: a pipe or a device there could wait for ever, or answer without end.
bool isPlainFile(const fs::path& file) {
    std::error_code unknown;
    return fs::is_regular_file(file, unknown);
}

} // namespace

Store::Store(const fs::path& folder) : file(folder / "progress.ini") {
    holdFolder(folder);
    removeDrafts(file);
    load();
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
    } catch (const std::system_error& error) {
        if (!isFailing) reportProblem("cannot save " + file.string() + ": " + error.code().message());
        isFailing = true;
        timeUntilSave = kRetryDelay;
    }
}

void Store::holdFolder(const fs::path& folder) {
    try {
        lock.emplace(folder);
    } catch (const std::system_error&) {
        // There is no folder to keep. Saving will make it, or say why it cannot.
    }
}

void Store::load() {
    std::error_code unknown;
    const fs::file_status found = fs::status(file, unknown);
    if (!fs::exists(found)) return;
    if (!fs::is_regular_file(found)) {
        mustKeepOriginal = true;
        return;
    }
    std::ifstream lines(file, std::ios::binary);
    for (std::string line; std::getline(lines, line);) {
        const bool isCutShort = lines.eof();
        if (!readLine(line) || isCutShort) mustKeepOriginal = true;
    }
    if (!lines.eof()) mustKeepOriginal = true;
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

void Store::keepOriginal() {
    // A copy leaves no moment without a progress file. What is no plain file, or cannot even be read, is moved aside.
    const fs::path kept = unusedNameBeside(file);
    if (!isPlainFile(file)) {
        fs::rename(file, kept);
        mustKeepOriginal = false;
        return;
    }
    std::error_code cannotCopy;
    fs::copy_file(file, kept, cannotCopy);
    if (cannotCopy && !std::ifstream(file).ignore().good()) {
        if (fs::exists(file)) fs::rename(file, kept);
    } else if (cannotCopy) {
        fs::remove(kept);
        throw std::system_error(cannotCopy);
    }
    mustKeepOriginal = false;
}

void Store::save() {
    if (mustKeepOriginal) keepOriginal();
    std::string text;
    for (const auto& [key, value] : values) text += key + "=" + std::to_string(value) + "\n";
    replaceFile(file, text);
}

} // namespace engine

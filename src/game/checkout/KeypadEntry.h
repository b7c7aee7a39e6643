#pragma once

#include <charconv>
#include <string>

namespace game {

/// The calculator's entry after a digit or the dot is typed. An entry holds four characters, as the longest price
/// does, and a dot needs room for a digit after it. What does not fit is dropped.
inline std::string entryAfterTyping(const std::string& entry, char key) {
    constexpr size_t kLongestEntry = 4;
    const size_t needed = key == '.' ? 2 : 1;
    return entry.size() + needed <= kLongestEntry ? entry + key : entry;
}

/// The entry as a number, whatever the host's locale takes for a decimal point.
inline float valueOfEntry(const std::string& entry) {
    float value = 0;
    std::from_chars(entry.data(), entry.data() + entry.size(), value);
    return value;
}

} // namespace game

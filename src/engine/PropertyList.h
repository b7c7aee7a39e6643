#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

/// An XML property list of texts, numbers and dictionaries of texts. What is not there throws an AssetError.
class PropertyList {
public:
    using Dictionary = std::map<std::string, std::string>;

    explicit PropertyList(const std::filesystem::path& file);

    const std::string& text(const std::string& key) const;
    float number(const std::string& key) const;
    const Dictionary& dictionary(const std::string& key) const;

private:
    std::filesystem::path file;
    Dictionary values;
    std::map<std::string, Dictionary> dictionaries;
};

} // namespace engine

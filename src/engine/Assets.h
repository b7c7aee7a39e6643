#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/Geometry.h"

namespace engine {

/// A file of the asset folder is missing or cannot be understood.
struct AssetError : std::runtime_error {
    explicit AssetError(const std::filesystem::path& file)
        : std::runtime_error("missing or damaged asset: " + file.string()) {}
};

/// An image file. The engine knows only its size; a canvas may keep its pixels for as long as anyone holds it.
struct Picture {
    std::string path;
    std::filesystem::path file;
    Size size;
};

/// What a sprite shows: a whole picture, or one cell of a sheet.
struct Frame {
    std::shared_ptr<const Picture> picture;
    /// In pixels, from the picture's top left corner.
    Rect cell;
};

/// Finds assets by their path in the asset folder, and is the cache of the named frames of sheets.
class Assets {
public:
    explicit Assets(std::filesystem::path folder) : folder(std::move(folder)) {}

    std::filesystem::path file(const std::string& path) const { return folder / path; }
    Frame picture(const std::string& path);
    /// Makes a sheet's frames known by name for the rest of the run.
    void loadSheet(const std::string& path);
    Frame frame(const std::string& name);

private:
    struct NamedFrame {
        std::string picturePath;
        Rect cell;
    };

    std::filesystem::path folder;
    std::unordered_map<std::string, std::weak_ptr<const Picture>> pictures;
    std::set<std::string> loadedSheets;
    std::map<std::string, NamedFrame> frames;
};

} // namespace engine

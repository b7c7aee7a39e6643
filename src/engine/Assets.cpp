/*
 * Turns asset paths and frame names into Frames, reading just the head of a picture file for its
 * size. Pictures are held weakly: one is shared while somebody uses it and read again after that,
 * whereas names from a sheet stay. `loadSheet` must come before `frame` asks for one of its names;
 * an unknown name throws.
 */
#include "engine/Assets.h"

#include <array>
#include <fstream>
#include <sstream>

#include "engine/PropertyList.h"

namespace engine {
namespace {

/// A PNG gives its size in its first 24 bytes, so a scene can be laid out without decoding anything.
Size readPngSize(const std::filesystem::path& file) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    constexpr std::uint32_t kLongestSide = 8192;
    std::array<char, 24> header{};
    if (!std::ifstream(file, std::ios::binary).read(header.data(), header.size()) ||
        std::string_view(header.data(), kSignature.size()) != kSignature) {
        throw AssetError(file);
    }
    const auto sideAt = [&](size_t offset) {
        std::uint32_t side = 0;
        // The highest byte comes first: 0, 0, 2, 128 gives 640. The cast keeps bytes above 127
        // from turning negative.
        for (size_t i = offset; i < offset + 4; ++i) side = side << 8 | std::uint8_t(header[i]);
        if (side == 0 || side > kLongestSide) throw AssetError(file);
        return float(side);
    };
    return {sideAt(16), sideAt(20)};
}

} // namespace

Frame Assets::picture(const std::string& path) {
    // A new path gets an empty entry, which locks to null just like a picture that nobody holds
    // any more.
    auto& known = pictures[path];
    auto picture = known.lock();
    if (!picture) known = picture = std::make_shared<const Picture>(Picture{path, file(path), readPngSize(file(path))});
    return {picture, {{}, picture->size}};
}

void Assets::loadSheet(const std::string& path) {
    if (loadedSheets.contains(path)) return;
    const PropertyList sheet(file(path));
    const std::string picturePath = std::filesystem::path(path).replace_filename(sheet.text("picture"));
    for (const auto& [name, place] : sheet.dictionary("frames")) {
        Rect cell;
        std::istringstream numbers(place);
        numbers >> cell.origin.x >> cell.origin.y >> cell.size.width >> cell.size.height;
        if (!numbers) throw AssetError(file(path));
        frames[name] = {picturePath, cell};
    }
    // Noted only once every cell was read, so a sheet that failed is tried again.
    loadedSheets.insert(path);
}

Frame Assets::frame(const std::string& name) {
    const auto found = frames.find(name);
    if (found == frames.end()) throw AssetError(name);
    return {picture(found->second.picturePath).picture, found->second.cell};
}

} // namespace engine

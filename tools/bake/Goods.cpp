#include "bake/Goods.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "bake/Image.h"
#include "game/checkout/ItemCatalogue.h"
#include "game/shopping/ShelfLayout.h"

namespace bake {
namespace {

namespace ItemCatalogue = game::ItemCatalogue;
using game::ShelfLayout::placeOf;

constexpr Box kShelfPicture{0, 0, 96, 120};
constexpr double kWidestOnShelf = 88;
/// The toy shelves and the home shelves hang closer together than the others.
constexpr double kTallestOnShelf[ItemCatalogue::kSectionCount] = {84, 84, 84, 84, 74, 80};
constexpr double kBoardBelowRow = 42;

constexpr Box kListIcon{0, 0, 76, 76};
constexpr Box kRoomInIcon{4, 4, 68, 68};
constexpr Box kRoomUnderTag{14, 42, 112, 104};

Box inkOf(Drawing& drawing) {
    constexpr double kZoom = 4;
    const Box whole = drawing.viewBox();
    const Box zoomed{0, 0, whole.width * kZoom, whole.height * kZoom};
    Image trial(zoomed.width, zoomed.height);
    trial.paint(drawing, whole, zoomed);
    const Box ink = trial.inkBounds();
    return {ink.x / kZoom, ink.y / kZoom, ink.width / kZoom, ink.height / kZoom};
}

enum class Rest { Centred, Standing };

Box fitted(const Box& ink, const Box& room, Rest rest) {
    const double scale = std::min(room.width / ink.width, room.height / ink.height);
    const double width = ink.width * scale, height = ink.height * scale;
    const double spareHeight = room.height - height;
    return {room.x + (room.width - width) / 2, room.y + (rest == Rest::Standing ? spareHeight : spareHeight / 2), width,
            height};
}

/// Items share a board when they stand in the same bay of a section at about the same height.
bool shareBoard(int a, int b) {
    constexpr float kMiddleOfSection = 960, kRowSpread = 45;
    const engine::Vec2 first = placeOf(a).item, second = placeOf(b).item;
    return ItemCatalogue::sectionOf(a) == ItemCatalogue::sectionOf(b) &&
           (first.x < kMiddleOfSection) == (second.x < kMiddleOfSection) && std::abs(first.y - second.y) < kRowSpread;
}

double boardTopUnder(int item) {
    double sum = 0, count = 0;
    for (int other = 1; other <= ItemCatalogue::kItemCount; ++other) {
        if (!shareBoard(item, other)) continue;
        sum += placeOf(other).item.y;
        ++count;
    }
    return sum / count - kBoardBelowRow;
}

/// The items of a row do not stand at one height, so each drawing is shifted within its picture to meet the board.
Image shelfPicture(Drawing& drawing, const Box& ink, int item) {
    const double foot = kShelfPicture.height / 2 + placeOf(item).item.y - boardTopUnder(item);
    const double tallest = kTallestOnShelf[ItemCatalogue::sectionOf(item) - 1];
    const Box room{(kShelfPicture.width - kWidestOnShelf) / 2, foot - tallest, kWidestOnShelf, tallest};
    Image image(kShelfPicture.width, kShelfPicture.height);
    image.paint(drawing, ink, fitted(ink, room, Rest::Standing));
    return image;
}

Image listIcon(Drawing& drawing, const Box& ink) {
    Image image(kListIcon.width, kListIcon.height);
    image.paint(drawing, ink, fitted(ink, kRoomInIcon, Rest::Centred));
    return image;
}

/// The tag's string is painted first and runs to the middle of the item, so it is tied on whatever the item's shape.
Image counterPicture(Drawing& drawing, const Box& ink, int item, const fs::path& tagFile) {
    Drawing string(tagFile), tag(tagFile);
    string.keepOnly("string");
    tag.keepOnly("tag");
    tag.setText("price", std::string(ItemCatalogue::priceText(item)));

    const Box whole = tag.viewBox();
    Image image(whole.width, whole.height);
    image.paint(string, whole, whole);
    image.paint(drawing, ink, fitted(ink, kRoomUnderTag, Rest::Standing));
    image.paint(tag, whole, whole);
    return image;
}

std::vector<Asset> bakeItem(const fs::path& file, int item) {
    Drawing drawing(file);
    const Box ink = inkOf(drawing);
    const fs::path tag = file.parent_path() / "price-tag.svg";
    return {{ItemCatalogue::shelfPicture(item), shelfPicture(drawing, ink, item).png()},
            {ItemCatalogue::listIcon(item), listIcon(drawing, ink).png()},
            {ItemCatalogue::counterPicture(item), counterPicture(drawing, ink, item, tag).png()}};
}

} // namespace

Jobs goodsJobs(const fs::path& folder) {
    Jobs jobs;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        const int item = std::atoi(file.filename().c_str());
        if (ItemCatalogue::isItem(item)) jobs.push_back({file.string(), [file, item] { return bakeItem(file, item); }});
    }
    return jobs;
}

} // namespace bake

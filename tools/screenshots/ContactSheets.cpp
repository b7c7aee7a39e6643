/*
 * Lays out goods, faces, walk cycles and shop departments on sheets of 1920 by 1280 and has the
 * camera save them. The drawing functions build trees of nodes that belong to no scene, place the
 * figures by row and column, and hand each tree to shoot, which draws it on its own. Heights count
 * upwards from the bottom, so rows are taken off the sheet's height to run down from the top.
 */
#include "game/checkout/CustomerFace.h"
#include "game/checkout/CustomerSideView.h"
#include "game/shopping/ShopFittings.h"
#include "screenshots/Camera.h"
#include "screenshots/Shots.h"
#include "support/Rig.h"

namespace screenshots {
namespace {

using namespace game;

constexpr Size kSheet{1920, 1280};

void shoot(Camera& camera, const std::string& name, const Node& sheet) {
    camera.shoot("sheet-" + name, [&](Canvas& canvas) { drawTree(sheet, canvas); });
}

void goods(Camera& camera, const std::string& name, std::string (*pictureOf)(int)) {
    constexpr int kColumns = 13;
    const auto sheet = std::make_shared<Node>();
    for (int item = 1; item <= ItemCatalogue::kItemCount; ++item) {
        // Items count from 1 and cells from 0: item 14 gives column 0 of row 1, at x 75 and y 1280
        // - 238 = 1042.
        const int column = (item - 1) % kColumns, row = (item - 1) / kColumns;
        addSprite(*sheet, pictureOf(item), {float(75 + column * 147), kSheet.height - float(80 + row * 158)});
    }
    shoot(camera, name, *sheet);
}

/// Both poses with each pair of lips, and the last with the lids down.
void faces(Camera& camera) {
    constexpr int kColumns = 7;
    const auto sheet = std::make_shared<Node>();
    for (int character = 1; character <= CustomerCharacters::kCount; ++character) {
        for (int column = 0; column < kColumns; ++column) {
            const auto face = std::make_shared<CustomerFace>(character, CustomerCharacters::of(character).face);
            face->setPosition({float(140 + column * 270), kSheet.height - float(character * 250 - 160)});
            face->showSecondPose(column % 2 == 1);
            // Columns 0 and 1 share the first lips, 2 and 3 the second, 4 and 5 the third, and
            // column 6 wraps round to the first.
            face->showLips(CustomerFace::Lips(column / 2 % 3));
            // The last column is left out, and so keeps its lids down.
            if (column < kColumns - 1) face->advanceActions(0);
            for (const auto& part : face->children()) {
                // Parts that lie beyond the face's right edge would spill into the next column.
                if (part->x() > face->size().width) part->hide();
            }
            sheet->add(face);
        }
    }
    shoot(camera, "faces", *sheet);
}

void walks(Camera& camera) {
    const auto sheet = std::make_shared<Node>();
    const auto place = [&](const std::shared_ptr<Sprite>& figure, int row, int frame) {
        figure->setScale(0.42f);
        sheet->add(figure)->setPosition({float(frame * 310 - 220), kSheet.height - float(row * 205 - 100)});
    };
    assets().loadSheet("saleGirl/forDustbin/animation.plist");
    for (int frame = 1; frame <= CustomerCharacters::kWalkFrameCount; ++frame) {
        for (int row = 1; row <= CustomerCharacters::kCount; ++row) {
            const auto& character = CustomerCharacters::of(row);
            const auto customer = std::make_shared<CustomerSideView>(row, character.cart);
            customer->setFrame(assets().frame(formatted(character.walkFrames, frame)));
            place(customer, row, frame);
        }
        place(std::make_shared<Sprite>(assets().frame(formatted("g%d.png", frame))), 6, frame);
    }
    shoot(camera, "walks", *sheet);
}

void departments(Camera& camera) {
    for (int upper = 1; upper < ItemCatalogue::kSectionCount; upper += 2) {
        const auto sheet = std::make_shared<Node>();
        for (const int section : {upper, upper + 1}) {
            Node& shop = *sheet->add(std::make_shared<Node>());
            AisleStrip strip(shop);
            ShopFittings::addInGoodOrder(strip);
            strip.stockShelves();
            // Moves the section into view, by one sheet's width for each section before it:
            // section 3 goes 3840 to the left. The two share the sheet by being moved a quarter of
            // its height, 320, up and down.
            shop.setPosition({-kSheet.width * float(section - 1), kSheet.height / (section == upper ? 4 : -4)});
        }
        shoot(camera, formatted("departments-%d-%d", upper, upper + 1), *sheet);
    }
}

} // namespace

void shootContactSheets(const std::filesystem::path& folder) {
    Camera camera(folder, kSheet);
    support::Rig rig;
    rig.game.setExactFit(kSheet);
    goods(camera, "goods-on-counter", ItemCatalogue::counterPicture);
    goods(camera, "goods-on-list", ItemCatalogue::listIcon);
    faces(camera);
    walks(camera);
    departments(camera);
}

} // namespace screenshots

/*
 * Walks customers through the shop's aisles and checks walking and scrolling, dragging items to
 * the cart, the change of customers and the end of the level. The fixture starts level 1 in shop
 * mode, which has two customers; the last in customersArray is the one now shopping. A delivery
 * means walking to the item, pressing it and moving to the cart, and a customer whose list is done
 * leaves once the finger is lifted.
 */
#include <set>

#include "game/menus/MainScene.h"
#include "game/menus/ResultScreens.h"
#include "game/shopping/CustomerShoppingScene.h"
#include "support/GameTest.h"

namespace support {
namespace {

using namespace game;

// Where a customer starts and where walking back stops.
constexpr float kEntranceX = 91.23938f;

struct Aisles : GameTest {
    Aisles() { player.startLevel(shopMode, 1); }

    float customerX() const { return CustomerShoppingScene::customersArray.back()->x(); }
    float shopX() const { return find("scene1/bg.png")->x(); }

    void hold(const char* button, int steps) {
        press(middleOf(button));
        step(steps - 1);
        lift();
    }

    std::vector<const Node*> copiesInHand() const {
        std::vector<const Node*> copies;
        for (const auto& child : screen().children()) {
            // A copy being dragged is told from the screen's other children by its global z above
            // 0.
            if (child->globalZ() > 0) copies.push_back(child.get());
        }
        return copies;
    }

    /// Leaves the finger down on the cart, with the level's last item just delivered.
    void deliverLastItem() {
        // One customer is gone and the second has one item left, so this delivery ends the level's
        // shopping.
        player.playUntil([this] { return topBar().front() == "1" && player.shoppingList().size() == 1; });
        const Sprite& item = player.shelfItem(player.shoppingList().front());
        player.walkTo(item);
        press(middleOf(item));
        move(player.cart());
    }
};

TEST_F(Aisles, CustomerWalksToTheLimitAndThenTheShopScrollsToItsEnd) {
    hold("backward.png", 5);
    EXPECT_EQ(std::pair(customerX(), shopX()), std::pair(kEntranceX, 960.f));
    hold("forward.png", 24);
    // The customer goes first, 480 units in moves of 20, and the shop scrolls once that limit is
    // reached. Walking back keeps the same order, the customer returning before the shop.
    EXPECT_EQ(std::pair(customerX(), shopX()), std::pair(kEntranceX + 480, 940.f));
    hold("forward.png", 600);
    EXPECT_EQ(find("scene6/shelf.png")->x(), 0);
    hold("backward.png", 24);
    EXPECT_EQ(std::pair(customerX(), find("scene6/bg.png")->x()), std::pair(kEntranceX, 20.f));
    hold("backward.png", 600);
    EXPECT_EQ(shopX(), 960);
}

TEST_F(Aisles, WalkOutlastsACancelledTouchAndEndsWithAnyOther) {
    press(middleOf("forward.png"));
    cancel();
    step(3);
    EXPECT_TRUE(find("forward1.png"));
    tap(kNothingThere);
    wait(1);
    EXPECT_FALSE(find("forward1.png"));
    // Six moves of 20 units: the walk went on after the cancelled touch and the tap elsewhere
    // ended it.
    EXPECT_EQ(customerX(), kEntranceX + 6 * 20);
}

TEST_F(Aisles, CopyStartsOverItsShelfItemAndASecondPickRemovesIt) {
    player.walkTo(player.shelfItem(23));
    press(middleOf(player.shelfItem(22)));
    ASSERT_EQ(copiesInHand().size(), 1u);
    EXPECT_THAT(copiesInHand().front()->position(), IsNear(middleOf(player.shelfItem(22))));
    cancel();
    press(middleOf(player.shelfItem(19)));
    press(middleOf(player.shelfItem(23)), 1);
    // The second finger's pick leaves its own copy as the sole one.
    ASSERT_EQ(copiesInHand().size(), 1u);
    EXPECT_EQ(copiesInHand().front()->tag(), 23);
    lift(1);
    EXPECT_THAT(copiesInHand(), IsEmpty());
}

TEST_F(Aisles, CartTakesOnlyWhatIsListedAndTheCustomerLeavesWhenTheFingerLifts) {
    const std::vector<int> list = player.shoppingList();
    ASSERT_THAT(list, Not(Contains(1)));
    player.fetch(1);
    // Item 1 reached the cart, as the log shows, but is not on the list, so nothing is crossed
    // off.
    EXPECT_EQ(player.shoppingList(), list);
    EXPECT_EQ(timesLogged("colliding....."), 1);

    deliverLastItem();
    const auto& inCart = CustomerShoppingScene::customersArray.back()->cart().children();
    EXPECT_EQ(inCart.back()->x(), 160);
    EXPECT_EQ(inCart[inCart.size() - 2]->x(), 150);
    wait(2);
    EXPECT_EQ(topBar().front(), "1");
    lift();
    tap(Vec2{915, 40});
    EXPECT_EQ(topBar().front(), "2");
    EXPECT_FALSE(find("forward.png"));
}

TEST_F(Aisles, NextCustomerStartsAtTheEntranceWithFullPatience) {
    player.playUntil([] { return CustomerShoppingScene::customersArray.size() == 2; });
    EXPECT_EQ(std::pair(customerX(), shopX()), std::pair(kEntranceX, 960.f));
    EXPECT_GT(CustomerShoppingScene::currentCustomerTime, 59.5f);
    EXPECT_TRUE(find("forward.png"));
}

TEST_F(Aisles, LevelLostOrLeftDuringTheLastWalkOutNeverReachesTheTill) {
    for (const Seconds intoWalkOut : {0.1, 0.7}) {
        deliverLastItem();
        waitUntil([this] { return topBar().back() == "1"; }, 140);
        // The clock shows its last second, so lifting after 0.9 or 0.3 s starts the walk-out 0.1
        // or 0.7 s before time runs out.
        wait(1 - intoWalkOut);
        lift();
        wait(3);
        EXPECT_TRUE(isOn<GameOver>());
        player.follow("buttons/replay.png");
    }
    // Opened before the delivery, so that the drop-down is at rest and its home button can be
    // tapped during the walk-out.
    openSettings();
    deliverLastItem();
    lift();
    wait(0.7);
    tap("setting btns/home/1.png");
    wait(3);
    EXPECT_TRUE(isOn<MainScene>());
    EXPECT_EQ(timesLogged("level completed..."), 0);
}

TEST(ShoppingLists, SoonerOrLaterAskForEveryItemAndEachCanBeDelivered) {
    std::set<int> delivered, characters;
    std::set<size_t> lengths;
    for (std::uint32_t seed = 1; delivered.size() < ItemCatalogue::kItemCount; ++seed) {
        // Ends the search if some item is never asked for; the loop would otherwise go on for
        // ever.
        ASSERT_LT(seed, 1000u) << "only " << delivered.size() << " items were ever asked for";
        Rig rig(seed);
        Player player(rig);
        player.startLevel(shopMode, 1);
        characters.insert(CustomerShoppingScene::customerNo);
        lengths.insert(player.shoppingList().size());
        for (const int item : player.shoppingList()) {
            // An item delivered under an earlier seed, or met a second time in this list, is not
            // fetched again.
            if (!delivered.insert(item).second) continue;
            const auto before = std::ranges::count(player.shoppingList(), item);
            player.fetch(item);
            // Compares counts, since one delivery crosses off one entry: an item listed twice
            // would go from 2 to 1.
            EXPECT_EQ(std::ranges::count(player.shoppingList(), item), before - 1) << "item " << item;
        }
    }
    EXPECT_THAT(characters, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(lengths, ElementsAre(2, 3, 4, 5));
}

} // namespace
} // namespace support

/*
 * Follows shop mode from the aisles to the till. The customers and their shopping pass from one to
 * the other in the static arrays of CustomerShoppingScene; the tests compare what was chosen with
 * what is rung up, check that the customers are freed afterwards, and check that the level gives
 * one reward.
 */
#include "game/menus/ResultScreens.h"
#include "game/shopcheckout/CashRegisterScene.h"
#include "game/shopping/CustomerShoppingScene.h"
#include "support/GameTest.h"

namespace support {
namespace {

using namespace game;

struct ShopCheckout : GameTest {
    // One face per customer makes this a count of the customers in view.
    std::vector<Sprite*> faces() const {
        auto parts = all("customers/*");
        std::erase_if(parts, [](Sprite* part) { return !part->picturePath().ends_with("face.png"); });
        return parts;
    }
};

TEST_F(ShopCheckout, TenCustomersComeInOrderWithWhatTheyChoseAndAreThenLetGo) {
    using Purchase = std::pair<int, int>; // Character and item.
    std::vector<Purchase> chosen, rungUp;
    player.startLevel(shopMode, 41);
    for (size_t customer = 1; customer <= 10; ++customer) {
        waitUntil([this] { return !player.shoppingList().empty(); });
        for (const int item : player.shoppingList()) chosen.emplace_back(CustomerShoppingScene::customerNo, item);
        player.playUntil([this] { return player.shoppingList().empty(); });
    }
    player.playUntilOn<CashRegisterScene>();
    // Weak pointers watch a customer and an icon without keeping them alive, so the last check can
    // tell that both were freed.
    const std::weak_ptr<Node> aCustomer = CustomerShoppingScene::customersArray.front();
    const std::weak_ptr<Node> anIcon = CustomerShoppingScene::allCustomersGridArray.back().back();
    EXPECT_THAT(topBar(), ElementsAre("10", "10", "0", "0")) << "and no clock";
    ASSERT_EQ(faces().size(), 2u) << "the rest of the queue does not show round the first";
    EXPECT_EQ(faces().front()->position(), (Vec2{300, 427.99997f}));

    // Notes each new item on the belt once. last owns the sprite, since a freed one's address
    // could be reused and hide the next item; back() is the face of the customer being served.
    onFrame = [&, last = std::shared_ptr<Sprite>()]() mutable {
        Sprite* item = player.itemOnBelt();
        if (!item || item == last.get()) return;
        last = keep(item);
        rungUp.emplace_back(faces().back()->tag(), item->tag());
        EXPECT_EQ(faces().back()->position(), (Vec2{350, 427.99997f}));
    };
    player.finishLevel();
    EXPECT_EQ(rungUp, chosen);
    EXPECT_TRUE(isOn<LevelCompleted>());
    EXPECT_EQ(timesAsked("play sounds/coins.mp3"), 1);
    EXPECT_TRUE(aCustomer.expired() && anIcon.expired());
}

TEST_F(ShopCheckout, OneRewardGoesByThePatienceOfTheLastCustomerOfTheAisles) {
    player.startLevel(shopMode, 1);
    player.playUntil([this] { return topBar().front() == "1"; });
    // Leaves the second and last customer with less than 30 of the 60 seconds, where one coin is
    // due.
    wait(35);
    player.playUntilOn<CashRegisterScene>();
    wait(1);
    EXPECT_EQ(onDisk(CashRegisterScene::COINS_EARNED), 1);
    wait(600); // With no clock here, nothing is lost by waiting.
    player.finishLevel();
    EXPECT_EQ(CashRegisterScene::coinsEarned, 1);
    EXPECT_TRUE(isOn<LevelCompleted>());
}

} // namespace
} // namespace support

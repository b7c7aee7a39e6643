#pragma once

#include <optional>

#include "game/checkout/CustomerSideView.h"
#include "game/checkout/PatienceTimer.h"
#include "game/checkout/SaveTimeWindow.h"
#include "game/common/Screen.h"
#include "game/common/SettingsDropDown.h"
#include "game/shopping/AisleWalk.h"
#include "game/shopping/ShelfPicker.h"

namespace game {

/// One customer's shopping list: its icons from the top down. An icon is hidden once its item is in the cart.
using DemandList = SpriteList;
/// One list icon for each item; the lists are drawn from it.
using DemandPool = SpriteList;

/// The shop mode's first stage: the player walks one customer after another through the aisles, and fills the cart
/// with what the list asks for. The served customers are handed on to the shop checkout.
class CustomerShoppingScene : public SceneSkeleton<CustomerShoppingScene>, private AisleWalk::Walker {
public:
    // The hand-off. The lists keep the customers and their icons alive after this scene has gone.
    static inline std::vector<std::shared_ptr<CustomerSideView>> customersArray;
    static inline std::vector<DemandList> allCustomersGridArray;
    static inline int customerNo = 0;
    static inline int totalCustomer = 0;
    static inline float currentCustomerTime = 0;
    static constexpr int& servedCustomer = shopMode.servedCustomer;

    bool setUp() override;
    bool touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;

private:
    void resetHandOff();
    void buildShop();
    void addControls();
    void setItemsArrayItemsName();
    void settingShuffleOrderArray();

    std::shared_ptr<CustomerSideView> createCustomer();
    void drawUpShoppingList();
    void offerToCart(int itemNumber);
    void createItemsInCart(int itemNumber);
    void sendCustomerOut();
    void setServedCustomer();
    void hideCustomer();

    Node& walkingFigure() override { return *customerSprite; }
    void startStriding(AisleWalk::Direction) override { customerSprite->startWalking(); }
    void stopStriding() override { customerSprite->stopActions(); }

    std::optional<SettingsDropDown> dropDown;
    std::optional<AisleStrip> strip;
    SpriteList shelfItems;
    std::optional<ShelfPicker> picker;
    std::optional<AisleWalk> walk;
    TopBar* topBar = nullptr;
    std::optional<LevelTimer> levelTimer;
    std::optional<SaveTimeWindow> saveTimeWindow;
    PatienceTimer patience{*this, currentCustomerTime};
    SparkleParticles* starParticles = nullptr;

    DemandPool demandPool;
    CustomerSideView* customerSprite = nullptr;
    Sprite* listGrid = nullptr;
    DemandList demandList;
    /// None from the moment the customer has been served.
    std::optional<int> remainingDemands;
};

} // namespace game

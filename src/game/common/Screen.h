#pragma once

#include "engine/Scene.h"
#include "game/common/SceneKit.h"

namespace game {

/// What all thirteen screens share: the opening of the set-up, the back key, and the claim on every touch.
class Screen : public engine::Layer {
public:
    bool touchBegan(Vec2) override { return true; }
    void keyReleased(int keyCode) override;

protected:
    enum class Banner { Show, Hide, Keep };

    /// The first step of every set-up.
    bool openScreen(Banner banner);
    /// Adds a picture in the middle of the screen.
    Sprite* addBackdrop(const std::string& path);

    Size visibleSize;
};

/// Gives a screen class its two factories: `class MainScene : public SceneSkeleton<MainScene>`.
template <class Self, class Base = Screen>
class SceneSkeleton : public Base {
public:
    using Base::Base;

    /// A screen whose set-up has run, or none if that failed.
    static std::shared_ptr<Self> create() {
        auto screen = std::make_shared<Self>();
        return screen->setUp() ? screen : nullptr;
    }

    static std::shared_ptr<engine::Scene> createScene() {
        const auto screen = create();
        return screen ? std::make_shared<engine::Scene>(screen) : nullptr;
    }
};

} // namespace game

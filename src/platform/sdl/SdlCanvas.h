/*
 * Carries out the engine's drawing calls on one SDL renderer, which it owns together with the
 * textures made on it. Pictures announced through `expect` go straight to the texture store, whose
 * entries the private draw methods take along with a cell and a transform. The design size held
 * here is needed to convert between the engine's points and SDL's.
 */
#pragma once

#include "engine/Canvas.h"
#include "platform/sdl/Textures.h"

namespace platform {

/// Draws design points through an SDL renderer, stretched to fill its window.
class SdlCanvas : public engine::Canvas {
public:
    explicit SdlCanvas(SDL_Window& window);

    void beginFrame(engine::Size designSize);
    /// What has been drawn since `beginFrame`.
    Owned<SDL_Surface> snapshot();
    void present();

    void drawFrame(const engine::Frame& frame, const engine::Transform& toScreen, engine::Paint paint) override;
    void drawText(const std::shared_ptr<const engine::Text>& text, const engine::Transform& toScreen,
                  engine::Paint paint) override;
    void expect(const std::shared_ptr<const engine::Picture>& picture) override { textures.expect(picture); }
    void beginOverlay() override;
    void endOverlay(int opacity) override;

private:
    SDL_Point outputSize() const;
    void stretchAndClear();
    void draw(const Textures::Entry& image, const SDL_Rect& cell, const engine::Transform& toScreen,
              engine::Paint paint);
    void drawPlain(const Textures::Entry& image, const SDL_Rect& cell, engine::Vec2 bottomLeft, bool isOpaque);
    void drawTurned(SDL_Texture& texture, const SDL_Rect& cell, const engine::Transform& toScreen);
    void drawSkewed(const Textures::Entry& image, const SDL_Rect& cell, const engine::Transform& toScreen,
                    SDL_Color colour);
    // Design points count y up from the bottom and SDL counts down from the top: with a design
    // height of 640, y = 100 becomes 540.
    SDL_FPoint toSdl(engine::Vec2 point) const { return {point.x, designSize.height - point.y}; }

    // Stays ahead of the textures and the overlay: members are destroyed in reverse order, and
    // these must go before their renderer does.
    Owned<SDL_Renderer> renderer;
    Textures textures;
    /// Kept from frame to frame only while a cross-fade lasts.
    Owned<SDL_Texture> overlay;
    bool wasOverlayUsed = false;
    engine::Size designSize;
};

} // namespace platform

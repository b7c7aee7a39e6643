/*
 * Draws one frame of a picture at its node's place, and offers helpers that build, place and share
 * such nodes. Whatever changes the picture ends in setFrame, so the node's size follows the
 * frame's cell. Drawing is skipped for a sprite that is fully transparent, flattened to nothing or
 * off the screen.
 */
#include "engine/Sprite.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"

namespace engine {
namespace {

/// A box that only touches the screen's edge shows nothing.
bool isOnScreen(const Rect& box) {
    const Size screen = Engine::current().visibleSize();
    return box.right() > 0 && box.left() < screen.width && box.top() > 0 && box.bottom() < screen.height;
}

} // namespace

Sprite::Sprite(const std::string& path) : Sprite(assets().picture(path)) {}

Sprite::Sprite(const Frame& frame) {
    setFrame(frame);
}

void Sprite::setPicture(const std::string& path) {
    setFrame(assets().picture(path));
}

void Sprite::setFrame(const Frame& frame) {
    frame_ = frame;
    setSize(frame.cell.size);
}

void Sprite::draw(Canvas& canvas, const Transform& toScreen) const {
    if (opacity() == 0 || toScreen.determinant() == 0) return;
    if (!isOnScreen(toScreen.boundsOf(size()))) return canvas.expect(frame_.picture);
    // Maps x to width - x, so the picture flips within its own box: at width 100, x = 30 lands on
    // 70.
    const Transform mirror{{-1, 0}, {0, 1}, {size().width, 0}};
    canvas.drawFrame(frame_, mirrored ? toScreen * mirror : toScreen, {{}, opacity()});
}

Sprite* addSprite(Node& parent, const std::string& path, Vec2 position, int z) {
    Sprite* sprite = parent.add(std::make_shared<Sprite>(path), z);
    sprite->setPosition(position);
    return sprite;
}

Sprite* addHiddenSprite(Node& parent, const std::string& path, Vec2 position, int z) {
    Sprite* sprite = addSprite(parent, path, position, z);
    sprite->hide();
    return sprite;
}

std::shared_ptr<Sprite> keep(Sprite* sprite) {
    // shared_from_this needs a sprite that a shared_ptr already owns, as one made by addSprite is;
    // otherwise it throws bad_weak_ptr.
    return std::static_pointer_cast<Sprite>(sprite->shared_from_this());
}

} // namespace engine

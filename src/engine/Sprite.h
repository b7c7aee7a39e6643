#pragma once

#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Node.h"

namespace engine {

/// A node that shows a picture or a frame of a sheet, and has its size.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& path);
    explicit Sprite(const Frame& frame);

    void setPicture(const std::string& path);
    void setFrame(const Frame& frame);
    const Frame& frame() const { return frame_; }
    const std::string& picturePath() const { return frame_.picture->path; }
    /// Swaps the picture's left and right. The box and the children stay as they are.
    void setMirrored(bool mirror) { mirrored = mirror; }

    void draw(Canvas& canvas, const Transform& toScreen) const override;

private:
    Frame frame_;
    bool mirrored = false;
};

/// A list that keeps its sprites alive, in a scene or out of one.
using SpriteList = std::vector<std::shared_ptr<Sprite>>;

/// Makes a sprite and places it in `parent`.
Sprite* addSprite(Node& parent, const std::string& path, Vec2 position, int z = 0);
/// The same, for a sprite that starts hidden.
Sprite* addHiddenSprite(Node& parent, const std::string& path, Vec2 position, int z = 0);
/// A share in the sprite's ownership, for a list.
std::shared_ptr<Sprite> keep(Sprite* sprite);

} // namespace engine

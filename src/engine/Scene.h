#pragma once

#include <map>

#include "engine/Menu.h"

namespace engine {

/// The node that a screen derives from. It hears every touch that no menu takes, in design points, and every key.
class Layer : public Node {
public:
    /// Builds the screen. The layer's own part fails only when there is no view to lay it out in.
    virtual bool setUp();

    /// True claims the touch: its moves and its end follow.
    virtual bool touchBegan(Vec2) { return false; }
    virtual void touchMoved(Vec2) {}
    virtual void touchEnded(Vec2) {}
    virtual void touchCancelled(Vec2) {}
    virtual void keyReleased(int /*keyCode*/) {}
};

/// The root of one screen's tree. It holds one layer, and sends each touch to whoever took its beginning.
class Scene : public Node {
public:
    explicit Scene(std::shared_ptr<Layer> layer) : layer_(add(std::move(layer))) {}

    Layer& layer() const { return *layer_; }
    void handle(const Touch& touch);

private:
    void begin(const Touch& touch);
    void tellLayer(const Touch& touch);

    Layer* layer_;
    /// The fingers that are down, each with the menu that took it, or with none if the layer did.
    std::map<FingerId, std::shared_ptr<Menu>> fingers;
};

} // namespace engine

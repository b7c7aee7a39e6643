/*
 * Gives each finger's touches one receiver from first to last. A Began looks through the tree for
 * a visible menu with a button at the point, and otherwise offers the touch to the layer; the
 * choice is stored under the finger, and later phases go where it says. A finger that nobody
 * claimed has no entry, so its later phases are dropped.
 */
#include "engine/Scene.h"

#include "engine/Engine.h"

namespace engine {
namespace {

std::shared_ptr<Menu> frontMenuAt(const Node& node, Vec2 point) {
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        if (!(*child)->isVisible()) continue;
        auto menu = std::dynamic_pointer_cast<Menu>(*child);
        // A menu with no button here is searched like a plain node, so a menu nested in it can
        // still take the touch.
        if (!menu || !menu->shownButtonAt(point)) menu = frontMenuAt(**child, point);
        if (menu) return menu;
    }
    return nullptr;
}

} // namespace

bool Layer::setUp() {
    return Engine::current().hasView();
}

void Scene::handle(const Touch& touch) {
    if (touch.phase == Touch::Phase::Began) return begin(touch);
    const auto found = fingers.find(touch.finger);
    if (found == fingers.end()) return;
    // This copy outlives the erase below, which invalidates `found`, and keeps the menu alive
    // while it follows the touch.
    const std::shared_ptr<Menu> menu = found->second;
    if (touch.isLast()) fingers.erase(found);
    menu ? menu->follow(touch) : tellLayer(touch);
}

void Scene::begin(const Touch& touch) {
    // The finger's last touch may have ended unheard, outside the window or in the background.
    handle({Touch::Phase::Cancelled, touch.finger, touch.point});

    if (const auto menu = frontMenuAt(*this, touch.point)) {
        fingers[touch.finger] = menu;
        menu->follow(touch);
    } else if (layer_->touchBegan(touch.point)) {
        fingers[touch.finger] = nullptr;
    }
}

void Scene::tellLayer(const Touch& touch) {
    if (touch.phase == Touch::Phase::Moved) layer_->touchMoved(touch.point);
    if (touch.phase == Touch::Phase::Ended) layer_->touchEnded(touch.point);
    if (touch.phase == Touch::Phase::Cancelled) layer_->touchCancelled(touch.point);
}

} // namespace engine

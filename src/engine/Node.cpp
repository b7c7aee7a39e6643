/*
 * Keeps each list of children sorted by z, turns a node's place and shape into transforms, and
 * walks the tree to draw it and to advance its actions. Drawing goes down once, from back to
 * front, and sets nodes with a positive global z aside for a second pass. Time is passed on in two
 * steps, first gathering the runs with shared ownership and then advancing them, because a
 * callback may change the very lists that the walk reads.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

struct Lifted {
    const Node* node;
    Transform toScreen;
};

// A hidden node hides its whole branch, lifted nodes included. The first loop may stop at the
// first child whose z is not negative because the list is sorted.
void drawBranch(const Node& node, const Transform& parentToScreen, Canvas& canvas, std::vector<Lifted>& lifted) {
    if (!node.isVisible()) return;
    const Transform toScreen = parentToScreen * node.toParent();
    auto child = node.children().begin();
    const auto end = node.children().end();
    for (; child != end && (*child)->z() < 0; ++child) drawBranch(**child, toScreen, canvas, lifted);
    if (node.globalZ() > 0) {
        lifted.push_back({&node, toScreen});
    } else {
        node.draw(canvas, toScreen);
    }
    for (; child != end; ++child) drawBranch(**child, toScreen, canvas, lifted);
}

} // namespace

/// Holds both alive while a callback removes the node or stops the action.
struct Node::Due {
    std::shared_ptr<Node> node;
    std::shared_ptr<Run> run;
};

Node::~Node() {
    // A child that a list keeps must not call back into the scene that is going.
    stopActionsInTree();
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::adopt(const std::shared_ptr<Node>& child, int z) {
    if (child->parent_) child->removeFromParent();
    child->z_ = z;
    insertByZ(child);
}

void Node::insertByZ(std::shared_ptr<Node> child) {
    child->parent_ = this;
    // Lands after its equals: among z values 0, 0, 5 a new 0 is put third, so the latest added is
    // drawn on top.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z);
    children_.insert(place, std::move(child));
}

std::shared_ptr<Node> Node::takeOutOfParent() {
    // This reference keeps the node alive when the parent's list drops its own.
    auto self = shared_from_this();
    std::erase(parent_->children_, self);
    parent_ = nullptr;
    return self;
}

void Node::removeFromParent() {
    stopActionsInTree();
    // The returned reference is dropped at once, which may destroy this node, so nothing may touch
    // it afterwards.
    if (parent_) takeOutOfParent();
}

void Node::setZ(int z) {
    z_ = z;
    // The holder is noted first because taking the node out clears parent_. Actions go on, unlike
    // with removeFromParent.
    if (Node* const holder = parent_) holder->insertByZ(takeOutOfParent());
}

Node* Node::childNamed(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name);
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::childTagged(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag);
    return found == children_.end() ? nullptr : found->get();
}

Transform Node::toParent() const {
    Transform shape{{scale_.x, 0}, {0, scale_.y}, {}};
    if (skew_ != Vec2{}) {
        const Vec2 slope{std::tan(skew_.x * kRadiansPerDegree), std::tan(skew_.y * kRadiansPerDegree)};
        shape = Transform{{1, slope.y}, {slope.x, 1}, {}} * shape;
    }
    if (rotation_ != 0) {
        const float sine = std::sin(rotation_ * kRadiansPerDegree), cosine = std::cos(rotation_ * kRadiansPerDegree);
        shape = Transform{{cosine, -sine}, {sine, cosine}, {}} * shape;
    }
    // Shifts the shape so that the anchor lands on the position: with size 100 by 40, anchor 0.5,
    // scale 2, no turn and position (300, 200), the corner lies at (200, 160).
    shape.origin = position_ - shape.turn({anchor_.x * size_.width, anchor_.y * size_.height});
    return shape;
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

Vec2 Node::worldPosition() const {
    return parent_ ? parent_->toWorld().apply(position_) : position_;
}

Vec2 Node::inParentSpace(Vec2 worldPoint) const {
    return parent_ ? parent_->toWorld().inverse().apply(worldPoint) : worldPoint;
}

std::weak_ptr<Run> Node::run(const Action& action) {
    return runs.emplace_back(std::make_shared<Run>(action));
}

void Node::stopActions() {
    // advanceActions may still hold these runs in its own list, so clearing alone would not stop
    // them.
    for (const auto& run : runs) run->stop();
    runs.clear();
}

void Node::stopActionsInTree() {
    stopActions();
    for (const auto& child : children_) child->stopActionsInTree();
}

void Node::collectRuns(std::vector<Due>& due, bool onlyNew) {
    if (!runs.empty()) {
        std::erase_if(runs, [](const auto& run) { return run->isOver(); });
        for (const auto& run : runs) {
            if (!onlyNew || !run->hasBegun()) due.push_back({shared_from_this(), run});
        }
    }
    for (const auto& child : children_) child->collectRuns(due, onlyNew);
}

void Node::advanceActions(Seconds time) {
    std::vector<Due> due;
    collectRuns(due, false);
    for (const auto& [node, run] : due) run->advance(*node, time);

    // What the callbacks have just started gets none of this frame's time, but shows its first state.
    due.clear();
    collectRuns(due, true);
    for (const auto& [node, run] : due) run->advance(*node, 0);
}

void Node::draw(Canvas&, const Transform&) const {}

void drawTree(const Node& root, Canvas& canvas) {
    std::vector<Lifted> lifted;
    drawBranch(root, {}, canvas, lifted);
    // Stable, so nodes of equal global z keep the order of the walk.
    std::ranges::stable_sort(lifted, {}, [](const Lifted& entry) { return entry.node->globalZ(); });
    for (const auto& [node, toScreen] : lifted) node->draw(canvas, toScreen);
}

} // namespace engine

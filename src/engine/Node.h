#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace engine {

class Canvas;

inline constexpr int kOpaque = 255;

/// A member of the scene tree: it has a place in its parent, owns its children and runs actions.
/// Nodes always live in a shared_ptr. A raw pointer to one is a handle that owns nothing.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// Takes the child over, from its former parent if it has one. Negative z is drawn behind this node.
    template <class T>
    T* add(std::shared_ptr<T> child, int z = 0) {
        adopt(child, z);
        return child.get();
    }
    /// Leaves the tree and stops all actions, the children's too. The node lives on only if a list holds it.
    void removeFromParent();
    Node* parent() const { return parent_; }
    /// From back to front.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    Node* childNamed(std::string_view name) const;
    Node* childTagged(int tag) const;

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    int z() const { return z_; }
    void setZ(int z);
    /// Above 0, the node is drawn over the whole tree.
    int globalZ() const { return globalZ_; }
    void setGlobalZ(int z) { globalZ_ = z; }

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 factors) { scale_ = factors; }
    void setScale(float factor) { scale_ = {factor, factor}; }
    /// Clockwise, in degrees.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    Vec2 skew() const { return skew_; }
    void setSkew(Vec2 degrees) { skew_ = degrees; }
    /// The point of the node that lies at its position: (0, 0) is its bottom left corner, (1, 1) its top right.
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size size() const { return size_; }

    bool isVisible() const { return visible; }
    void setVisible(bool shown) { visible = shown; }
    void show() { visible = true; }
    void hide() { visible = false; }
    /// 0 to 255. Children keep their own.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity) { opacity_ = opacity; }

    Transform toParent() const;
    Transform toWorld() const;
    Vec2 worldPosition() const;
    /// A point of the screen, in the space that this node's position is given in.
    Vec2 inParentSpace(Vec2 worldPoint) const;
    /// In the parent's space, without the children.
    Rect boundingBox() const { return toParent().boundsOf(size_); }
    /// Whether the bounding box holds this point of the screen, be the node shown or hidden.
    bool covers(Vec2 worldPoint) const { return boundingBox().contains(inParentSpace(worldPoint)); }

    /// The action starts once the node is in a running scene. Of several, the latest has the last word.
    std::weak_ptr<Run> run(const Action& action);
    void stopActions();
    /// Lets time pass for every action in the tree below and including this node.
    void advanceActions(Seconds time);

    /// Draws this node alone, with its bottom left corner at the origin of `toScreen`.
    virtual void draw(Canvas& canvas, const Transform& toScreen) const;

protected:
    void setSize(Size size) { size_ = size; }

private:
    struct Due;

    void adopt(const std::shared_ptr<Node>& child, int z);
    void insertByZ(std::shared_ptr<Node> child);
    std::shared_ptr<Node> takeOutOfParent();
    void stopActionsInTree();
    void collectRuns(std::vector<Due>& due, bool onlyNew);

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<std::shared_ptr<Run>> runs;
    std::string name_;
    int tag_ = 0;
    int z_ = 0;
    int globalZ_ = 0;
    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 skew_;
    Vec2 anchor_{0.5f, 0.5f};
    Size size_;
    float rotation_ = 0;
    int opacity_ = kOpaque;
    bool visible = true;
};

/// Draws a whole tree in z-order.
void drawTree(const Node& root, Canvas& canvas);

} // namespace engine

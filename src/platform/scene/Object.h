#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"

namespace platform {

class Canvas;

/// What a change of parent leaves as it is.
enum class Keep { WorldPosition, LocalPlacement };

/// A thing in the scene: a place in the tree, a transform, a rectangle (of no size outside the interface) and
/// components. Parents own their children; everybody else holds a Ref.
class Object final : public Tracked {
public:
    /// A new object at the top of the current scene.
    static Object& create(std::string name);
    /// The hidden parent of all top objects.
    static Object& root();

    explicit Object(std::string name) : name(std::move(name)) {}
    Object(const Object&) = delete;

    std::string name;
    std::string tag;

    // Components

    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The first component of that type, or none.
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// On this object or the nearest above it.
    template <class T>
    T* getInParents() const {
        T* found = get<T>();
        return found || !parent_ ? found : parent_->getInParents<T>();
    }
    /// On this object and all below it that are not being destroyed, active or not.
    template <class T>
    std::vector<T*> getAllInChildren() const {
        std::vector<T*> found;
        collect(found);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// This object's own Canvas, or none; drawing asks every object in every frame.
    Canvas* canvas() const { return canvas_; }

    // The tree

    Object& addChild(std::string childName);
    /// None for a top object.
    Object* parent() const;
    /// The object becomes the last child, which the interface draws on top. None moves it to the top of the scene.
    void setParent(Object* newParent, Keep keep = Keep::WorldPosition);
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    /// The first object of that name anywhere below, or none.
    Object* find(std::string_view childName) const;

    /// The object's own switch.
    bool activeSelf() const { return activeSelf_; }
    /// Switched on, like all above it, and not being destroyed.
    bool active() const { return active_; }
    void setActive(bool active);

    /// Deactivates the object for good. It is destroyed with its children at the end of the frame, and only then
    /// do their handles read as none.
    void destroy();
    bool isBeingDestroyed() const { return doomed_; }
    /// Moves the object to the top and lets it outlive scene changes.
    void keepAcrossScenes();

    // The transform. Under a screen canvas, world positions are screen points.

    Vec2 position() const { return world().origin; }
    void setPosition(Vec2 worldPosition);
    Vec2 localPosition() const;
    void setLocalPosition(Vec2 position);
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale(Vec2(scale)); }
    /// Local, in degrees anticlockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);
    void rotate(float degrees);
    /// From local to world coordinates.
    const Affine& world() const {
        if (dirty_) refresh();
        return world_;
    }

    // The rectangle

    /// Hangs the rectangle on a point of the parent's: its pivot (the centre unless set) lies at `offset` from there.
    Object& place(Vec2 anchor, Vec2 offset, Vec2 size);
    /// Fills the parent's rectangle, less a margin all round or at each side.
    Object& stretch(float margin = 0) { return stretch(margin, margin, margin, margin); }
    Object& stretch(float left, float bottom, float right, float top);
    /// Fills the screen, wherever the parent is.
    Object& coverScreen();
    /// Where the anchors differ, the rectangle follows the parent's size, and setSize gives what is added to that.
    Object& setAnchors(Vec2 min, Vec2 max);
    Object& setPivot(Vec2 pivot);
    Vec2 pivot() const { return pivot_; }
    Object& setSize(Vec2 size);
    Vec2 size() const { return rect().size(); }
    /// The pivot's offset from the anchor; outside the interface the same as the local position.
    Vec2 anchoredPosition() const { return offset_; }
    void setAnchoredPosition(Vec2 offset);
    /// In local coordinates, around the pivot.
    const Rect& rect() const {
        if (dirty_) refresh();
        return rect_;
    }
    Rect worldRect() const { return world().bounds(rect()); }
    /// Has the placement of this object and all below it worked out anew, as after the screen changed.
    void touch();

private:
    friend class Canvas;
    friend class LifeCycle;

    Component& attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> detach();
    void updateActive();
    void refresh() const;
    Vec2 anchorPoint() const;

    template <class T>
    void collect(std::vector<T*>& found) const {
        if (doomed_) return;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const auto& child : children_) child->collect(found);
    }

    Object* parent_ = nullptr;
    Canvas* canvas_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
    bool activeSelf_ = true;
    bool active_ = true;
    bool doomed_ = false;
    bool kept_ = false;
    bool coversScreen_ = false;
    mutable bool dirty_ = true;

    Vec2 offset_{0};
    Vec2 scale_{1};
    float rotation_ = 0;
    mutable Affine world_;
    mutable Rect rect_;
    Vec2 anchorMin_ = Anchor::Center;
    Vec2 anchorMax_ = Anchor::Center;
    Vec2 pivot_ = Anchor::Center;
    Vec2 size_{0};
};

/// The first component of that type on an active object of the scene, or none.
template <class T>
T* findComponent() {
    for (T* component : Object::root().getAllInChildren<T>()) {
        if (component->object().active()) return component;
    }
    return nullptr;
}

}  // namespace platform

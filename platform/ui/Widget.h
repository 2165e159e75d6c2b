#pragma once
// A node of the interface tree. Placement follows anchors and offsets: anchors are fractions of
// the parent's rect (0,0 top-left, 1,1 bottom-right); offsets are in reference units (the
// interface is designed at 540×960 and scaled to the window, see Canvas) added to the anchored
// corners. Inside a panel with a layout, the layout places the children instead.
// A widget owns its children; removing a child destroys it and its subtree at once.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/Math.h"

class Widget;

// A reference to a widget that turns empty when the widget is destroyed.
class WidgetHandle {
public:
    WidgetHandle() = default;
    explicit WidgetHandle(const Widget* widget);
    Widget* get() const;
    explicit operator bool() const { return get() != nullptr; }

private:
    std::weak_ptr<Widget*> token_;
};

enum class WidgetKind { Plain, Panel, Text, Image, Button, Toggle, Slider, Dropdown };

class Widget {
public:
    explicit Widget(std::string name = {});
    virtual ~Widget();
    Widget& operator=(const Widget&) = delete;

    virtual WidgetKind kind() const { return WidgetKind::Plain; }

    std::string name;

    // Placement (reference units for offsets).
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{0, 0};
    Vec2 offsetMin{0, 0};
    Vec2 offsetMax{100, 100};
    // A fixed-size box at (x, y) from the parent's top-left corner.
    void Place(float x, float y, float width, float height);
    // Fills the parent, inset by margin on every side.
    void Stretch(float margin = 0);
    // Size in reference units when the anchors meet (what a layout uses).
    Vec2 preferredSize() const { return offsetMax - offsetMin; }

    // Whether the widget takes pointer presses (and so hides what lies under it).
    bool raycastTarget = false;

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active) { active_ = active; }

    Widget* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    Widget* child(std::size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    // The first child with that name, or nullptr.
    Widget* FindChild(std::string_view childName) const;
    // The first widget named childName in this subtree (pre-order), or nullptr.
    Widget* FindInSubtree(std::string_view childName);
    // Index among the parent's children; -1 without a parent.
    int SiblingIndex() const;
    bool IsDescendantOf(const Widget& ancestor) const;

    template <class T, class... Args>
    T& AddChild(Args&&... args) {
        static_assert(std::is_base_of_v<Widget, T>);
        return static_cast<T&>(AddChild(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Widget& AddChild(std::unique_ptr<Widget> child);
    // Destroys the child at index (nothing when out of range).
    void RemoveChild(std::size_t index);

    // A deep copy of this subtree, without a parent. Scene listeners are copied, run-time
    // listeners are not (they are rebound by the screens).
    std::unique_ptr<Widget> Clone() const;

    // The text a player reads on it (a label, a button's label, a chooser's option); "" if none.
    virtual std::string DisplayText() const { return {}; }

    // Computed by Canvas::Layout: where the widget is, in window pixels.
    const Rect& rect() const { return rect_; }
    // Extra displacement in reference units, used by slide animations.
    Vec2 animationOffset{0, 0};

protected:
    Widget(const Widget& other);  // copies the widget itself, not its children (see Clone)
    virtual std::unique_ptr<Widget> CloneSelf() const { return std::unique_ptr<Widget>(new Widget(*this)); }

private:
    friend class Canvas;
    friend class WidgetHandle;
    std::shared_ptr<Widget*> token_;
    Widget* parent_ = nullptr;
    std::vector<std::unique_ptr<Widget>> children_;
    bool active_ = true;
    Rect rect_;
};

// Casts a widget to a kind, or nullptr.
template <class T>
T* As(Widget* widget) {
    return dynamic_cast<T*>(widget);
}

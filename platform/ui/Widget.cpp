/*
 * Builds, searches, copies and tears down the widget tree, and backs handles that can outlive
 * their widgets. Each widget holds a shared token with its own address; a WidgetHandle keeps only
 * a weak reference to it, and the destructor clears it. Children are owned through children_,
 * while parent_ is a plain back pointer set by AddChild.
 */
#include "platform/ui/Widget.h"

WidgetHandle::WidgetHandle(const Widget* widget) {
    if (widget) token_ = widget->token_;
}

Widget* WidgetHandle::get() const {
    auto token = token_.lock();
    return token ? *token : nullptr;
}

Widget::Widget(std::string widgetName)
    : name(std::move(widgetName)), token_(std::make_shared<Widget*>(this)) {}

// A fresh token keeps handles to other from reaching the copy. Parent, children and rect_ keep
// their defaults, so the copy starts detached.
Widget::Widget(const Widget& other)
    : name(other.name),
      anchorMin(other.anchorMin),
      anchorMax(other.anchorMax),
      offsetMin(other.offsetMin),
      offsetMax(other.offsetMax),
      raycastTarget(other.raycastTarget),
      animationOffset(other.animationOffset),
      token_(std::make_shared<Widget*>(this)),
      active_(other.active_) {}

Widget::~Widget() {
    *token_ = nullptr;
    // Children go first, so handles to them are empty before this widget is half destroyed.
    while (!children_.empty()) children_.pop_back();
}

// Place(10, 20, 100, 50) gives offsets (10, 20) and (110, 70), so preferredSize() is (100, 50).
void Widget::Place(float x, float y, float width, float height) {
    anchorMin = anchorMax = {0, 0};
    offsetMin = {x, y};
    offsetMax = {x + width, y + height};
}

void Widget::Stretch(float margin) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    offsetMin = {margin, margin};
    // Negative because it is added to the bottom-right anchor: margin 8 in a parent 200 units wide
    // ends at 192.
    offsetMax = {-margin, -margin};
}

bool Widget::activeInHierarchy() const {
    for (const Widget* w = this; w; w = w->parent_)
        if (!w->active_) return false;
    return true;
}

Widget* Widget::FindChild(std::string_view childName) const {
    for (const auto& c : children_)
        if (c->name == childName) return c.get();
    return nullptr;
}

Widget* Widget::FindInSubtree(std::string_view childName) {
    if (name == childName) return this;
    for (const auto& c : children_)
        if (Widget* found = c->FindInSubtree(childName)) return found;
    return nullptr;
}

int Widget::SiblingIndex() const {
    if (!parent_) return -1;
    for (std::size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return -1;
}

bool Widget::IsDescendantOf(const Widget& ancestor) const {
    for (const Widget* w = parent_; w; w = w->parent_)
        if (w == &ancestor) return true;
    return false;
}

Widget& Widget::AddChild(std::unique_ptr<Widget> child) {
    // child must not be null: it is dereferenced before ownership moves into the list.
    child->parent_ = this;
    children_.push_back(std::move(child));
    return *children_.back();
}

void Widget::RemoveChild(std::size_t index) {
    if (index >= children_.size()) return;
    // Detach first: the subtree's destructor must not see a half-changed list.
    std::unique_ptr<Widget> removed = std::move(children_[index]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::unique_ptr<Widget> Widget::Clone() const {
    // CloneSelf is virtual, so a derived widget can supply a copy of its own type.
    std::unique_ptr<Widget> copy = CloneSelf();
    for (const auto& c : children_) copy->AddChild(c->Clone());
    return copy;
}

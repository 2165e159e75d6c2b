/*
 * Lays out the widget tree, finds the widget under a point, and turns input events or calls naming
 * a path into clicks, toggles, slider moves and choices. Layout writes the rectangles that hit
 * tests and sliders read, so a changed tree, scroll offset or animation shows there only after the
 * next Layout. A left press starts in Press, moves in Drag and ends in Release; pressed_ or
 * scrolling_ says whether a widget or a scroll panel owns it. Path calls pass Resolve and CanPress
 * first, then have the same effects as the pointer.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

namespace {

// Empty parts are dropped, so "/a//b/" gives a and b. The parts are views into path and must not
// outlive its text.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

std::string Join(const std::vector<std::string_view>& parts, std::size_t count) {
    std::string joined;
    for (std::size_t i = 0; i < count; ++i) {
        if (i) joined += '/';
        joined += parts[i];
    }
    return joined;
}

// The whole text must be a number: "12" is an index, while "2x", "-1" and a value too large for
// size_t fail and are then looked up as names.
bool ParseIndex(std::string_view text, std::size_t& index) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    return error == std::errc{} && end == text.data() + text.size();
}

Panel* ScrollAncestor(Widget* widget) {
    for (Widget* w = widget; w; w = w->parent())
        if (auto* panel = As<Panel>(w); panel && panel->scrollable) return panel;
    return nullptr;
}

bool Contains(const Widget& widget, const std::function<bool(const Widget&)>& match) {
    if (match(widget)) return true;
    for (std::size_t i = 0; i < widget.childCount(); ++i)
        if (Contains(*widget.child(i), match)) return true;
    return false;
}

}  // namespace

Canvas::Canvas() : root_("root") {
    root_.Stretch();
    Layout(static_cast<int>(referenceWidth), static_cast<int>(referenceHeight));
}

void Canvas::Register(std::string path, Widget& widget) {
    registry_[std::move(path)] = WidgetHandle(&widget);
}

// Searches the tree by address, not registry_: true for whatever still hangs under root_, whether
// or not it has a path of its own.
bool Canvas::IsRegistered(const Widget& widget) const {
    return Contains(root_, [&](const Widget& w) { return &w == &widget; });
}

WidgetLookup Canvas::Resolve(std::string_view path) const {
    const std::vector<std::string_view> parts = Split(path);
    if (parts.empty()) return {nullptr, "empty widget path"};

    // The longest registered prefix wins, so "UIBuild/content/2" starts at UIBuild/content.
    Widget* current = nullptr;
    std::size_t used = 0;
    for (std::size_t n = parts.size(); n > 0 && !current; --n) {
        auto it = registry_.find(Join(parts, n));
        if (it == registry_.end()) continue;
        Widget* w = it->second.get();
        // A registered widget that is gone or detached ends the lookup here. Going on to a shorter
        // prefix could reach a different widget that happens to have the same name.
        if (!w || !IsRegistered(*w)) return {nullptr, "widget " + Join(parts, n) + " no longer exists"};
        current = w;
        used = n;
    }
    // With no registered prefix the walk starts at the root, whose own name may be written in
    // front or left out.
    if (!current) {
        current = const_cast<Panel*>(&root_);
        if (parts[0] == root_.name) used = 1;
    }
    for (std::size_t i = used; i < parts.size(); ++i) {
        std::size_t index = 0;
        // A part that parses as a number is tried only as an index, so a child named with digits
        // alone cannot be reached by its name.
        Widget* next = ParseIndex(parts[i], index) ? current->child(index) : current->FindChild(parts[i]);
        if (!next) {
            if (i == 0) return {nullptr, "unknown widget path " + std::string(path)};
            return {nullptr, "unknown widget path " + std::string(path) + " (" + Join(parts, i) +
                                 " has no child " + std::string(parts[i]) + ")"};
        }
        current = next;
    }
    return {current, {}};
}

// Walks up all the parents because a widget's own flag stays set when a panel around it is hidden.
// Hidden is reported ahead of the other refusals.
ActionResult Canvas::CanAct(const Widget& widget) {
    for (const Widget* w = &widget; w; w = w->parent())
        if (!w->activeSelf())
            return {false, w == &widget
                               ? "widget " + widget.name + " is hidden"
                               : "widget " + widget.name + " is hidden (inside hidden " + w->name + ")"};
    const auto* selectable = dynamic_cast<const Selectable*>(&widget);
    if (!selectable) return {false, "widget " + widget.name + " cannot be acted on"};
    if (!selectable->interactable) return {false, "widget " + widget.name + " is not interactable"};
    return {};
}

// True when a is drawn after b: at their first differing ancestors, a's branch comes later.
static bool DrawnAfter(const Widget& a, const Widget& b) {
    std::vector<const Widget*> chainA, chainB;  // root first
    for (const Widget* w = &a; w; w = w->parent()) chainA.insert(chainA.begin(), w);
    for (const Widget* w = &b; w; w = w->parent()) chainB.insert(chainB.begin(), w);
    // For root/A/x against root/B the chains part at A and B, so those two sibling indexes decide,
    // however deep x lies. The indexes compare meaningfully only because both widgets hang under
    // one root.
    for (std::size_t i = 0; i < chainA.size() && i < chainB.size(); ++i)
        if (chainA[i] != chainB[i]) return chainA[i]->SiblingIndex() > chainB[i]->SiblingIndex();
    return chainA.size() > chainB.size();  // a inside b: children draw over their parent
}

Widget* Canvas::CoveringWidget(const Widget& widget) const {
    // Only the centre is tested: a widget covered at its edges still counts as free, and one
    // covered just at the centre does not.
    const Vec2 centre = (widget.rect().min + widget.rect().max) * 0.5f;
    Widget* hit = HitTest(centre);
    // A hit on the widget's own child is part of it, and a hit on an ancestor lies behind it;
    // neither covers it.
    if (!hit || hit == &widget || hit->IsDescendantOf(widget) || widget.IsDescendantOf(*hit)) return nullptr;
    // An open chooser's options lie over everything.
    if (hit == expandedDropdown()) return hit;
    // A hit under the widget means the widget is clipped away there, not covered.
    return DrawnAfter(*hit, widget) ? hit : nullptr;
}

std::string Canvas::PathOf(const Widget& widget) const {
    // Climbs to the nearest registered ancestor, collecting names on the way: an unregistered
    // "row" directly under a panel registered as "UIBuild" gives "UIBuild/row". When none is
    // registered, the path starts at the root's child and loses its leading slash.
    std::string tail;
    for (const Widget* w = &widget; w; w = w->parent()) {
        for (const auto& [path, handle] : registry_)
            if (handle.get() == w) return path + tail;
        if (w == &root_) break;
        tail = "/" + w->name + tail;
    }
    return tail.empty() ? widget.name : tail.substr(1);
}

ActionResult Canvas::CanPress(const Widget& widget, std::string_view path, bool fingerOnly) const {
    if (ActionResult can = CanAct(widget); !can.ok) return can;
    // Without fingerOnly a covered widget can still be driven by its path; with it, the call is
    // held to what a real press could reach.
    if (const Widget* cover = fingerOnly ? CoveringWidget(widget) : nullptr)
        return {false, std::string(path) + " is covered by " + PathOf(*cover)};
    return {};
}

ActionResult Canvas::Click(std::string_view path, bool fingerOnly) {
    WidgetLookup found = Resolve(path);
    if (!found.widget) return {false, found.error};
    if (ActionResult can = CanPress(*found.widget, path, fingerOnly); !can.ok) return can;
    if (auto* button = As<Button>(found.widget)) {
        button->onClick.Invoke();
    } else if (auto* toggle = As<Toggle>(found.widget)) {
        toggle->SetIsOn(!toggle->isOn());
    } else if (auto* dropdown = As<Dropdown>(found.widget)) {
        Expand(dropdown->expanded_ ? nullptr : dropdown);
    } else {
        return {false, "widget " + found.widget->name + " cannot be clicked"};
    }
    return {};
}

ActionResult Canvas::SetToggle(std::string_view path, bool on, bool fingerOnly) {
    WidgetLookup found = Resolve(path);
    if (!found.widget) return {false, found.error};
    auto* toggle = As<Toggle>(found.widget);
    if (!toggle) return {false, "widget " + found.widget->name + " is not a toggle"};
    if (ActionResult can = CanPress(*toggle, path, fingerOnly); !can.ok) return can;
    toggle->SetIsOn(on);
    return {};
}

ActionResult Canvas::Slide(std::string_view path, float value, bool fingerOnly) {
    WidgetLookup found = Resolve(path);
    if (!found.widget) return {false, found.error};
    auto* slider = As<Slider>(found.widget);
    if (!slider) return {false, "widget " + found.widget->name + " is not a slider"};
    if (ActionResult can = CanPress(*slider, path, fingerOnly); !can.ok) return can;
    slider->SetValue(value);
    return {};
}

ActionResult Canvas::Choose(std::string_view path, int index, bool fingerOnly) {
    WidgetLookup found = Resolve(path);
    if (!found.widget) return {false, found.error};
    auto* dropdown = As<Dropdown>(found.widget);
    if (!dropdown) return {false, "widget " + found.widget->name + " is not a chooser"};
    if (ActionResult can = CanPress(*dropdown, path, fingerOnly); !can.ok) return can;
    // Three options accept 0 to 2. The check stands before any change, so a refused index also
    // leaves an open chooser open.
    if (index < 0 || index >= static_cast<int>(dropdown->options().size()))
        return {false, "chooser " + dropdown->name + " has no option " + std::to_string(index) + " (it has " +
                           std::to_string(dropdown->options().size()) + ")"};
    // Closes whichever chooser is open before the value changes, the same order as in Press.
    Expand(nullptr);
    dropdown->SetValue(index);
    return {};
}

void Canvas::Layout(int width, int height) {
    // Sizes below 1 are raised to 1 so that scale_, which later code divides by, stays above zero.
    const float w = static_cast<float>(std::max(width, 1));
    const float h = static_cast<float>(std::max(height, 1));
    // The smaller ratio keeps the whole reference area in view: a window of reference height but
    // twice the reference width stays at scale 1.
    scale_ = std::min(w / referenceWidth, h / referenceHeight);
    root_.rect_ = {{0, 0}, {w, h}};
    LayoutChildren(root_);
}

// Rectangles are in pixels, while offsets, padding, spacing and sizes are in reference units and
// are multiplied by scale_ on the way in. The widget's own rectangle must be final before this
// runs, as the children are placed from it.
void Canvas::LayoutChildren(Widget& widget) {
    const Rect& parent = widget.rect_;
    auto* panel = As<Panel>(&widget);
    const PanelLayout layout = panel ? panel->layout : PanelLayout::None;

    // Free placement: anchors and offsets.
    auto place = [&](Widget& c) {
        const Vec2 size = parent.Size();
        // With a parent starting at 100 and 800 wide, anchor 0.5, offset 10 and scale 2 give 100 +
        // 400 + 20 = 520.
        c.rect_.min = parent.min + c.anchorMin * size + (c.offsetMin + c.animationOffset) * scale_;
        c.rect_.max = parent.min + c.anchorMax * size + (c.offsetMax + c.animationOffset) * scale_;
        // Offsets that cross each other give an empty rectangle at the min corner instead of an
        // inverted one.
        c.rect_.max.x = std::max(c.rect_.max.x, c.rect_.min.x);
        c.rect_.max.y = std::max(c.rect_.max.y, c.rect_.min.y);
    };

    float content = 0;
    if (layout == PanelLayout::None) {
        for (auto& c : widget.children_) place(*c);
        if (panel)
            for (auto& c : widget.children_)
                if (c->activeSelf()) content = std::max(content, c->offsetMax.y + panel->padding.bottom);
    } else {
        const Padding& pad = panel->padding;
        const float innerWidth = parent.Width() / scale_ - pad.left - pad.right;
        const float innerHeight = parent.Height() / scale_ - pad.top - pad.bottom;
        float along = 0;
        int cell = 0;
        for (auto& c : widget.children_) {
            if (!c->activeSelf()) continue;  // hidden children take no room
            Vec2 pos;
            Vec2 size;
            if (layout == PanelLayout::Vertical) {
                size = {innerWidth, c->preferredSize().y};
                pos = {pad.left, pad.top + along};
                along += size.y + panel->spacing;
            } else if (layout == PanelLayout::Horizontal) {
                size = {c->preferredSize().x, innerHeight};
                pos = {pad.left + along, pad.top};
                along += size.x + panel->spacing;
            } else {
                const int columns = std::max(panel->columns, 1);
                // With 3 columns, cell 4 (the fifth shown child) goes to column 1, row 1. The
                // minimum of one column above keeps this from dividing by zero.
                const int col = cell % columns;
                const int row = cell / columns;
                size = panel->cellSize;
                pos = {pad.left + static_cast<float>(col) * (size.x + panel->spacing),
                       pad.top + static_cast<float>(row) * (size.y + panel->spacing)};
                along = pos.y + size.y - pad.top + panel->spacing;
                ++cell;
            }
            c->rect_.min = parent.min + (pos + c->animationOffset) * scale_;
            c->rect_.max = c->rect_.min + size * scale_;
        }
        // Each layout leaves one spacing too many behind its last child. Three rows 40 high with
        // spacing 10 bring along to 150, so the content is 140 plus padding. With no shown child
        // along is 0 and nothing is taken off.
        if (along > 0) along -= panel->spacing;
        content = along + (layout == PanelLayout::Horizontal ? pad.left + pad.right : pad.top + pad.bottom);
        for (auto& c : widget.children_)
            if (!c->activeSelf()) place(*c);
    }

    if (panel) {
        panel->contentLength_ = content;
        if (panel->scrollable) {
            // Drag and Wheel move scrollOffset without limits, and it is brought into range here.
            // Content of 900 in a view of 600 allows 0 to 300; content shorter than the view pins
            // it to 0. NaN is replaced first because clamp would pass it through.
            const float view = (panel->horizontalScroll() ? parent.Width() : parent.Height()) / scale_;
            const float maxOffset = std::max(0.0f, content - view);
            panel->scrollOffset =
                std::clamp(std::isnan(panel->scrollOffset) ? 0 : panel->scrollOffset, 0.0f, maxOffset);
            const Vec2 shift = panel->horizontalScroll() ? Vec2{-panel->scrollOffset * scale_, 0}
                                                         : Vec2{0, -panel->scrollOffset * scale_};
            for (auto& c : widget.children_) {
                c->rect_.min = c->rect_.min + shift;
                c->rect_.max = c->rect_.max + shift;
            }
        }
    }
    // Last, because the scroll shift above moves only direct children; deeper ones get it by being
    // placed from the shifted rectangles.
    for (auto& c : widget.children_) LayoutChildren(*c);
}

Widget* Canvas::HitTestIn(Widget& widget, Vec2 point, const Rect& clip) const {
    if (!widget.activeSelf()) return nullptr;
    // The narrowed clip applies to the children only; the scroll panel itself is tested against
    // the clip it was given. Other widgets do not clip, so a child reaching outside its parent can
    // still be hit.
    Rect inner = clip;
    if (auto* panel = As<Panel>(&widget); panel && panel->scrollable) inner = clip.Intersection(widget.rect_);
    // Later children draw over earlier ones, so they are asked first.
    for (std::size_t i = widget.childCount(); i-- > 0;)
        if (Widget* hit = HitTestIn(*widget.child(i), point, inner)) return hit;
    // A scroll panel takes presses on its empty parts too, so the whole list can be dragged.
    const auto* panel = As<Panel>(&widget);
    const bool takesPointer = widget.raycastTarget || (panel && panel->scrollable);
    if (takesPointer && clip.Contains(point) && widget.rect_.Contains(point)) return &widget;
    return nullptr;
}

// HitTestIn knows only widget rectangles, so the option rectangles of an open chooser are asked
// first and count as a hit on the chooser itself.
Widget* Canvas::HitTest(Vec2 point) const {
    if (Dropdown* open = expandedDropdown(); open && OptionAt(*open, point) >= 0) return open;
    return HitTestIn(const_cast<Panel&>(root_), point, root_.rect_);
}

int Canvas::OptionAt(const Dropdown& dropdown, Vec2 point) const {
    for (int i = 0; i < static_cast<int>(dropdown.options().size()); ++i)
        if (dropdown.OptionRect(i).Contains(point)) return i;
    return -1;
}

bool Canvas::HandleInput(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::MouseMove:
            mousePoint_ = event.position;
            mouseInside_ = true;
            Drag(event.position);
            return pressed_ || scrolling_;
        case InputEvent::Kind::MouseDown: {
            mousePoint_ = event.position;
            mouseInside_ = true;
            if (event.button != 0) return HitTest(event.position) != nullptr;
            // Asked before Press, which may close a chooser and so change what lies under the
            // point.
            const bool over = HitTest(event.position) != nullptr;
            Press(event.position);
            return over;
        }
        case InputEvent::Kind::MouseUp: {
            mousePoint_ = event.position;
            if (event.button != 0) return HitTest(event.position) != nullptr;
            // Read before Release, which clears both handles.
            const bool wasActive = pressed_ || scrolling_;
            Release(event.position);
            return wasActive;
        }
        case InputEvent::Kind::MouseLeave:
            mouseInside_ = false;
            return false;
        case InputEvent::Kind::Wheel:
            return Wheel(mousePoint_, event.wheel);
        case InputEvent::Kind::TouchDown:
        case InputEvent::Kind::TouchMove:
            // Touches are only remembered, by finger, for IsPointerOverInterface; they press
            // nothing here.
            touches_[event.button] = event.position;
            return false;
        case InputEvent::Kind::TouchUp:
            touches_.erase(event.button);
            return false;
    }
    return false;
}

void Canvas::Press(Vec2 point) {
    pressPoint_ = lastPoint_ = point;
    scrolling_ = {};
    pressed_ = {};
    Dropdown* open = expandedDropdown();
    if (open) {
        const int option = OptionAt(*open, point);
        // Any press closes the open list. One on an option sets it and stops, leaving pressed_
        // empty so that Release does nothing; one elsewhere goes on to the widget under it.
        Expand(nullptr);
        if (option >= 0 && CanAct(*open).ok) {
            open->SetValue(option);
            return;
        }
    }
    Widget* hit = HitTest(point);
    if (!hit) return;
    // The press goes to the nearest selectable at or above the hit widget.
    Widget* target = hit;
    while (target && !dynamic_cast<Selectable*>(target)) target = target->parent();
    if (target && CanAct(*target).ok) {
        if (target == open) return;  // a press on the open chooser only closes it
        pressed_ = WidgetHandle(target);
        if (auto* slider = As<Slider>(target)) SlideTo(*slider, point);
        return;
    }
    // Also reached when the selectable cannot act, so a list can be dragged by its disabled slots.
    if (Panel* scroll = ScrollAncestor(hit)) scrolling_ = WidgetHandle(scroll);
}

void Canvas::Drag(Vec2 point) {
    const Vec2 delta = point - lastPoint_;
    lastPoint_ = point;
    if (Widget* w = pressed_.get()) {
        if (auto* slider = As<Slider>(w)) {
            SlideTo(*slider, point);
            return;
        }
        // A press on a list slot that travels far enough becomes a scroll of the list.
        if ((point - pressPoint_).Length() >= dragThreshold) {
            if (Panel* scroll = ScrollAncestor(w)) {
                // Dropping the press here means that the release no longer counts as a click.
                pressed_ = {};
                scrolling_ = WidgetHandle(scroll);
                auto* panel = As<Panel>(scrolling_.get());
                // The whole travel since the press is applied, not just the last move, so the list
                // catches up with the pointer. At scale 2, a pull of 30 pixels upwards adds 15 to
                // scrollOffset.
                const Vec2 travel = point - pressPoint_;
                panel->scrollOffset -= (panel->horizontalScroll() ? travel.x : travel.y) / scale_;
            }
        }
        return;
    }
    if (auto* panel = As<Panel>(scrolling_.get()))
        panel->scrollOffset -= (panel->horizontalScroll() ? delta.x : delta.y) / scale_;
}

void Canvas::Release(Vec2 point) {
    // The last stretch counts as a drag first, so a jump past the threshold that came without a
    // move event scrolls instead of clicking.
    Drag(point);
    Widget* w = pressed_.get();
    pressed_ = {};
    scrolling_ = {};
    if (!w || As<Slider>(w)) return;
    // Letting go elsewhere cancels the press, while a child such as a label inside the button
    // still counts as the button.
    Widget* hit = HitTest(point);
    const bool overPressed = hit && (hit == w || hit->IsDescendantOf(*w));
    if (!overPressed || !CanAct(*w).ok) return;
    if (auto* button = As<Button>(w)) {
        button->onClick.Invoke();
    } else if (auto* toggle = As<Toggle>(w)) {
        toggle->SetIsOn(!toggle->isOn());
    } else if (auto* dropdown = As<Dropdown>(w)) {
        // Press already deals with the open chooser, so this only opens, where Click has to
        // toggle.
        Expand(dropdown);
    }
}

bool Canvas::Wheel(Vec2 point, float steps) {
    Widget* hit = HitTest(point);
    Panel* scroll = ScrollAncestor(hit);
    if (!scroll) return false;
    constexpr float unitsPerStep = 60;
    // Positive steps move towards the start: two steps take 120 reference units off the offset.
    scroll->scrollOffset -= steps * unitsPerStep;
    return true;
}

void Canvas::SlideTo(Slider& slider, Vec2 point) {
    const Rect& r = slider.rect();
    // For a slider from pixel 100 to 300 with values 0 to 10, a point at 150 gives t = 0.25 and
    // the value 2.5. Points beyond the ends give the end values, and a slider without width gives
    // its minimum.
    const float t = r.Width() > 0 ? std::clamp((point.x - r.min.x) / r.Width(), 0.0f, 1.0f) : 0;
    slider.SetValue(slider.minValue() + t * (slider.maxValue() - slider.minValue()));
}

void Canvas::Expand(Dropdown* dropdown) {
    // At most one chooser is open through here. The old flag is cleared before the new one is set,
    // so passing the chooser that is already open leaves it open; null just closes.
    if (auto* open = As<Dropdown>(expanded_.get())) open->expanded_ = false;
    expanded_ = WidgetHandle(dropdown);
    if (dropdown) dropdown->expanded_ = true;
}

bool Canvas::IsPointerOverInterface() const {
    // A press or scroll under way keeps counting as over the interface even when the pointer has
    // moved off it.
    if (pressed_ || scrolling_) return true;
    if (mouseInside_ && HitTest(mousePoint_)) return true;
    for (const auto& [finger, point] : touches_)
        if (HitTest(point)) return true;
    return false;
}

void Canvas::TickAnimations(float dt) {
    std::function<void(Widget&)> tick = [&](Widget& w) {
        // Hidden panels are visited too. Only offsets and active flags change here; the rectangles
        // follow at the next Layout.
        if (auto* panel = As<Panel>(&w)) panel->animation.Tick(dt);
        for (std::size_t i = 0; i < w.childCount(); ++i) tick(*w.child(i));
    };
    tick(root_);
}

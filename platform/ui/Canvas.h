#pragma once
// The interface of a scene: the widget tree under root(), laid out on a 540×960 reference
// portrait and scaled to the window, the pointer routing, and widget paths.
//
// Scaling: one reference unit is `scale()` pixels, scale = min(width / 540, height / 960), and the
// root covers the whole window, so on a wider or taller window the root is larger than 540×960
// in reference units and anchored widgets follow the edges.
//
// Paths: a screen component registers its field widgets as "ClassName/fieldName"
// (`UIMenu/buttonBuild`); further segments pick children by index ("2") or by name
// (`UIBuild/content/2/button`). Unregistered paths are looked up by names from the root.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

struct WidgetLookup {
    Widget* widget = nullptr;
    std::string error;  // why there is no widget
};

struct ActionResult {
    bool ok = true;
    std::string error;  // why the action was refused
};

class Canvas {
public:
    static constexpr float referenceWidth = 540;
    static constexpr float referenceHeight = 960;
    // Pointer travel (pixels) after which a press on a scroll panel's content becomes a scroll.
    static constexpr float dragThreshold = 10;

    Canvas();

    Panel& root() { return root_; }
    const Panel& root() const { return root_; }

    // Registers a widget under a path such as "UIMenu/buttonBuild" (replacing an earlier one).
    void Register(std::string path, Widget& widget);
    WidgetLookup Resolve(std::string_view path) const;

    // Script and test actions, done as a player would; refused when the widget or an ancestor is
    // inactive, when it is not interactable, or when it is of the wrong kind. With
    // fingerOnly, also when another widget covers its centre (a finger would press that one).
    ActionResult Click(std::string_view path, bool fingerOnly = false);  // button click, toggle flip, chooser open/close
    ActionResult SetToggle(std::string_view path, bool on, bool fingerOnly = false);
    ActionResult Slide(std::string_view path, float value, bool fingerOnly = false);
    ActionResult Choose(std::string_view path, int index, bool fingerOnly = false);
    // The same checks without acting: why a player could not act on this widget, or ok.
    static ActionResult CanAct(const Widget& widget);
    // The widget drawn over this one's centre that would take a press there, or nullptr.
    Widget* CoveringWidget(const Widget& widget) const;
    // The registered path a script would name a widget by ("UIInfo/panel/buttonClose").
    std::string PathOf(const Widget& widget) const;

    // Computes every rect for a window of width×height pixels.
    void Layout(int width, int height);
    float scale() const { return scale_; }

    // The top-most active widget that takes the pointer at a window point, or nullptr. Scroll
    // panels take it over their whole area.
    Widget* HitTest(Vec2 point) const;

    // Routes one pointer event; true when the interface took it.
    bool HandleInput(const InputEvent& event);
    // True while the pointer or a touch is over a widget that takes the pointer, or a widget is
    // being pressed or dragged.
    bool IsPointerOverInterface() const;

    // Advances the slide animations of every panel.
    void TickAnimations(float dt);

    // The chooser whose option list is open (drawn on top of everything), or nullptr.
    Dropdown* expandedDropdown() const {
        auto* open = As<Dropdown>(expanded_.get());
        return open && open->activeInHierarchy() ? open : nullptr;
    }

private:
    void LayoutChildren(Widget& widget);
    Widget* HitTestIn(Widget& widget, Vec2 point, const Rect& clip) const;
    int OptionAt(const Dropdown& dropdown, Vec2 point) const;
    void Press(Vec2 point);
    void Drag(Vec2 point);
    void Release(Vec2 point);
    bool Wheel(Vec2 point, float steps);
    void SlideTo(Slider& slider, Vec2 point);
    void Expand(Dropdown* dropdown);
    bool IsRegistered(const Widget& widget) const;
    // CanAct and, with fingerOnly, CoveringWidget, worded for the one who asked.
    ActionResult CanPress(const Widget& widget, std::string_view path, bool fingerOnly) const;

    Panel root_;
    std::map<std::string, WidgetHandle, std::less<>> registry_;
    float scale_ = 1;
    WidgetHandle pressed_;    // selectable under the press
    WidgetHandle scrolling_;  // panel being dragged
    WidgetHandle expanded_;   // open chooser
    Vec2 pressPoint_;
    Vec2 lastPoint_;
    Vec2 mousePoint_;
    bool mouseInside_ = false;
    std::map<int, Vec2> touches_;
};

#pragma once
// Reaching the widgets of the active scene by path, as a player's script does, for screen tests.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/ui/Selectable.h"

class ActiveScenePaths {
public:
    void Frame(float dt = 1.0f / 60) { Engine::Frame(dt); }
    Canvas& canvas() { return Engine::ActiveScene()->canvas(); }
    // The widget, or nullptr when the path names none.
    Widget* At(const std::string& path) { return canvas().Resolve(path).widget; }
    // These three fail the test when the path names no widget.
    std::string TextAt(const std::string& path) {
        Widget* widget = Existing(path);
        return widget ? widget->DisplayText() : "<" + path + " missing>";
    }
    bool Interactable(const std::string& path) {
        auto* selectable = As<Selectable>(Existing(path));
        return selectable && selectable->interactable;
    }
    bool Shown(const std::string& path) {
        Widget* widget = Existing(path);
        return widget && widget->activeInHierarchy();
    }
    // A press as the player makes it, alone: nothing answers it before the next frame.
    void Press(const std::string& path) { Expect(canvas().Click(path), path); }
    // A press, then the frame that answers it.
    void Click(const std::string& path) {
        Press(path);
        Frame();
    }
    // A slider moved as the player drags it, alone.
    void Slide(const std::string& path, float value) { Expect(canvas().Slide(path, value), path); }

private:
    Widget* Existing(const std::string& path) {
        const WidgetLookup found = canvas().Resolve(path);
        EXPECT_TRUE(found.widget) << path << ": " << found.error;
        return found.widget;
    }
    static void Expect(const ActionResult& result, const std::string& path) {
        EXPECT_TRUE(result.ok) << path << ": " << result.error;
    }
};

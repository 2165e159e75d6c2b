#pragma once
// The "Show" and "Hide" clips of a sliding panel: "Show" makes the panel active and slides it
// from hiddenOffset to its place; "Hide" slides it back out and deactivates it at the end. Playing
// a clip while the other runs turns round from where the panel is.
#include <string_view>

#include "platform/base/Math.h"

class Widget;

class Animation {
public:
    static constexpr float defaultDuration = 0.25f;

    // Where the panel sits when hidden, relative to its place, in reference units.
    Vec2 hiddenOffset{0, 960};
    float duration = defaultDuration;

    // "Show" or "Hide"; any other name is logged and ignored (false).
    bool Play(std::string_view clip);
    bool isPlaying() const { return direction_ != 0; }
    // Jumps to the end of the running clip.
    void Finish();
    void Tick(float dt);

private:
    friend class Panel;
    void Apply();

    Widget* target_ = nullptr;
    float shown_ = 1;    // 0 hidden .. 1 in place
    int direction_ = 0;  // +1 showing, -1 hiding
};

// Marks a sliding panel as slid in: set by whoever plays its "Show", cleared with "Hide".
struct PanelState {
    bool state = false;
};

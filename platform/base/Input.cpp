/*
 * Turns pointer events queued between frames into state that can be polled during a frame. The
 * Push functions only append to the queue; BeginFrame clears what belonged to the previous frame
 * and hands the queue over, and Apply then records the events one at a time. BeginFrame has to
 * come before the Apply calls of a frame, or the button edges and wheel steps just recorded would
 * be wiped. All of it lives in one static State.
 */
#include "platform/base/Input.h"

#include <algorithm>
#include <array>

namespace {
constexpr int buttonCount = 3;

struct State {
    std::vector<InputEvent> queue;
    Vec2 mousePosition;
    bool mousePresent = false;
    std::array<bool, buttonCount> held{};
    std::array<bool, buttonCount> down{};
    std::array<bool, buttonCount> up{};
    float wheel = 0;
    std::vector<Touch> touches;
};

State& S() {
    static State state;
    return state;
}

bool ValidButton(int button) {
    return button >= 0 && button < buttonCount;
}

// The pointer leads into the touches vector, so it must not be kept across anything that adds or
// removes touches.
Touch* FindTouch(int fingerId) {
    auto& touches = S().touches;
    auto it =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches.end() ? nullptr : &*it;
}
}  // namespace

namespace Input {

void PushMouseMove(Vec2 position) {
    S().queue.push_back({InputEvent::Kind::MouseMove, position, 0, 0});
}

void PushMouseButton(int button, bool down, Vec2 position) {
    S().queue.push_back(
        {down ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp, position, button, 0});
}

void PushMouseLeave() {
    S().queue.push_back({InputEvent::Kind::MouseLeave, {}, 0, 0});
}

void PushWheel(float steps) {
    S().queue.push_back({InputEvent::Kind::Wheel, {}, 0, steps});
}

// The finger id travels in the event's button field. Began becomes TouchDown, Ended and Canceled
// both become TouchUp, and Moved and Stationary both become TouchMove.
void PushTouch(int fingerId, TouchPhase phase, Vec2 position) {
    InputEvent::Kind kind = InputEvent::Kind::TouchMove;
    if (phase == TouchPhase::Began) kind = InputEvent::Kind::TouchDown;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) kind = InputEvent::Kind::TouchUp;
    S().queue.push_back({kind, position, fingerId, 0});
}

Vec2 mousePosition() {
    return S().mousePosition;
}
bool mousePresent() {
    return S().mousePresent;
}
bool GetMouseButton(int button) {
    return ValidButton(button) && S().held[button];
}
bool GetMouseButtonDown(int button) {
    return ValidButton(button) && S().down[button];
}
bool GetMouseButtonUp(int button) {
    return ValidButton(button) && S().up[button];
}
float mouseScrollDelta() {
    return S().wheel;
}
int touchCount() {
    return static_cast<int>(S().touches.size());
}

// An index out of range yields a shared default touch. A valid one yields a reference into the
// live list, good only until the list changes.
const Touch& GetTouch(int index) {
    static const Touch none{};
    if (index < 0 || index >= touchCount()) return none;
    return S().touches[index];
}

std::vector<InputEvent> BeginFrame() {
    State& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.wheel = 0;
    // Touches that ended last frame are gone; the rest are stationary until they move.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::vector<InputEvent> events;
    // Swapping with an empty vector leaves the queue empty, so events pushed from here on wait for
    // the next BeginFrame.
    events.swap(s.queue);
    return events;
}

void Apply(const InputEvent& event, bool usedByInterface) {
    State& s = S();
    switch (event.kind) {
        case InputEvent::Kind::MouseMove:
            s.mousePosition = event.position;
            s.mousePresent = true;
            break;
        case InputEvent::Kind::MouseDown:
            s.mousePosition = event.position;
            s.mousePresent = true;
            if (ValidButton(event.button)) {
                s.held[event.button] = true;
                // Held and edge flags are separate, so a press and release within one frame leave
                // held false but both down and up true.
                s.down[event.button] = true;
            }
            break;
        case InputEvent::Kind::MouseUp:
            // mousePresent is left alone here: a release that arrives after MouseLeave does not
            // bring the mouse back over the window.
            s.mousePosition = event.position;
            if (ValidButton(event.button)) {
                s.held[event.button] = false;
                s.up[event.button] = true;
            }
            break;
        case InputEvent::Kind::MouseLeave:
            // The last position and the held buttons survive the mouse leaving.
            s.mousePresent = false;
            break;
        case InputEvent::Kind::Wheel:
            if (!usedByInterface) s.wheel += event.wheel;
            break;
        case InputEvent::Kind::TouchDown: {
            // A second TouchDown for a known finger restarts its entry in place, so each finger id
            // has at most one touch.
            Touch* t = FindTouch(event.button);
            if (!t) {
                s.touches.push_back({event.button, event.position, {}, TouchPhase::Began});
            } else {
                *t = {event.button, event.position, {}, TouchPhase::Began};
            }
            break;
        }
        case InputEvent::Kind::TouchMove:
            if (Touch* t = FindTouch(event.button)) {
                // Several moves in one frame add up: going from x 10 to 14 and then to 20 gives 4
                // + 6 = 10.
                t->deltaPosition = t->deltaPosition + (event.position - t->position);
                t->position = event.position;
                // A touch that begins and moves in the same frame stays Began, so its start is not
                // hidden by the move.
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            }
            break;
        case InputEvent::Kind::TouchUp:
            if (Touch* t = FindTouch(event.button)) {
                t->deltaPosition = t->deltaPosition + (event.position - t->position);
                t->position = event.position;
                // The ended touch stays in the list for the rest of this frame; the next
                // BeginFrame removes it.
                t->phase = TouchPhase::Ended;
            }
            break;
    }
}

void Reset() {
    S() = State{};
}

}  // namespace Input

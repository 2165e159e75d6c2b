#pragma once
// Pointer input. The platform layer pushes events between frames; Engine::Frame applies them at
// the start of the frame (the interface sees them first) and components read the state during
// Update. Positions are window pixels, origin top-left, y pointing down.
#include <vector>

#include "platform/base/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

struct InputEvent {
    enum class Kind { MouseMove, MouseDown, MouseUp, MouseLeave, Wheel, TouchDown, TouchMove, TouchUp };
    Kind kind = Kind::MouseMove;
    Vec2 position;
    int button = 0;   // mouse button (0 primary, 1 secondary, 2 middle) or finger id
    float wheel = 0;  // wheel steps, positive away from the player (scroll up)
};

namespace Input {

// Pushed by the platform layer (SDL events, script commands).
void PushMouseMove(Vec2 position);
void PushMouseButton(int button, bool down, Vec2 position);
void PushMouseLeave();
void PushWheel(float steps);  // acts where the mouse is when the event is applied
void PushTouch(int fingerId, TouchPhase phase, Vec2 position);

// Read by the game during the frame.
Vec2 mousePosition();
bool mousePresent();  // the mouse is over the window
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);  // went down this frame
bool GetMouseButtonUp(int button);    // went up this frame
// Wheel steps of this frame that the interface did not take for scrolling.
float mouseScrollDelta();
int touchCount();
const Touch& GetTouch(int index);

// Engine side: starts a frame and hands over the events pushed since the last one.
std::vector<InputEvent> BeginFrame();
// Engine side: records one event in the state; a wheel event the interface used is not passed on.
void Apply(const InputEvent& event, bool usedByInterface);
void Reset();

}  // namespace Input

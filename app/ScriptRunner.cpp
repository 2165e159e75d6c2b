/*
 * Plays parsed commands against the running game, one after another. Execute acts on the active
 * scene's canvas, queues input, moves the clock or writes a file, and RunFrames is the one place
 * that runs game frames. Each step answers with an empty string for success; the first other
 * answer ends the run and becomes its error, with exit code 1. The paused and interrupted flags
 * outlive a command, so they shape how the later ones run.
 */
#include "app/ScriptRunner.h"

#include <cmath>
#include <fstream>

#include "platform/base/Clock.h"
#include "platform/base/Input.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/Desktop.h"
#include "state/StateDump.h"

namespace {
using Kind = ScriptCommand::Kind;

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Asked anew for each command, because the frames of an earlier one may have changed the scene;
// null when no scene is active.
Canvas* ActiveCanvas() {
    Scene* scene = Engine::ActiveScene();
    return scene ? &scene->canvas() : nullptr;
}
}  // namespace

ScriptRunner::ScriptRunner(std::string fileName, Desktop* desktop)
    : fileName(std::move(fileName)), desktop(desktop) {}

int ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
    // The clock only moves with the frames, so a run does the same whenever it starts.
    Clock::SetManual(Clock::UtcNow());
    for (const ScriptCommand& command : commands) {
        std::string problem = Execute(command);
        // A quit event only sets the flag and cuts the frames short, so it is made a failure here:
        // a script stopped halfway must not pass. The quit command ends the loop without an error
        // and gives 0.
        if (problem.empty() && interrupted) problem = "stopped: the game was asked to quit";
        if (!problem.empty()) {
            error_ = fileName + ":" + std::to_string(command.line) + ": " + problem;
            break;
        }
        if (quit) break;
    }
    // Stands after the loop so that a failed run also tells the game it is quitting.
    Engine::ApplicationQuit();
    return error_.empty() ? 0 : 1;
}

void ScriptRunner::RunFrames(long long count) {
    for (long long i = 0; i < count && !interrupted; ++i) {
        // Without a desktop the frames still run, just with no events or screen size to follow.
        if (desktop) {
            // Real input is ignored: the script is the player.
            if (desktop->PumpEvents(false).quit) interrupted = true;
            desktop->SyncScreenSize();
        }
        // The clock moves before the frame, so the frame already sees the new time.
        Clock::Advance(frameSeconds);
        // A paused game runs nothing; only the wall clock moves on (time away).
        if (!paused) Engine::Frame(frameSeconds);
    }
}

// A press at from, a move in even steps to to, a release there; one frame per step.
void ScriptRunner::Pointer(const std::vector<double>& from, const std::vector<double>& to) {
    const Vec2 start{static_cast<float>(from[0]), static_cast<float>(from[1])};
    const Vec2 end{static_cast<float>(to[0]), static_cast<float>(to[1])};
    Input::PushMouseMove(start);
    Input::PushMouseButton(0, true, start);
    RunFrames(1);
    // A tap has equal ends and takes 2 frames, press and release. A drag takes 1 + 10 + 1 = 12;
    // from 0,0 to 100,50 its first move lands on 10,5.
    const int steps = start == end ? 0 : 10;
    for (int i = 1; i <= steps; ++i) {
        Input::PushMouseMove(start + (end - start) * (static_cast<float>(i) / steps));
        RunFrames(1);
    }
    Input::PushMouseButton(0, false, end);
    RunFrames(1);
}

std::string ScriptRunner::Execute(const ScriptCommand& command) {
    // May be null; only commands that need a widget fail on that, so waiting still works with no
    // scene.
    Canvas* canvas = ActiveCanvas();
    const auto& n = command.numbers;
    switch (command.kind) {
        case Kind::Click:
        case Kind::Toggle:
        case Kind::Slide:
        case Kind::Choose: {
            if (!canvas) return "no scene is running";
            // A script is a finger: it cannot reach what a dialog covers.
            constexpr bool finger = true;
            // Reading n[0] relies on the parser, which lets slide and choose through only with
            // exactly one number. These four run no frames here, so a script that needs some
            // afterwards has to ask for them.
            ActionResult result = command.kind == Kind::Click ? canvas->Click(command.path, finger)
                                  : command.kind == Kind::Toggle
                                      ? canvas->SetToggle(command.path, command.on, finger)
                                  : command.kind == Kind::Slide
                                      ? canvas->Slide(command.path, static_cast<float>(n[0]), finger)
                                      : canvas->Choose(command.path, static_cast<int>(n[0]), finger);
            return result.ok ? "" : result.error;
        }
        case Kind::Tap:
            Pointer(n, n);
            return "";
        case Kind::Drag:
            Pointer({n[0], n[1]}, {n[2], n[3]});
            return "";
        case Kind::Scroll:
            // The wheel input is only queued; the frame after it lets the game take it in.
            Input::PushWheel(static_cast<float>(n[0]));
            RunFrames(1);
            return "";
        case Kind::Wait:
            // Rounded, not cut, since a division ending just below a whole number would lose a
            // frame. A wait under half a frame runs none.
            RunFrames(std::llround(n[0] / frameSeconds));
            return "";
        case Kind::Frames:
            RunFrames(static_cast<long long>(n[0]));
            return "";
        case Kind::Clock:
            // Jumps without running a frame; the game meets the new time in the next one.
            Clock::Advance(n[0]);
            return "";
        case Kind::Pause:
            // The flag keeps a repeated pause, or a resume without a pause, from reaching the
            // game.
            if (!paused) Engine::ApplicationPause(true);
            paused = true;
            return "";
        case Kind::Resume:
            if (paused) Engine::ApplicationPause(false);
            paused = false;
            return "";
        case Kind::Quit:
            quit = true;
            return "";
        case Kind::Expect:
            return Expect(command);
        case Kind::Screenshot:
            return Screenshot(command.path);
        case Kind::Dump:
            return Dump(command.path);
    }
    return "";
}

std::string ScriptRunner::Expect(const ScriptCommand& command) {
    Canvas* canvas = ActiveCanvas();
    if (!canvas) return "no scene is running";
    // Checks the state as it is now, without waiting for it. A path that finds no widget fails
    // even when "shown false" is expected: missing is not the same as hidden.
    const WidgetLookup found = canvas->Resolve(command.path);
    if (!found.widget) return found.error;
    const Widget& widget = *found.widget;
    switch (command.property) {
        case ScriptCommand::Property::Text: {
            const std::string text = widget.DisplayText();
            if (text == command.text) return "";
            return command.path + ": expected text " + Quoted(command.text) + ", found " + Quoted(text);
        }
        case ScriptCommand::Property::Shown: {
            const bool shown = widget.activeInHierarchy();
            if (shown == command.on) return "";
            return command.path + (shown ? " is shown, expected hidden" : " is hidden, expected shown");
        }
        case ScriptCommand::Property::Interactable: {
            const ActionResult can = Canvas::CanAct(widget);
            if (can.ok == command.on) return "";
            // The reason from CanAct is added only when the widget should have been usable and was
            // not.
            return command.path +
                   (can.ok ? " is interactable, expected not" : ": expected interactable, but " + can.error);
        }
    }
    return "";
}

std::string ScriptRunner::Screenshot(const std::string& file) {
    if (!desktop) return "no window to take a screenshot of";
    desktop->SyncScreenSize();
    // Draws afresh so the picture shows the state after the previous command, and saves it before
    // Present, while that drawing is still the current one.
    desktop->Render(Engine::ActiveScene());
    std::string problem;
    if (!desktop->SaveScreenshot(file, problem)) return problem;
    desktop->Present();
    return "";
}

std::string ScriptRunner::Dump(const std::string& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // Store text need not be UTF-8; a byte that is not is written as U+FFFD.
    if (out) out << Global::DumpState().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n" << std::flush;
    // The flush above has already pushed the text out, so this one test covers a file that did not
    // open and a write that failed.
    if (!out) return "cannot write " + file;
    return "";
}

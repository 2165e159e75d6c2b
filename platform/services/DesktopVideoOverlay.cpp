/*
 * Shows a panel with a countdown and a Skip button for as long as the service says a video is
 * playing. Update builds or removes the panel to match the service and then refreshes the
 * countdown. Skip only tells the service, so the panel is taken down by a later Update.
 */
#include "platform/services/DesktopVideoOverlay.h"

#include <cmath>

#include "platform/engine/Scene.h"
#include "platform/services/DesktopVideoService.h"

// The Skip button captures this object, so the panel must go with it.
DesktopVideoOverlay::~DesktopVideoOverlay() {
    Remove();
}

void DesktopVideoOverlay::Update(float) {
    if (service.IsPlaying() && !panel) Build();
    if (!service.IsPlaying() && panel) Remove();
    // Runs after Build, so the label, created empty, has its text in the same Update. Rounding up
    // shows 4.2 seconds as 5, and 0 appears only when no time is left.
    if (Text* label = As<Text>(countdown.get()))
        label->text =
            "Reward in " + std::to_string(static_cast<int>(std::ceil(service.SecondsLeft()))) + " s";
}

void DesktopVideoOverlay::Build() {
    Canvas& canvas = scene().canvas();
    Panel& overlay = canvas.root().AddChild<Panel>("videoOverlay");
    overlay.Stretch();
    overlay.backgroundColor = {0.05f, 0.05f, 0.08f, 0.92f};
    overlay.raycastTarget = true;  // the town underneath takes no presses while it plays

    Text& title = overlay.AddChild<Text>("title", "Rewarded video");
    title.Place(70, 300, 400, 60);
    title.color = {1, 1, 1, 1};
    title.fontSize = 36;
    Text& seconds = overlay.AddChild<Text>("countdown");
    seconds.Place(70, 380, 400, 50);
    seconds.color = {0.8f, 0.8f, 0.8f, 1};
    Button& skip = overlay.AddChild<Button>("buttonSkip", "Skip");
    skip.Place(170, 600, 200, 70);
    skip.onClick.AddListener([this] { service.Skip(); });

    canvas.Register("DesktopVideoOverlay/panel", overlay);
    canvas.Register("DesktopVideoOverlay/countdown", seconds);
    canvas.Register("DesktopVideoOverlay/buttonSkip", skip);
    panel = WidgetHandle(&overlay);
    countdown = WidgetHandle(&seconds);
}

void DesktopVideoOverlay::Remove() {
    Widget* overlay = panel.get();
    // A panel that is already gone or has no parent needs no removal, so calling this again does
    // no harm.
    if (!overlay || !overlay->parent()) return;
    overlay->parent()->RemoveChild(static_cast<size_t>(overlay->SiblingIndex()));
}

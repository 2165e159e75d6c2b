#include "ui/UIInfo.h"

#include "platform/engine/Scene.h"
#include "state/Global.h"

namespace {
constexpr float top = 64 + 8;  // under the top bar
constexpr float left = 148;    // right of the followed strip
constexpr float width = 300;   // up to the wheel's button
constexpr float height = 64;   // two lines
}  // namespace

UIInfo::UIInfo(Widget& parent) : parent(parent) {
    if (!singleton) singleton = this;
}

UIInfo::~UIInfo() {
    if (singleton == this) singleton = nullptr;
}

void UIInfo::Awake() {
    panel = &field(parent.AddChild<Panel>("panel"));
    // For its few seconds the message lies just under the top bar, between the strip of followed
    // resources and the wheel's button: the counters a gain flies to, the strip, the quest
    // tracker, the menu and every dialog's box stay in sight, and presses pass through it.
    panel->Place(left, top, width, height);
    panel->backgroundColor = {0.08f, 0.06f, 0.04f, 0.82f};
    panel->SetActive(false);
    text = &field(panel->AddChild<Text>("text"));
    text->Stretch(4);
    text->color = {1, 0.95f, 0.85f, 1};
    text->fontSize = 20;
}

void UIInfo::Show(const std::string& message) {
    if (!Global::showInfoPanel || !panel) return;
    text->text = message;
    panel->SetActive(true);
    CancelInvoke();
    Invoke([this] { panel->SetActive(false); }, showSeconds);
}

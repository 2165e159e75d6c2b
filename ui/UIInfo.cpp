#include "ui/UIInfo.h"

#include "platform/engine/Scene.h"
#include "state/Global.h"

UIInfo::UIInfo(Widget& parent) : parent(parent) {
    if (!singleton) singleton = this;
}

UIInfo::~UIInfo() {
    if (singleton == this) singleton = nullptr;
}

void UIInfo::Awake() {
    panel = &field(parent.AddChild<Panel>("panel"));
    // For its few seconds the message lies over the top bar: a panel's title and its buttons
    // stay in sight, and presses pass through to the bar.
    panel->anchorMin = {0, 0};
    panel->anchorMax = {1, 0};
    panel->offsetMin = {0, 0};
    panel->offsetMax = {0, 64};
    panel->backgroundColor = {0.08f, 0.06f, 0.04f, 0.82f};
    panel->SetActive(false);
    text = &field(panel->AddChild<Text>("text"));
    text->Stretch(4);
    text->color = {1, 0.95f, 0.85f, 1};
    text->fontSize = 22;
}

void UIInfo::Show(const std::string& message) {
    if (!Global::showInfoPanel || !panel) return;
    text->text = message;
    panel->SetActive(true);
    CancelInvoke();
    Invoke([this] { panel->SetActive(false); }, showSeconds);
}

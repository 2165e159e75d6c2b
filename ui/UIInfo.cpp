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
    panel = &parent.AddChild<Panel>("panelInfo");
    // A dark band just above the bottom bar, clear of the panels' titles at the top.
    panel->anchorMin = {0, 1};
    panel->anchorMax = {1, 1};
    panel->offsetMin = {24, -182};
    panel->offsetMax = {-24, -118};
    panel->backgroundColor = {0.08f, 0.06f, 0.04f, 0.82f};
    panel->SetActive(false);
    text = &panel->AddChild<Text>("text");
    text->Stretch(8);
    text->color = {1, 0.95f, 0.85f, 1};
    text->fontSize = 22;
    Canvas& canvas = scene().canvas();
    canvas.Register("UIInfo/panel", *panel);
    canvas.Register("UIInfo/text", *text);
}

void UIInfo::Show(const std::string& message) {
    if (!Global::showInfoPanel || !panel) return;
    text->text = message;
    panel->SetActive(true);
    CancelInvoke();
    Invoke([this] { panel->SetActive(false); }, showSeconds);
}

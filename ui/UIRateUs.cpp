/*
 * Builds the rate dialog and turns its two link settings into addresses that are opened when a
 * button is pressed. The settings are static, so ReadSceneData can fill them without an instance;
 * they are read at the moment of the press. Awake creates the panel that Show and Close work on,
 * so it has to run before either.
 */
#include "ui/UIRateUs.h"

#include "platform/engine/Scene.h"
#include "platform/services/LinkOpener.h"
#include "ui/FixedText.h"
#include "ui/ScreenStyle.h"
#include "ui/UIAudio.h"

void UIRateUs::ReadSceneData(SceneData& data) {
    sceneData.supportAddress = data.String("supportAddress");
    sceneData.packageIdentifier = data.String("packageIdentifier");
    // Tested with the same prefix that sendEmail puts before it, so a bad setting is reported
    // while the scene data is read and not at the player's press. The value stays stored either
    // way.
    if (!IsOpenableLink("mailto:" + sceneData.supportAddress))
        data.Problem("supportAddress", "must be a mail address without spaces");
    if (!IsOpenableLink("market://details?id=" + sceneData.packageIdentifier))
        data.Problem("packageIdentifier", "must be a package identifier without spaces");
}

UIRateUs::UIRateUs(Widget& parent) : parent(parent) {
    singleton = this;
}

UIRateUs::~UIRateUs() {
    // A newer instance may already have taken the pointer; then it must stay.
    if (singleton == this) singleton = nullptr;
}

void UIRateUs::Awake() {
    Panel& dialog = field(ScreenStyle::AddDialog(parent, "panelRateUsEng", 420));
    panelRateUsEng = &dialog;
    const ScreenFields inside = field.Inside(dialog);
    Panel& box = ScreenStyle::DialogBox(dialog);
    FixedText::Bind(ScreenStyle::AddTitle(box, ""), "rateUs.title");
    FixedText::Bind(ScreenStyle::AddParagraph(box, "text", "", 72, 110), "rateUs.text");
    Button& rate = inside(ScreenStyle::AddDialogButton(box, "buttonRate", "", 190));
    Button& email = inside(ScreenStyle::AddDialogButton(box, "buttonEmail", "", 262));
    Button& close = inside(ScreenStyle::AddDialogButton(box, "buttonClose", "", 334));
    FixedText::Bind(*rate.label(), "rateUs.rate");
    FixedText::Bind(*email.label(), "rateUs.email");
    FixedText::Bind(*close.label(), "rateUs.later");
    rate.onClick.AddSceneListener([this] { Rate(); });
    email.onClick.AddSceneListener([this] { sendEmail(); });
    close.onClick.AddSceneListener([this] { Close(); });
}

void UIRateUs::Show(DialogQueue::When when) {
    DialogQueue::Open(*panelRateUsEng, when);
}

void UIRateUs::sendEmail() {
    UIAudio::Click();
    Links().Open("mailto:" + sceneData.supportAddress + "?subject=&body=");
}

void UIRateUs::Rate() {
    UIAudio::Click();
    Links().Open("market://details?id=" + sceneData.packageIdentifier);
}

void UIRateUs::Close() {
    UIAudio::Click();
    // Only hidden, so Show can open the same panel again.
    panelRateUsEng->SetActive(false);
}

/*
 * Asks the player to rate the game, with one dialog in English and one in Russian. ReadSceneData
 * tests the mail address and the package identifier inside the kind of link that sendEmail and
 * Rate open later, so a bad value is reported on reading and not at the tap. Awake builds both
 * dialogs from that data, which must therefore be read first.
 */
#include "session/UIRateUs.h"

#include "platform/engine/Scene.h"
#include "platform/services/LinkOpener.h"
#include "ui/ContentLanguage.h"
#include "ui/ScreenStyle.h"
#include "ui/UIAudio.h"

namespace {

UIRateUsSceneData::Texts ReadTexts(SceneData& data, const std::string& suffix) {
    // The suffix selects the language, so "Eng" reads titleEng, textEng and so on. The values must
    // stand in the order of the fields of Texts.
    return {data.String("title" + suffix), data.String("text" + suffix), data.String("rate" + suffix),
            data.String("email" + suffix), data.String("close" + suffix)};
}

}  // namespace

void UIRateUs::ReadSceneData(SceneData& data) {
    sceneData.supportAddress = data.String("supportAddress");
    sceneData.packageIdentifier = data.String("packageIdentifier");
    if (!IsOpenableLink("mailto:" + sceneData.supportAddress))
        data.Problem("supportAddress", "must be a mail address without spaces");
    if (!IsOpenableLink("market://details?id=" + sceneData.packageIdentifier))
        data.Problem("packageIdentifier", "must be a package identifier without spaces");
    sceneData.eng = ReadTexts(data, "Eng");
    sceneData.rus = ReadTexts(data, "Rus");
}

UIRateUs::UIRateUs(Widget& parent) : parent(parent) {
    singleton = this;
}

UIRateUs::~UIRateUs() {
    // Leaves the singleton alone if a newer instance has taken it.
    if (singleton == this) singleton = nullptr;
}

void UIRateUs::Awake() {
    panelRateUsEng = &BuildPanel("panelRateUsEng", sceneData.eng);
    panelRateUsRus = &BuildPanel("panelRateUsRus", sceneData.rus);
}

Panel& UIRateUs::BuildPanel(const char* name, const UIRateUsSceneData::Texts& texts) {
    Panel& dialog = field(ScreenStyle::AddDialog(parent, name, 420));
    // Both dialogs use the same button names; registering them inside their own dialog keeps them
    // apart.
    const ScreenFields inside = field.Inside(dialog);
    Panel& box = ScreenStyle::DialogBox(dialog);
    ScreenStyle::AddTitle(box, texts.title);
    ScreenStyle::AddParagraph(box, "text", texts.text, 72, 110);
    Button& rate = inside(ScreenStyle::AddDialogButton(box, "buttonRate", texts.rate, 190));
    Button& email = inside(ScreenStyle::AddDialogButton(box, "buttonEmail", texts.email, 262));
    Button& close = inside(ScreenStyle::AddDialogButton(box, "buttonClose", texts.close, 334));
    rate.onClick.AddSceneListener([this] { Rate(); });
    email.onClick.AddSceneListener([this] { sendEmail(); });
    close.onClick.AddSceneListener([this] { Close(); });
    return dialog;
}

void UIRateUs::Show(DialogQueue::When when) {
    // The language is looked at on each call, so a change since Awake is respected.
    DialogQueue::Open(*ContentLanguage::Pick(panelRateUsEng, panelRateUsRus), when);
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
    // Hides both, so it does not matter whether the language has changed since Show.
    panelRateUsEng->SetActive(false);
    panelRateUsRus->SetActive(false);
}

/*
 * Lets the player switch the language while the game runs. Awake builds a button and a mark per
 * language in the settings panel. A press sets Global::language, and the later steps read it from
 * there: storing the choice, loading the language's file into Texts, taking lng from Texts and
 * relabelling from the canvas root down. LoadLanguages applies the language already set in Global,
 * without the click or the storing, and needs the widgets Awake made.
 */
#include "ui/UILanguages.h"

#include <fstream>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/engine/Scene.h"
#include "platform/store/PreferenceStore.h"
#include "state/Global.h"
#include "state/StoreOpening.h"
#include "state/Texts.h"
#include "ui/ContentLanguage.h"
#include "ui/FixedText.h"
#include "ui/UIAudio.h"
#include "ui/UISettings.h"
#include "ui/WidgetFactory.h"

namespace {
constexpr float buttonWidth = 136;
constexpr float buttonHeight = 48;
constexpr float gap = 12;
constexpr float markBorder = 4;
}  // namespace

UILanguages::UILanguages(const std::filesystem::path& assetsDir, UISettings& settings)
    : settings(&settings), assetsDir(assetsDir) {}

UILanguages::~UILanguages() {
    if (singleton == this) singleton = nullptr;
}

// Returns the member pointer by reference, so Awake can fill it and ShowSelection can read it
// through the same switch. English is also the fallback for a value outside the cases.
Button*& UILanguages::ButtonOf(Languages language) {
    switch (language) {
        case Languages::Rus: return buttonRus;
        case Languages::Ita: return buttonIta;
        case Languages::Ger: return buttonGer;
        case Languages::Fre: return buttonFre;
        case Languages::Spa: return buttonSpa;
        case Languages::Eng: break;
    }
    return buttonEng;
}

Image*& UILanguages::MarkOf(Languages language) {
    switch (language) {
        case Languages::Rus: return imageRus;
        case Languages::Ita: return imageIta;
        case Languages::Ger: return imageGer;
        case Languages::Fre: return imageFre;
        case Languages::Spa: return imageSpa;
        case Languages::Eng: break;
    }
    return imageEng;
}

void UILanguages::Awake() {
    singleton = this;
    // The settings panel must have built its language row before this runs, since the row is
    // dereferenced at once.
    Panel& row = *settings->panelLanguages;
    int slot = 0;
    for (Languages language : allLanguages) {
        const std::string name = LanguageName(language);
        const float x = markBorder + static_cast<float>(slot % 3) * (buttonWidth + gap);
        const float y = markBorder + static_cast<float>(slot / 3) * (buttonHeight + gap);
        ++slot;
        // The mark is a frame around the button, drawn under it.
        Image& mark = WidgetFactory::AddImage(row, "image" + name, x - markBorder, y - markBorder,
                                              buttonWidth + 2 * markBorder, buttonHeight + 2 * markBorder);
        Button& button = WidgetFactory::AddButton(row, "button" + name, "", x, y, buttonWidth, buttonHeight, 22);
        FixedText::Bind(*button.label(), "language." + name);
        button.onClick.AddSceneListener([this, language] { OnClickButtonLanguage(language); });
        field(button);
        field(mark);
        ButtonOf(language) = &button;
        MarkOf(language) = &mark;
    }
}

void UILanguages::LoadLanguages() {
    ShowSelection();
    SetLanguage();
}

void UILanguages::ShowSelection() {
    // Every button stays usable: the player can always go back to a language tried before.
    for (Languages language : allLanguages) {
        const bool chosen = language == Global::language;
        MarkOf(language)->color = chosen ? colorLangSelect : colorLangNonSelect;
        ButtonOf(language)->interactable = true;
    }
}

void UILanguages::SetLanguage() {
    const std::filesystem::path path = LanguageFilePath(assetsDir, Global::language);
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    json = text.str();
    ParsedLanguageFile parsed = ParseLanguageFile(json);
    // A file that cannot be opened or has problems leaves the table in Texts as it was; lng and
    // the labels are still refreshed from that table below.
    if (in && parsed.problems.empty())
        Texts::Replace(Global::language, std::move(parsed.file));
    else
        Log::Error(path.string() + ": cannot be read; the texts stay as loaded at start");
    lng = Texts::File(Global::language).lang;
    FixedText::Relabel(scene().canvas().root());
}

void UILanguages::EnableButtons() {
    if (UIAudio::singleton) UIAudio::singleton->PlaySoundButtonClick();
    // Stored as the enumerator's number, so renumbering Languages would change what a saved choice
    // means.
    Global::Preferences().SetInt("Language", static_cast<int32_t>(Global::language));
}

void UILanguages::OnClickButtonLanguage(Languages language) {
    // Must come first: the calls below read Global::language, not the parameter.
    Global::language = language;
    EnableButtons();
    SetLanguage();
    ShowSelection();
}

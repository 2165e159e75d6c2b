#pragma once
// The language of the game: the six language buttons of the settings panel, reading the chosen
// language's file into the caption table, and relabelling every screen at once. The choice is
// stored the moment it is made.
#include <filesystem>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/LanguageFile.h"
#include "ui/ScreenFields.h"

class UISettings;

class UILanguages : public Component {
public:
    static inline UILanguages* singleton = nullptr;
    // The caption table of the language in use.
    static inline Lang lng;

    // The buttons go into the settings panel's language row.
    UILanguages(const std::filesystem::path& assetsDir, UISettings& settings);
    ~UILanguages() override;

    void Awake() override;

    // Marks the chosen language's button and applies the language.
    void LoadLanguages();
    // Reads the file of Global::language into lng and relabels every screen.
    void SetLanguage();
    // The click sound, and the language stored at once.
    void EnableButtons();
    void OnClickButtonLanguage(Languages language);

    std::string json;  // the text of the last file read
    Button* buttonEng = nullptr;
    Button* buttonRus = nullptr;
    Button* buttonIta = nullptr;
    Button* buttonGer = nullptr;
    Button* buttonFre = nullptr;
    Button* buttonSpa = nullptr;
    // The selection marks beside the buttons, one per language.
    Image* imageEng = nullptr;
    Image* imageRus = nullptr;
    Image* imageIta = nullptr;
    Image* imageGer = nullptr;
    Image* imageFre = nullptr;
    Image* imageSpa = nullptr;
    Color colorLangSelect{0.93f, 0.72f, 0.25f, 1};
    Color colorLangNonSelect{1, 1, 1, 0.35f};
    // Plain and rich-text fonts for English and for the other languages.
    Font fontEng{FontFamily::Plain, FontSet::English};
    Font font_Eng{FontFamily::Rich, FontSet::English};
    Font fontRus{FontFamily::Plain, FontSet::Russian};
    Font font_Ru{FontFamily::Rich, FontSet::Russian};
    UISettings* settings;

private:
    Button*& ButtonOf(Languages language);
    Image*& MarkOf(Languages language);
    void ShowSelection();

    std::filesystem::path assetsDir;
    const ScreenFields field{*this, "UILanguages"};
};

// Switching the language as a player does: every screen relabelled at once, the choice kept over a
// restart, and the first start following the system's language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/GameRun.h"
#include "tests/support/PlayerScripts.h"

namespace {

// Labels of every screen and what they read in English, Russian and German.
struct Label {
    // Screen first, then the widget within it, in the form the script commands expect and click
    // take.
    const char* path;
    const char* eng;
    const char* rus;
    const char* ger;
};

// Spread over many screens, most of which are closed during the run, so a screen that took its
// labels only on opening would be caught. A changed translation has to be changed here as well, as
// the texts are compared literally.
const Label kLabels[] = {
    {"UISettings/textVolume", "Volume", "Громкость", "Lautstärke"},
    {"UISettings/textLanguages", "Languages", "Языки", "Sprachen"},
    {"UISettings/toggleShowInfoPanel", "Show information messages", "Показывать информационные сообщения",
     "Hinweismeldungen anzeigen"},
    {"UISettings/buttonNewGame", "New game", "Новая игра", "Neues Spiel"},
    {"UIMenu/buttonBuild", "Build", "Стройка", "Bauen"},
    {"UIMenu/buttonShop", "Shop", "Магазин", "Laden"},
    {"UIBuild/buttonSocial", "Social", "Общество", "Soziales"},
    {"UIBuild/buttonBuildManage", "Manage", "Управление", "Verwalten"},
    {"UIBuild/buttonCraftWeapons", "Weapons", "Оружие", "Waffen"},
    {"UIResearch/buttonResearch", "Research", "Исследовать", "Erforschen"},
    {"UIQuests/buttonGetReward", "Get Reward", "Забрать", "Belohnung abholen"},
    {"UIQuestInfo/buttonView", "View", "Открыть", "Ansehen"},
    {"UINotifications/buttonCloseAll", "Close all", "Закрыть все", "Alle schließen"},
    {"UIBoosts/buttonCloseShop", "Close", "Закрыть", "Schließen"},
    {"UIShop/buttonBuyMore", "Buy more", "Купить ещё", "Mehr kaufen"},
    {"UIGameHelper/panelChapterEng/buttonContinue", "Continue", "Продолжить", "Weiter"},
    {"UIGameHelper/buttonWatchAd", "Watch", "Смотреть", "Ansehen"},
    {"UIRateUs/panelRateUsEng/buttonRate", "Rate the game", "Оценить игру", "Spiel bewerten"},
};

// All six languages, although the label table covers three.
const char* kLanguageButtons[] = {"UILanguages/buttonEng", "UILanguages/buttonRus", "UILanguages/buttonIta",
                                  "UILanguages/buttonGer", "UILanguages/buttonFre", "UILanguages/buttonSpa"};

// Past the beta notice of a first start, with the settings panel open.
const std::string kOpenSettings = std::string(kPastTheStartDialogs) +
    "click UISettings/buttonSettingsOpen\n"
    "wait 0.5\n";

// The column is a pointer to a member of Label, so one function writes the checks for whichever
// language the caller names, such as &Label::ger.
std::string ExpectLabels(const char* Label::*column) {
    std::string script;
    for (const Label& label : kLabels) script += std::string("expect ") + label.path + " text " + label.*column + "\n";
    // The language just chosen does not lock its button: every one stays usable.
    for (const char* button : kLanguageButtons) script += std::string("expect ") + button + " interactable true\n";
    // One script line per label and per button, ready to be joined to further commands.
    return script;
}

// English and German come up twice, so a switch must also work from another translation and not
// just from the starting texts. One frame lies between a click and its checks, which leaves no
// time for a delayed relabelling.
TEST(Languages, EachSwitchRelabelsEveryScreenAtOnceAndEveryButtonStaysUsable) {
    TempDir temp;
    const std::string script = kOpenSettings + ExpectLabels(&Label::eng) +
                               "click UILanguages/buttonGer\nframes 1\n" + ExpectLabels(&Label::ger) +
                               "click UILanguages/buttonRus\nframes 1\n" + ExpectLabels(&Label::rus) +
                               "click UILanguages/buttonEng\nframes 1\n" + ExpectLabels(&Label::eng) +
                               "click UILanguages/buttonGer\nframes 1\n" + ExpectLabels(&Label::ger);
    // Fixes the starting language, as the first block of checks expects English before any click.
    const RunResult run = RunGame(temp, script, "--headless --system-language en");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// On a first start a Ukrainian system gives Russian, while French and German systems give English
// even though both languages can be picked.
TEST(Languages, TheFirstStartFollowsTheSystemAndTheChoiceSurvivesARestart) {
    struct Case {
        const char* system;
        const char* languagesCaption;  // what the first start reads
    };
    // The captions are the label's Russian and English texts.
    for (const Case& c : {Case{"uk", "Языки"}, Case{"fr", "Languages"}, Case{"de", "Languages"}}) {
        SCOPED_TRACE(c.system);
        TempDir temp;
        const std::string arguments = std::string("--headless --system-language ") + c.system;
        // The folder is new for each system, so no earlier choice can decide the caption.
        const RunResult first = RunGame(temp, std::string("wait 3\nexpect UISettings/textLanguages text ") +
                                                  c.languagesCaption + "\n", arguments);
        ASSERT_EQ(first.exitCode, 0) << first.output;
    }
    // French only once the player picks it; then it stays, whatever the system says.
    TempDir temp;
    // Starts on a French system, which still opens in English, so the French caption has to come
    // from the click.
    const RunResult pick = RunGame(temp,
                                   std::string(kPastTheStartDialogs) +
                                   "click UISettings/buttonSettingsOpen\nwait 0.5\n"
                                   "click UILanguages/buttonFre\nframes 1\n"
                                   "expect UISettings/textLanguages text Langues\n",
                                   "--headless --system-language fr");
    // Stops here on failure, as the restart below means nothing without a choice made first.
    ASSERT_EQ(pick.exitCode, 0) << pick.output;
    // Runs in the same folder, which carries the choice over. The system now says Russian, so a
    // start that asked the system again would not read Langues.
    const RunResult again =
        RunGame(temp, "wait 3\nexpect UISettings/textLanguages text Langues\n", "--headless --system-language ru");
    EXPECT_EQ(again.exitCode, 0) << again.output;
}

}  // namespace

// The fixed texts: the shipped language files agree with the English one, the checks name each
// fault of a file, and the lookup fills placeholders and writes numbers as each language does.
#include <gtest/gtest.h>

#include <filesystem>

#include "state/Global.h"
#include "state/Texts.h"
#include "tests/support/TempDir.h"

namespace {

const std::string kShippedAssets = DUSTMERE_SOURCE_DIR "/assets";

// The language and the loaded texts are shared by the whole process, so each test starts in
// English and puts both back when it ends.
class TextsTest : public testing::Test {
protected:
    void SetUp() override { Global::language = Languages::Eng; }
    void TearDown() override {
        Global::language = Languages::Eng;
        Texts::Load(kShippedAssets);  // the other tests read the shipped files
    }
};

TEST_F(TextsTest, EveryShippedFileHasEveryEnglishKeyNoOtherAndTheSamePlaceholders) {
    const std::vector<std::string> problems = Texts::Load(kShippedAssets);
    // Adds one failure per problem, so a single run lists all the faults in the shipped files.
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
    // Files without texts would have nothing to disagree about, so the English one must hold some.
    EXPECT_FALSE(Texts::File(Languages::Eng).texts.empty());
}

// Copies the shipped files into a temp folder with one file replaced.
void WriteLanguages(const TempDir& temp, Languages replaced, const std::string& text) {
    // copy_file doesn't create folders, so this one has to exist before the loop.
    std::filesystem::create_directories(temp.File("Languages"));
    // The other languages keep their shipped files, English among them, so whatever Load reports
    // comes from the replaced file.
    for (Languages language : allLanguages) {
        const std::filesystem::path target = LanguageFilePath(temp.path, language);
        if (language == replaced)
            TempDir::WriteBytes(target.string(), text);
        else
            std::filesystem::copy_file(LanguageFilePath(kShippedAssets, language), target);
    }
}

// Gives the caption arrays at their full lengths, as object members without the outer braces. The
// caller adds the braces and a "texts" member, so a test of the texts isn't mixed up with caption
// faults.
std::string Captions() {
    return R"("settings": ["a","b","c","d","e","f","g"], "menus": ["a","b","c","d","e","f"],
              "town": ["a","b","c","d"], "townInfo": ["a","b","c","d","e","f","g"],
              "townWorkers": ["a","b","c","d","e"], "buildingsType": ["a","b","c","d"],
              "quests": ["a","b","c"])";
}

TEST_F(TextsTest, EachFaultOfAFileIsOneLineNamingTheFileAndTheKey) {
    struct Case {
        const char* fault;
        std::string texts;  // the German file's "texts" object, English keys otherwise taken as shipped
        std::string expected;
    };
    // A German file holding only the texts given: every other English key is reported missing,
    // so the expected line is looked for among them.
    const Case cases[] = {
        {"extra key", R"({"settings.noSuchKey": "x"})", "Languages/Ger.json: texts.settings.noSuchKey: not a key of the English file"},
        {"missing key", R"({})", "Languages/Ger.json: texts.settings.title: missing (reads in English)"},
        {"placeholder renamed", R"({"construction.completed": "Bau von {gebaeude} fertig"})",
         "Languages/Ger.json: texts.construction.completed: placeholders differ from the English text"},
        {"placeholder dropped", R"({"construction.completed": "Bau fertig"})",
         "Languages/Ger.json: texts.construction.completed: placeholders differ from the English text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        TempDir temp;
        // For the missing key case this makes a file with all the captions and "texts": {}, which
        // leaves settings.title among the keys reported.
        WriteLanguages(temp, Languages::Ger, "{" + Captions() + R"(, "texts": )" + c.texts + "}");
        const std::vector<std::string> problems = Texts::Load(temp.path);
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.expected), problems.end());
        // rfind with position 0 matches only at the start of the line, so this requires each
        // problem to name the German file and none of the shipped copies.
        for (const std::string& problem : problems) EXPECT_EQ(problem.rfind("Languages/Ger.json: ", 0), 0u) << problem;
    }
    // Here the second string is the whole file, not its "texts" object. The caption case gives one
    // entry where settings takes seven, hence "needs 7 texts, has 1".
    const Case unreadable[] = {
        {"not JSON", "{", "Languages/Ger.json: not a JSON object"},
        {"short caption array", R"({"settings": ["a"]})", "Languages/Ger.json: settings: needs 7 texts, has 1"},
    };
    for (const Case& c : unreadable) {
        SCOPED_TRACE(c.fault);
        TempDir temp;
        WriteLanguages(temp, Languages::Ger, c.texts);
        const std::vector<std::string> problems = Texts::Load(temp.path);
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.expected), problems.end());
    }
}

TEST_F(TextsTest, WhatALanguageLacksReadsInEnglishAndAMissingKeyShowsItself) {
    TempDir temp;
    WriteLanguages(temp, Languages::Ger, "{" + Captions() + R"(, "texts": {"settings.title": "Einstellungen"}})");
    // The returned problems are ignored, since a German file with a single text is bound to have
    // missing keys.
    Texts::Load(temp.path);
    Global::language = Languages::Ger;
    EXPECT_EQ(Texts::Get("settings.title"), "Einstellungen");
    EXPECT_EQ(Texts::Get("settings.newGame"), "New game");
    // Caption entries are numbered from 0, so menus.1 is the second letter that Captions gives for
    // menus.
    EXPECT_EQ(Texts::Get("menus.1"), "b") << "caption table entries are keys too";
    EXPECT_EQ(Texts::Get("no.such.key"), "no.such.key");
}

TEST_F(TextsTest, PlaceholdersAreFilledAndNumbersWrittenAsTheLanguageDoes) {
    struct Case {
        Languages language;
        int64_t number;
        std::string written;
    };
    // Russian and Spanish leave four digits ungrouped, so 1500 stays whole while 12500 is split;
    // English and Italian already group 1500. Russian separates with a no-break space (U+00A0) and
    // French with a narrow one (U+202F), so a plain space would not match.
    const Case cases[] = {
        {Languages::Eng, 1234567, "1,234,567"}, {Languages::Eng, 1500, "1,500"},
        {Languages::Eng, 999, "999"},           {Languages::Eng, -12500, "-12,500"},
        {Languages::Rus, 12500, "12\u00a0500"}, {Languages::Rus, 1500, "1500"},
        {Languages::Ger, 1234567, "1.234.567"}, {Languages::Ita, 1500, "1.500"},
        {Languages::Fre, 12500, "12\u202f500"}, {Languages::Spa, 1500, "1500"},
        {Languages::Spa, 12500, "12.500"},
    };
    for (const Case& c : cases) {
        // Number takes no language argument; it follows the global one, which has to be set before
        // the call.
        Global::language = c.language;
        EXPECT_EQ(Texts::Number(c.number), c.written) << LanguageName(c.language) << " " << c.number;
    }
    Global::language = Languages::Eng;
    EXPECT_EQ(Texts::Format("construction.completed", {{"building", "Sawmill"}}),
              "Completed construction of the Sawmill");
    // The same key and placeholder give a different word order here: the name ends the German text
    // after a colon, so the position comes from the language file.
    Global::language = Languages::Ger;
    EXPECT_EQ(Texts::Format("construction.completed", {{"building", "Sägewerk"}}), "Bau abgeschlossen: Sägewerk");
}

}  // namespace

// Content texts in six languages: each language reads its own field, a missing one reads in
// English (never blank), and the check names every missing translation on one line.
#include <gtest/gtest.h>

#include <algorithm>

#include "state/ContentTexts.h"
#include "state/Global.h"
#include "state/content/TranslationCheck.h"

namespace {

class ContentTextsTest : public testing::Test {
protected:
    // The language is one setting for the whole process, so a test that left it on Spanish would
    // change what later tests read.
    void TearDown() override { Global::language = Languages::Eng; }
};

TEST_F(ContentTextsTest, EachLanguageReadsItsFieldAndAMissingOneReadsEnglish) {
    ScriptableBuilding mill;
    mill.name = "Sawmill";
    mill.nameEng = "Sawmill";
    mill.nameRus = "Лесопилка";
    mill.nameGer = "Sägewerk";
    // Only the English description is filled in, so each case below expects that same text.
    mill.descriptionEng = "Cuts logs.";
    const struct {
        Languages language;
        const char* name;
    } cases[] = {{Languages::Eng, "Sawmill"}, {Languages::Rus, "Лесопилка"}, {Languages::Ger, "Sägewerk"},
                 {Languages::Fre, "Sawmill"}, {Languages::Spa, "Sawmill"}};
    for (const auto& c : cases) {
        Global::language = c.language;
        EXPECT_EQ(ContentTexts::Name(mill), c.name);
        EXPECT_EQ(ContentTexts::Description(mill), "Cuts logs.");
    }

    ContentSet content;
    // The set owns its buildings through unique_ptr, so it gets a copy of the local mill.
    content.buildings.push_back(std::make_unique<ScriptableBuilding>(mill));
    std::vector<std::string> lines;
    // The language is still Spanish from the loop above, yet the check reports on the other
    // languages too. The name lacks three translations and the description five, which makes eight
    // lines; the comparison also fixes their order, name before description.
    for (const ContentProblem& problem : MissingTranslations(content)) lines.push_back(problem.Line());
    const std::vector<std::string> expected = {
        "content/buildings: Sawmill: nameIta: missing translation (reads in English)",
        "content/buildings: Sawmill: nameFre: missing translation (reads in English)",
        "content/buildings: Sawmill: nameSpa: missing translation (reads in English)",
        "content/buildings: Sawmill: descriptionRus: missing translation (reads in English)",
        "content/buildings: Sawmill: descriptionIta: missing translation (reads in English)",
        "content/buildings: Sawmill: descriptionGer: missing translation (reads in English)",
        "content/buildings: Sawmill: descriptionFre: missing translation (reads in English)",
        "content/buildings: Sawmill: descriptionSpa: missing translation (reads in English)",
    };
    EXPECT_EQ(lines, expected);
}

}  // namespace

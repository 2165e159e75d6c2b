/*
 * Compares the language versions of content texts and collects one problem for each version that
 * is empty while the first one is filled. MissingTranslations chooses the text fields for each
 * kind of content, CheckNamed serves the kinds that have a name and a description, and
 * CheckVersions does the comparing. They append to one list, so the problems come out grouped by
 * folder and, within a pass, in the order of the content.
 */
#include "state/content/TranslationCheck.h"

#include "state/ContentTexts.h"
#include "state/LanguageFile.h"

namespace {

// Versions are matched to allLanguages by index, so both must keep the same order. The loop starts
// at 1 because index 0 is the text the others are measured against.
void CheckVersions(const std::string& folder, const std::string& asset, const char* field,
                   const ContentTexts::Versions& versions, ContentProblems& problems) {
    if (versions[0]->empty()) return;  // nothing to translate
    for (std::size_t i = 1; i < versions.size(); ++i) {
        if (!versions[i]->empty()) continue;
        problems.push_back({folder, asset, std::string(field) + LanguageName(allLanguages[i]),
                            "missing translation (reads in English)"});
    }
}

template <class T>
void CheckNamed(const std::string& folder, const std::vector<std::unique_ptr<T>>& assets, bool described,
                ContentProblems& problems) {
    for (const auto& asset : assets) {
        CheckVersions(folder, asset->name, "name", ContentTexts::Names(*asset), problems);
        if (described) CheckVersions(folder, asset->name, "description", ContentTexts::Descriptions(*asset), problems);
    }
}

}  // namespace

ContentProblems MissingTranslations(const ContentSet& content) {
    ContentProblems problems;
    for (const auto& item : content.items) {
        CheckVersions("content/items", item->name, "name", ContentTexts::Names(*item), problems);
        CheckVersions("content/items", item->name, "information", ContentTexts::Informations(*item), problems);
    }
    CheckNamed("content/buildings", content.buildings, true, problems);
    CheckNamed("content/recipes", content.recipes, true, problems);
    CheckNamed("content/researches", content.researches, true, problems);
    CheckNamed("content/quests", content.quests, true, problems);
    for (const auto& quest : content.quests) {
        CheckVersions("content/quests", quest->name, "chapterEndTitle", ContentTexts::ChapterEndTitles(*quest), problems);
        CheckVersions("content/quests", quest->name, "chapterEndText", ContentTexts::ChapterEndTexts(*quest), problems);
    }
    return problems;
}

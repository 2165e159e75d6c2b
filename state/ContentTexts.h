#pragma once
// The texts of the content (names, descriptions, item information) in the language of the game.
// Every asset carries one field per language (nameEng ... nameSpa); a field left empty reads
// in English, so nothing shows blank.
#include <array>
#include <string>

#include "state/ContentDefinitions.h"

namespace ContentTexts {

using Versions = std::array<const std::string*, 6>;  // Eng, Rus, Ita, Ger, Fre, Spa

// The version of the current language, the English one when that is empty.
const std::string& Choose(const Versions& versions);

template <class T>
Versions Names(const T& asset) {
    return {&asset.nameEng, &asset.nameRus, &asset.nameIta, &asset.nameGer, &asset.nameFre, &asset.nameSpa};
}
template <class T>
Versions Descriptions(const T& asset) {
    return {&asset.descriptionEng, &asset.descriptionRus, &asset.descriptionIta,
            &asset.descriptionGer, &asset.descriptionFre, &asset.descriptionSpa};
}
inline Versions ChapterEndTitles(const ScriptableQuest& quest) {
    return {&quest.chapterEndTitleEng, &quest.chapterEndTitleRus, &quest.chapterEndTitleIta,
            &quest.chapterEndTitleGer, &quest.chapterEndTitleFre, &quest.chapterEndTitleSpa};
}
inline Versions ChapterEndTexts(const ScriptableQuest& quest) {
    return {&quest.chapterEndTextEng, &quest.chapterEndTextRus, &quest.chapterEndTextIta,
            &quest.chapterEndTextGer, &quest.chapterEndTextFre, &quest.chapterEndTextSpa};
}
inline Versions Informations(const ScriptableItem& item) {
    return {&item.information, &item.informationRus, &item.informationIta,
            &item.informationGer, &item.informationFre, &item.informationSpa};
}

// The asset's own name where the content gives none at all.
template <class T>
const std::string& Name(const T& asset) {
    const std::string& chosen = Choose(Names(asset));
    return chosen.empty() ? asset.name : chosen;
}
template <class T>
const std::string& Description(const T& asset) {
    return Choose(Descriptions(asset));
}
inline const std::string& Information(const ScriptableItem& item) {
    return Choose(Informations(item));
}

}  // namespace ContentTexts

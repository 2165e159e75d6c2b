#pragma once
// A text kept as its key and values rather than as words, so it is written in the player's
// language each time it is read: a notification raised before the player picks another language
// reads in the new one. A value is words as they stand, a number (written as the language writes
// numbers) or the name of a piece of content (in the language of the moment).
//
//   TextMessage::Keyed("construction.completed").Name("building", sawmill)
#include <cstdint>
#include <string>
#include <vector>

#include "state/ContentTexts.h"

class TextMessage {
public:
    TextMessage() = default;
    // Words that stay as they are, whatever the language (a message written elsewhere).
    TextMessage(std::string words) : words(std::move(words)) {}  // NOLINT: words read as themselves
    TextMessage(const char* words) : words(words) {}             // NOLINT
    // The text under key in the language files, its placeholders filled from the values.
    static TextMessage Keyed(std::string key);

    TextMessage& Text(std::string name, std::string words);
    TextMessage& Number(std::string name, int64_t value);
    template <class Asset>
    TextMessage& Name(std::string name, const Asset& asset) {
        values.push_back({std::move(name), {}, 0, ContentTexts::Names(asset), &asset.name});
        return *this;
    }

    // The words in the current language.
    std::string Compose() const;

    // Two messages are the same when they read the same.
    bool operator==(const TextMessage& other) const { return Compose() == other.Compose(); }

private:
    struct Value {
        std::string name;
        std::string words;
        int64_t number = 0;
        ContentTexts::Versions names{};         // a content name, when fallback is set
        const std::string* fallback = nullptr;  // the asset's own name
        bool isNumber = false;
    };

    std::string key;  // empty: the text is words
    std::string words;
    std::vector<Value> values;
};

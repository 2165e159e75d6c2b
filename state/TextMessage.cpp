/*
 * Collects a key and named values through chained calls on one message, then turns them into words
 * on reading by passing arguments to Texts::FormatList.
 */
#include "state/TextMessage.h"

#include "state/Texts.h"

TextMessage TextMessage::Keyed(std::string key) {
    TextMessage message;
    message.key = std::move(key);
    return message;
}

TextMessage& TextMessage::Text(std::string name, std::string text) {
    values.push_back({std::move(name), std::move(text)});
    return *this;
}

TextMessage& TextMessage::Number(std::string name, int64_t value) {
    values.push_back({std::move(name), {}, value, {}, nullptr, true});
    return *this;
}

std::string TextMessage::Compose() const {
    if (key.empty()) return words;
    // An argument's name is a view into values, which stay unchanged during this call.
    std::vector<Texts::Arg> args;
    args.reserve(values.size());
    for (const Value& value : values) {
        if (value.isNumber) {
            args.push_back({value.name, Texts::Number(value.number)});
        } else if (value.fallback) {
            // An empty choice gives way to the asset's own name, read through a pointer, so the
            // asset must outlive the message.
            const std::string& chosen = ContentTexts::Choose(value.names);
            args.push_back({value.name, chosen.empty() ? *value.fallback : chosen});
        } else {
            args.push_back({value.name, value.words});
        }
    }
    return Texts::FormatList(key, args);
}

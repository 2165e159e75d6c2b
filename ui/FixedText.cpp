/*
 * Ties labels to text keys, so that one walk over a widget tree can put them all into another
 * language.
 */
#include "ui/FixedText.h"

#include "state/Texts.h"
#include "ui/ContentLanguage.h"

namespace FixedText {

Text& Bind(Text& label, std::string key) {
    label.key = std::move(key);
    label.text = Texts::Get(label.key);
    label.font.set = ContentLanguage::CurrentFontSet();
    return label;
}

void Relabel(Widget& root) {
    if (auto* label = As<Text>(&root)) {
        // A label without a key keeps its wording and only changes font.
        if (!label->key.empty()) label->text = Texts::Get(label->key);
        label->font.set = ContentLanguage::CurrentFontSet();
    }
    for (std::size_t i = 0; i < root.childCount(); ++i) Relabel(*root.child(i));
}

}  // namespace FixedText

#pragma once
// Labels whose wording comes from the language files: a keyed label shows the text under its
// key and is relabelled wherever it is when the player switches the language.
//
//   FixedText::Bind(ScreenStyle::AddTitle(box, ""), "settings.title");
//   FixedText::Bind(*button.label(), "build.buttonBuild");
#include <string>

#include "platform/ui/Text.h"

namespace FixedText {

// Keys the label, shows the text under the key and takes the language's font.
Text& Bind(Text& label, std::string key);
// Relabels every keyed label under root (hidden ones too) and gives every label the font of
// the language.
void Relabel(Widget& root);

}  // namespace FixedText

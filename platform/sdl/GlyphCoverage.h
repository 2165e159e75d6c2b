#pragma once
// Which characters the interface fonts cannot draw: outside the glyph ranges they bake, or
// absent from the plain or the bold face.
#include <set>
#include <vector>

std::vector<char32_t> MissingGlyphs(const std::set<char32_t>& characters);

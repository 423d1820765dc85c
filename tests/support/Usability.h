#pragma once

#include <string_view>

namespace tapgrove {

class SceneObject;

/// Some font has every character of the UTF-8 text.
void ExpectGlyphs(std::string_view text);

/// All that is visible under `screen` is wholly in view, every text can be read
/// and everything that takes a tap is large enough for a finger.
void ExpectUsable(SceneObject& screen);

} // namespace tapgrove

#pragma once

#include "game/match/save/SaveRecords.h"

#include <stdexcept>
#include <string_view>

namespace tapgrove {

/// Its text says what is wrong with a saved game.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The text of `save.json`: one indented JSON object, in UTF-8 with a byte-order mark.
namespace SaveFormat {

std::string Write(const GameSaveData& data);

/// Takes any bytes. A missing key keeps its default, an unknown one is ignored, and a number too large for its field
/// saturates. Throws `SaveError` for what is not JSON or has a value of the wrong type.
GameSaveData Parse(std::string_view text);

} // namespace SaveFormat
} // namespace tapgrove

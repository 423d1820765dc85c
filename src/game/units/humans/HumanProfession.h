/*
 * Lists the trades of humans, with Unknown as the zero value.
 */
#pragma once

namespace tapgrove {

enum class HumanProfession { Unknown, Lumberjack, Miner, BerryPicker };

} // namespace tapgrove

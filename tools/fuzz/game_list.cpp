// The cross-promotion list.

#include "PelluxSDK/Scripts/Components/OtherGames.h"
#include "fuzz/Fuzzing.h"

void tapgrove::Fuzz(std::string_view input)
{
    // Only the games that were kept are checked, so an input that yields none of them passes.
    for (const Pellux::OtherGames::GameInfo& game : Pellux::OtherGames::ParseGameList(input).games)
        Require(!game.link.empty() && !game.image_url.empty(), "a game without a link or an icon was kept");
}

/*
 * Rotates a promotional button through a list of games from remote configuration. OnStart hides
 * the object until that configuration is there; Initialization reads the list and shows the
 * object, and OnUpdate then moves on by the real-time clock. An icon is requested when its game
 * comes up and is kept in the game's entry. While a download runs, _isLoading holds the rotation,
 * so the answer finds its own game under the current index.
 */
#include "PelluxSDK/Scripts/Components/OtherGames.h"

#include "PelluxSDK/Scripts/Managers/AnalyticsManager.h"
#include "PelluxSDK/Scripts/Managers/RemoteConfigManager.h"
#include "PelluxSDK/Scripts/SdkKeys.h"
#include "PelluxSDK/Scripts/Utilities/SdkLogger.h"
#include "engine/content/Fields.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

#include <nlohmann/json.hpp>

namespace tapgrove::Pellux {

namespace {

constexpr DownloadImageOptions IconOptions{.MaxWidth = 128, .MaxHeight = 128};
/// More characters than any label holds; it bounds the work of fitting a name.
constexpr std::size_t LongestName = 80;

/// Empty for a member that is no text; throws when there is no such member.
std::string TextOf(const nlohmann::json& object, const char* member)
{
    const nlohmann::json& value = object.at(member);
    return value.is_string() ? value.get<std::string>() : "";
}

} // namespace

// A missing member throws and ends the reading, while one that is not text reads as empty. If the
// second of three entries lacks "link", the result is the first game and an error. Valid JSON that
// is no array gives an empty list without an error.
OtherGames::GameList OtherGames::ParseGameList(std::string_view json)
{
    GameList list;
    try {
        const nlohmann::json root = nlohmann::json::parse(json);
        if (!root.is_array())
            return list;
        for (const nlohmann::json& element : root) {
            if (!element.is_object())
                continue;
            GameInfo game;
            game.name = TextOf(element, "name");
            game.link = TextOf(element, "link");
            game.image_url = TextOf(element, "image_url");
            if (!game.link.empty() && !game.image_url.empty())
                list.games.push_back(std::move(game));
        }
    } catch (const nlohmann::json::exception& error) {
        list.error = error.what();
    }
    return list;
}

void OtherGames::Describe(Fields<OtherGames>& fields)
{
    fields.Add("_btnGame", &OtherGames::_btnGame);
    fields.Add("_gameIcon", &OtherGames::_gameIcon);
    fields.Add("_txtName", &OtherGames::_txtName);
    fields.Add("_timeRefresh", &OtherGames::_timeRefresh);
}

void OtherGames::OnStart()
{
    // Hiding comes first, because it takes the listener away.
    Owner().SetActive(false);
    _btnGame->onClick.Add(this, &OtherGames::OnClickBtnGame);
    if (RemoteConfigManager::IsInitialized() == true)
        Initialization();
    else
        RemoteConfigManager::OnInitialized().Add(this, &OtherGames::Initialization);
}

void OtherGames::OnUpdate()
{
    // The deadline starts at the largest double, so nothing moves until Initialization sets it to
    // 0 and the next update shows the first game.
    if (Time::RealNow() <= _nextRefresh)
        return;
    // A slow download costs whole turns: at 15 seconds each, an icon that takes 20 keeps its game
    // up until second 30.
    if (!_isLoading)
        NextGame();
    _nextRefresh = Time::RealNow() + _timeRefresh;
}

void OtherGames::OnDisable()
{
    RemoteConfigManager::OnInitialized().Remove(this);
}

bool OtherGames::IsDestroyed() const
{
    return IsDoomed() || Scene::IsUnloading();
}

void OtherGames::Initialization()
{
    // The list is filled once only, since the current index and a pending download rely on it
    // staying put. An empty configuration text does not count, so a later call can still fill it.
    if (IsDestroyed() || _isInitialized)
        return;
    const std::string json = RemoteConfigManager::GetString("cf_other_games");
    if (json.empty())
        return;

    GameList list = ParseGameList(json);
    if (!list.error.empty())
        SdkLogger::LogError("OtherGames: Init failed, details: " + list.error);
    _gamesList = std::move(list.games);
    _isInitialized = true;
    Owner().SetActive(true);
    _nextRefresh = 0;
}

void OtherGames::NextGame()
{
    if (_gamesList.empty())
        return;
    // From -1 the first call gives 0; three games then run 0, 1, 2, 0.
    _currentGameIndex = (_currentGameIndex + 1) % static_cast<int>(_gamesList.size());
    const GameInfo& game = *CurrentGame();
    ShowIcon(game.texture);
    ShowName(game.name);

    // Set before the request, so that an answer arriving within the call could still clear it.
    _isLoading = !game.IsImageLoaded;
    if (_isLoading)
        DownloadManager::GetJpg(game.image_url, IconOptions, {this, &OtherGames::OnGameIconDownloaded});
}

OtherGames::GameInfo* OtherGames::CurrentGame()
{
    return _currentGameIndex < 0 ? nullptr : &_gamesList[_currentGameIndex];
}

void OtherGames::ShowName(std::string_view name)
{
    _txtName->SetText(FirstCharacters(name, LongestName));
    // Drops one character at a time until the text fits. Trimming keeps a space from standing
    // before the ellipsis: "Space Race" cut to 6 characters reads "Space…".
    for (std::size_t kept = LongestName; kept > 0 && _txtName->Overflows(); --kept)
        _txtName->SetText(std::string(Trim(FirstCharacters(name, kept))) + "…");
}

void OtherGames::ShowIcon(const Sprite& icon)
{
    _gameIcon->SetSprite(icon);
    // An image without a sprite would be a blank square.
    _gameIcon->SetEnabled(bool(icon));
}

void OtherGames::OnGameIconDownloaded(DownloadManager::Status status, const std::string&,
                                      const DownloadManager::Payload& data)
{
    GameInfo* game = CurrentGame();
    if (IsDestroyed() || !game)
        return;
    // Without a network the icon is requested again on the game's next turn; after any other
    // failure the game goes on without one.
    game->IsImageLoaded = status != DownloadManager::Status::NoInternet;
    if (const auto* icon = std::get_if<Bitmap>(&data)) {
        game->texture = Sprite::FromPixels(icon->width, icon->height, icon->pixels);
        ShowIcon(game->texture);
    }
    // Cleared after a failure too, or the rotation would stay on this game for good.
    _isLoading = false;
}

void OtherGames::OnClickBtnGame()
{
    const GameInfo* game = CurrentGame();
    if (!game)
        return;
    AnalyticsManager::LogFirebaseEvent(SdkKeys::Event::EventOtherGameClick, SdkKeys::Event::ParamName, game->name);
    // This refuses all but web and store links.
    Application::OpenUrl(game->link);
}

} // namespace tapgrove::Pellux

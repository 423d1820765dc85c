#pragma once

#include "PelluxSDK/Scripts/Managers/DownloadManager.h"
#include "engine/render/Sprite.h"

#include <limits>

namespace tapgrove {
class Button;
class Image;
class Text;
} // namespace tapgrove

namespace tapgrove::Pellux {

/// A button that promotes other games, one after another. It stays hidden until remote configuration lists them.
class OtherGames : public Component {
public:
    struct GameInfo {
        std::string name;
        std::string image_url;
        std::string link;
        /// A download of the icon has ended, well or badly, other than for lack of a network.
        bool IsImageLoaded = false;
        Sprite texture;
    };

    struct GameList {
        std::vector<GameInfo> games;
        /// Why the reading stopped early; the games before that point are kept.
        std::string error;
    };

    /// Reads a JSON array of objects with "name", "link" and "image_url". A game whose link or icon address is empty
    /// is left out. Any text at all is safe to pass.
    static GameList ParseGameList(std::string_view json);

    static void Describe(Fields<OtherGames>& fields);
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    bool IsDestroyed() const;

private:
    void Initialization();
    void NextGame();
    /// Null before the first game is shown.
    GameInfo* CurrentGame();
    /// A name that is too long for the label is cut short.
    void ShowName(std::string_view name);
    void ShowIcon(const Sprite& icon);
    void OnGameIconDownloaded(DownloadManager::Status status, const std::string& message,
                              const DownloadManager::Payload& data);
    void OnClickBtnGame();

    Ref<Button> _btnGame;
    Ref<Image> _gameIcon;
    Ref<Text> _txtName;
    /// Seconds of real time for each game.
    float _timeRefresh = 15;

    std::vector<GameInfo> _gamesList;
    int _currentGameIndex = -1;
    double _nextRefresh = std::numeric_limits<double>::max();
    bool _isLoading = false;
    bool _isInitialized = false;
};

} // namespace tapgrove::Pellux

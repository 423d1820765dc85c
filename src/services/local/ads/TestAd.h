#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/text/TextLayout.h"
#include "services/AdNetworkService.h"

#include <optional>

namespace tapgrove {

class Painter;
struct Locale;

/// The look of one test ad, which says in the player's language that it is one. Places are pixels from the bottom left.
class TestAd {
public:
    /// While one is held, the pictures are made ready in the background.
    struct Art {
        Sprite picture = Sprite::Load("menu/test_ad");
        Sprite mark = Sprite::Load("menu/pellux_mark");
        Sprite rays = Sprite::Load("ui/rays");
        Sprite board = Sprite::Load("ui/panel_wood");
        Sprite parchment = Sprite::Load("ui/panel_parchment");
        Sprite ribbon = Sprite::Load("ui/ribbon");
        Sprite button = Sprite::Load("ui/button_red");
        Sprite cross = Sprite::Load("icons/close");
    };

    explicit TestAd(AdKind kind);

    /// Of a full-screen ad.
    static Rect CloseButtonRect();
    static Rect BoardRect();

    /// For a rewarded ad; 0 says that the reward is earned.
    void SetSecondsToReward(int seconds);
    /// Follows the locale.
    void Update();
    /// All that it says, a line each.
    std::string Words() const;

    void DrawFullScreen(Painter& painter, bool isCloseHovered);
    void DrawView(Painter& painter, const Rect& rect);

private:
    void Translate();
    void DrawBanner(Painter& painter, const Affine& toScreen, Vec2 size);
    void DrawMRec(Painter& painter, const Affine& toScreen, Vec2 size);

    struct Line {
        void Draw(Painter& painter, const Affine& toScreen, const Rect& box, const TextStyle& style);

        std::string text;
        TextLayout layout;
    };

    AdKind kind;
    int secondsToReward = 0;
    const Locale* locale = nullptr;
    Line title;
    Line format;
    Line note;
    Line hint;
    Art art;
};

} // namespace tapgrove

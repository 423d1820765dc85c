/*
 * Draws a labelled test ad, either over the full screen or inside the rectangle of a view.
 * Translate fetches the texts, and does so again when the countdown changes or when Update finds
 * another locale, so Update has to run for a language switch to be seen. Full-screen art is laid
 * out in design units round the centre of the screen, apart from the close button, which hangs
 * from the corner of the safe area. Later draw calls cover earlier ones, so their order matters.
 */
#include "services/local/ads/TestAd.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizedText.h"
#include "engine/platform/Screen.h"
#include "engine/render/Painter.h"

#include <cmath>
#include <utility>

namespace tapgrove {
namespace {

constexpr Color Ink{0.2f, 0.15f, 0.11f};
constexpr Color Parchment{0.97f, 0.93f, 0.82f};
constexpr Color Blue{0.24f, 0.31f, 0.72f};
constexpr Color White;

// A full-screen ad, in design units round the centre of the screen.
constexpr Rect Board{{-740, -400}, {740, 340}};
// Reaches 80 units above the board, whose top edge is at 340, and so is drawn after it.
constexpr Rect Ribbon{{-340, 276}, {340, 420}};
constexpr Rect Poster{{-670, -300}, {-30, 212}};
constexpr Rect Sheet{{10, -310}, {680, 222}};
constexpr Vec2 CloseSize{150, 156};
constexpr float CloseMargin = 28;
constexpr float HoverSwell = 1.08f;

// The y axis points up, so the top margin comes off the maximum and the bottom one is added to the
// minimum. Negative margins enlarge.
Rect Inset(const Rect& rect, float left, float top, float right, float bottom)
{
    return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)};
}

Rect Inset(const Rect& rect, float margin)
{
    return Inset(rect, margin, margin, margin, margin);
}

TextStyle Style(float fontSize, Color color, float outlineWidth = 0)
{
    return {.fontSize = fontSize, .minFontSize = fontSize / 2, .color = color, .outlineWidth = outlineWidth};
}

/// Pixels to a design unit.
float DesignScale()
{
    // The smaller ratio keeps 1920 by 1080 units on the screen: 1080 by 1920 pixels give 0.5625,
    // not 1.78.
    return std::min(Screen::Size().x / 1920, Screen::Size().y / 1080);
}

Affine CentredDesign()
{
    return Affine::From(Screen::Size() * 0.5f, 0, Vec2(DesignScale()));
}

std::string Say(std::string_view name)
{
    return LocalizedText("test_ad." + ToLower(name)).TextOr(name);
}

} // namespace

void TestAd::Line::Draw(Painter& painter, const Affine& toScreen, const Rect& box, const TextStyle& style)
{
    layout.Set(text, style, box.Size());
    painter.DrawText(layout, toScreen, box);
}

TestAd::TestAd(AdKind kind) : kind(kind)
{
    Translate();
}

Rect TestAd::CloseButtonRect()
{
    // On a 1920 by 1080 screen that is all safe area, the button spans (1742, 896) to (1892,
    // 1052).
    const Vec2 corner = Screen::SafeArea().max - CloseMargin * DesignScale();
    return {corner - CloseSize * DesignScale(), corner};
}

Rect TestAd::BoardRect()
{
    return CentredDesign().Bounds(Board);
}

void TestAd::SetSecondsToReward(int seconds)
{
    if (std::exchange(secondsToReward, seconds) != seconds)
        Translate();
}

void TestAd::Update()
{
    if (locale != Localization::Selected())
        Translate();
}

void TestAd::Translate()
{
    locale = Localization::Selected();
    title.text = Say("Title");
    format.text = Say(EnumName(kind));
    note.text = Say("Note");
    // The comparison below needs the full-screen kinds to stand before Banner in AdKind. Views get
    // no hint, which Words trims away.
    if (kind == AdKind::Rewarded)
        hint.text = secondsToReward > 0 ? FormatOr(Say("Reward_In"), "{0}", secondsToReward) : Say("Reward_Earned");
    else if (kind < AdKind::Banner)
        hint.text = Say("Close_Hint");
}

std::string TestAd::Words() const
{
    return std::string(Trim(Join({title.text, format.text, note.text, hint.text}, "\n")));
}

void TestAd::DrawFullScreen(Painter& painter, bool isCloseHovered)
{
    const Vec2 screen = painter.ScreenSize();
    painter.FillRect({}, {Vec2(0), screen}, Blue);
    // A turn takes 90 seconds. The remainder is taken as a double, so the motion stays smooth when
    // the clock is large.
    const auto turn = static_cast<float>(std::fmod(Time::RealNow() * -4, 360));
    // The rays are 1.2 screen diagonals wide, so they reach 0.6 from the centre and still cover
    // the corners, which are 0.5 away, while they turn.
    painter.Draw(art.rays, Affine::From(screen * 0.5f, turn, Vec2(Length(screen) / art.rays.Size().x * 1.2f)),
                 White.WithAlpha(0.3f));

    const Affine design = CentredDesign();
    painter.DrawSliced(art.board, design, Board);
    painter.FillRect(design, Inset(Poster, -7), Ink);
    painter.DrawStretched(art.picture, design, Poster);
    painter.DrawSliced(art.parchment, design, Sheet);
    painter.DrawSliced(art.ribbon, design, Ribbon, White, Ribbon.Size().y / art.ribbon.Size().y);
    title.Draw(painter, design, Inset(Ribbon, 100, 12, 100, 36), Style(72, White, 6));

    // The sheet is stacked by its margins: the mark ends at 86, the format runs from 78 to -10,
    // the note from -18 to -180 and the hint from -194 to -270.
    painter.DrawStretched(art.mark, design, Rect::Around({Sheet.Center().x, 138}, Vec2(104)));
    format.Draw(painter, design, Inset(Sheet, 40, 144, 40, 300), Style(60, Ink));
    note.Draw(painter, design, Inset(Sheet, 50, 240, 50, 130), Style(38, Ink));
    hint.Draw(painter, design, Inset(Sheet, 40, 416, 40, 40), Style(40, Blue));

    const Affine corner =
        Affine::From(CloseButtonRect().Center(), 0, Vec2(DesignScale() * (isCloseHovered ? HoverSwell : 1)));
    const Rect close = Rect::Around(Vec2(0), CloseSize);
    painter.DrawSliced(art.button, corner, close);
    // The larger bottom margin lifts the 96 by 96 cross 6 units above the middle.
    painter.DrawStretched(art.cross, corner, Inset(close, 27, 24, 27, 36));
}

void TestAd::DrawView(Painter& painter, const Rect& rect)
{
    // Laid out for the height that the smallest view of its kind has in dp.
    const float scale = rect.Size().y / (kind == AdKind::MRec ? 250.0f : 50.0f);
    const Affine toScreen = Affine::From(rect.min, 0, Vec2(scale));
    // A banner of 576 by 90 pixels has a scale of 1.8 and becomes 320 by 50 here.
    const Rect whole{Vec2(0), rect.Size() / scale};
    painter.FillRect(toScreen, whole, Ink);
    painter.FillRect(toScreen, Inset(whole, 2), Parchment);
    if (kind == AdKind::MRec)
        DrawMRec(painter, toScreen, whole.max);
    else
        DrawBanner(painter, toScreen, whole.max);
}

void TestAd::DrawBanner(Painter& painter, const Affine& toScreen, Vec2 size)
{
    // An adaptive banner is wider than its content, which stays in the middle.
    const Rect strip = Rect::Around(size * 0.5f, {316, 46});
    // This leaves 57.5 by 46, the same 5:4 shape as Poster.
    painter.DrawStretched(art.picture, toScreen, Inset(strip, 0, 0, 258.5f, 0));
    painter.DrawStretched(art.mark, toScreen, Inset(strip, 275, 5, 5, 5));
    title.Draw(painter, toScreen, Inset(strip, 64, 1, 46, 19), Style(21, Blue));
    format.Draw(painter, toScreen, Inset(strip, 64, 26, 46, 1), Style(14, Ink));
}

void TestAd::DrawMRec(Painter& painter, const Affine& toScreen, Vec2 size)
{
    const Rect inside = Inset({Vec2(0), size}, 2);
    painter.DrawStretched(art.picture, toScreen, inside);
    const Rect label = Inset(inside, 0, 194, 0, 0);
    painter.FillRect(toScreen, Inset(label, 0, -2, 0, 0), Ink);
    painter.FillRect(toScreen, label, Parchment);
    painter.DrawStretched(art.mark, toScreen, Inset(label, 8, 6, 248, 6));
    // Equal side margins keep the box in the middle although the mark takes up just the left.
    title.Draw(painter, toScreen, Inset(label, 52, 2, 52, 21), Style(23, Blue));
    format.Draw(painter, toScreen, Inset(label, 52, 30, 52, 2), Style(15, Ink));
}

} // namespace tapgrove

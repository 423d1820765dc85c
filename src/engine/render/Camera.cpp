/*
 * Converts between world, screen and viewport points with one scale for both axes, and keeps an
 * app-local list of enabled cameras for `Main`.
 */
#include "engine/render/Camera.h"

#include "engine/content/Fields.h"
#include "engine/platform/Screen.h"

#include <algorithm>

namespace tapgrove {
namespace {

struct EnabledCameras {
    std::vector<Camera*> all;
};

} // namespace

void Camera::Describe(Fields<Camera>& fields)
{
    fields.Add("background", &Camera::background);
    fields.Add("viewSize", &Camera::viewSize);
}

Camera* Camera::Main()
{
    const std::vector<Camera*>& cameras = AppLocal<EnabledCameras>().all;
    return cameras.empty() ? nullptr : cameras.front();
}

// The list is in order of enabling, so a camera that is disabled and enabled again goes to the
// back.
void Camera::OnEnable()
{
    AppLocal<EnabledCameras>().all.push_back(this);
}

void Camera::OnDisable()
{
    std::erase(AppLocal<EnabledCameras>().all, this);
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const
{
    return (worldPoint - Owner().Position()) * PixelsPerUnit() + Screen::Size() * 0.5f;
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const
{
    return (screenPoint - Screen::Size() * 0.5f) / PixelsPerUnit() + Owner().Position();
}

Vec2 Camera::WorldToViewport(Vec2 worldPoint) const
{
    return WorldToScreen(worldPoint) / Screen::Size();
}

Affine Camera::View() const
{
    // This is where the world's origin lands on the screen, so a positive offset moves the picture
    // the opposite way.
    return Affine::From(WorldToScreen(-shakeOffset), 0, Vec2(PixelsPerUnit()));
}

float Camera::PixelsPerUnit() const
{
    // The smaller ratio fits both directions. A view of 19.2 by 10.8 on 1920 by 1200 pixels gives
    // 100 and 111.1, so 100 is used and 12 units show vertically.
    const Vec2 fit = Screen::Size() / viewSize;
    return std::min(fit.x, fit.y);
}

} // namespace tapgrove

/*
 * Checks that all content loads without complaint and that the game starts in the splash or in a
 * scene asked for by name, while an unknown scene throws and logs an error.
 */
#include "support/ScenarioTest.h"

#include <gmock/gmock.h>

namespace tapgrove {
namespace {

using ShippedContent = EngineTest;
using AppStart = ScenarioTest;

TEST_F(ShippedContent, EveryFileLoads)
{
    EXPECT_THAT(Content::CheckAll(), testing::IsEmpty());
}

TEST_F(AppStart, BeginsInTheSplashAndCanBeLaunchedAgainInAnyScene)
{
    Launch();
    EXPECT_EQ(Look().scene, "Splash");

    Launch("MainMenu");
    EXPECT_EQ(Look().scene, "MainMenu");

    EXPECT_THROW(Launch("Nowhere"), std::runtime_error);
    EXPECT_TRUE(TakeError("Nowhere"));
}

} // namespace
} // namespace tapgrove

/*
 * Checks that pictures survive encoding, that decoding refuses bad or oversized input, and that
 * resizing weighs colours by opacity.
 */
#include "engine/platform/Bitmap.h"

#include <gtest/gtest.h>

namespace tapgrove {
namespace {

/// Opaque red beside unseen green.
const Bitmap Pair{2, 1, {255, 0, 0, 255, 0, 255, 0, 0}};

TEST(Bitmap, SurvivesEncoding)
{
    EXPECT_EQ(Bitmap::Decode(Pair.EncodePng()), Pair);

    // A single colour throughout, so lossy JPEG compression can shift it only slightly.
    const auto photo = Bitmap::Decode(Bitmap{1, 1, {200, 100, 50, 255}}.Resized(30, 20).EncodeJpg());
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width, 30);
    EXPECT_EQ(photo->height, 20);
    EXPECT_NEAR(photo->pixels[0], 200, 4);
    EXPECT_NEAR(photo->pixels[2], 50, 4);
}

TEST(Bitmap, RefusesTooManyPixelsAndWhatIsNoPicture)
{
    const Bitmap bitmap = Pair.Resized(30, 20);
    for (const std::string& file : {bitmap.EncodePng(), bitmap.EncodeJpg()}) {
        // The picture has 30 * 20 = 600 pixels, so the limit itself is still allowed.
        EXPECT_TRUE(Bitmap::Decode(file, 600));
        EXPECT_FALSE(Bitmap::Decode(file, 599));
        for (const std::size_t length : {0, 3, 20, 40})
            EXPECT_FALSE(Bitmap::Decode(file.substr(0, length)));
    }
    EXPECT_FALSE(Bitmap::Decode(R"(<svg width="9" height="9"></svg>)"));
}

TEST(Bitmap, ShrinkingAveragesWithoutBleedingUnseenColours)
{
    // Alpha averages to 127.5, rounded to 128, while the unseen green adds nothing to the red. A
    // height of 0 becomes 1.
    EXPECT_EQ(Pair.Resized(1, 0), (Bitmap{1, 1, {255, 0, 0, 128}}));
}

} // namespace
} // namespace tapgrove

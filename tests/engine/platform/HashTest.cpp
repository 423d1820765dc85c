/*
 * Checks MD5 and SHA-256 against known digests, which fixes their form as lowercase hexadecimal.
 */
#include "engine/platform/Hash.h"

#include <gtest/gtest.h>

namespace tapgrove {
namespace {

TEST(Hash, MatchesThePublishedVectors)
{
    EXPECT_EQ(Hash::Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Hash::Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

} // namespace
} // namespace tapgrove

#pragma once

#include "engine/platform/Hash.h"

/// Names for cache files.
namespace tapgrove::Pellux::SdkEncryptionUtils {

/// 32 lower-case hexadecimal digits.
inline std::string GenerateMD5(std::string_view input)
{
    return Hash::Md5(input);
}

} // namespace tapgrove::Pellux::SdkEncryptionUtils

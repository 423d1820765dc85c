/*
 * Hashes a string in one call to OpenSSL; the public functions differ only in the algorithm that
 * they pass to Digest.
 */
#include "engine/platform/Hash.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace tapgrove::Hash {
namespace {

std::string Digest(const EVP_MD* algorithm, std::string_view bytes)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, algorithm, nullptr))
        throw std::runtime_error(fmt::format("{} is not available", EVP_MD_name(algorithm)));
    // Only the first size bytes are filled: 32 for SHA-256, hence 64 characters. Each byte keeps
    // its leading zero.
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + size, ""));
}

} // namespace

std::string Sha256(std::string_view bytes)
{
    return Digest(EVP_sha256(), bytes);
}

std::string Md5(std::string_view bytes)
{
    return Digest(EVP_md5(), bytes);
}

} // namespace tapgrove::Hash

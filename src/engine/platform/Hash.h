#pragma once

#include <string>
#include <string_view>

/// Digests, in lower-case hexadecimal. They throw `std::runtime_error` on a system that forbids the algorithm.
namespace tapgrove::Hash {

std::string Sha256(std::string_view bytes);
std::string Md5(std::string_view bytes);

} // namespace tapgrove::Hash

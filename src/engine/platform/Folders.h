#pragma once

#include <string>

/// Where the app's files are on this machine, unless the command line says otherwise.
namespace tapgrove::Folders {

/// The content that was installed with the program, or else the content beside it in the build tree.
std::string ShippedContent();
/// The platform's folder for the player's data.
std::string PlayerData();

} // namespace tapgrove::Folders

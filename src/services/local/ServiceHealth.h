#pragma once

namespace tapgrove {

/// How a local service behaves, so that the app can be tried against one that fails or never answers.
enum class ServiceHealth { Up, Down, Silent };

} // namespace tapgrove

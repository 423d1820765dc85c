#pragma once

namespace tapgrove {

/// The keys that the app can hear of. What is typed arrives as text instead.
enum class Key { None, Escape, Space, Return, Backspace, T };

} // namespace tapgrove

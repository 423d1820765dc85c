#pragma once

namespace tapgrove {

/// The keys that the app can hear of. What is typed arrives as text instead.
enum class Key { None, Escape, Space, Return, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End, T };

} // namespace tapgrove

#pragma once

#include <string>

namespace tapgrove {

/// A component that has a tooltip to show while a finger rests on its object.
class IHoverInfoProvider {
public:
    virtual std::string GetHoverInfo() const = 0;

protected:
    ~IHoverInfoProvider() = default;
};

} // namespace tapgrove

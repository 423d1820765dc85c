#pragma once

#include "engine/core/Format.h"

namespace tapgrove::Pellux {

/// A text, a number, a bool or an enumerator; or no value at all.
using ParamValue = std::optional<FormatArg>;

struct EventParam {
    EventParam(std::string_view name, ParamValue value) : name(name), value(std::move(value)) {}

    /// "" for no value.
    std::string Text() const { return value ? value->Text() : std::string(); }
    bool IsNumber() const { return value && value->IsNumber(); }

    std::string name;
    ParamValue value;
};

/// An event's parameters, in the order they are sent: `{{"level_id", id}, {"wave_num", 3}}`.
using EventParams = std::vector<EventParam>;

} // namespace tapgrove::Pellux

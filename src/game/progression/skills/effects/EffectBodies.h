#pragma once

// The shapes that most skill effects have. An effect of such a shape is only a name, a field and an operation.

#include "engine/content/Types.h"
#include "game/progression/skills/SkillManager.h"

#include <cmath>
#include <limits>

namespace tapgrove {

/// A field's name as a template argument.
template <std::size_t Size>
struct FieldName {
    constexpr FieldName(const char (&name)[Size]) { std::copy_n(name, Size, text); }

    char text[Size]{};
};

/// Each copy adds one authored amount, which counts as at least `Floor`. The description shows the total.
template <FieldName Name, int Default, void (SkillManager::*Apply)(int), int Floor = std::numeric_limits<int>::min()>
class AmountPerCopy : public SkillBehaviour {
public:
    static void Describe(Fields<AmountPerCopy>& fields) { fields.Add(Name.text, &AmountPerCopy::amount); }

    void Build(const SkillRuntimeContext& context, int stackCount) override
    {
        (context.manager.*Apply)(Total(stackCount));
    }

private:
    FormatArgs DescriptionArguments(int stackCount) const override { return {Total(stackCount)}; }
    int Total(int stackCount) const { return SaturatingMultiply(std::max(Floor, amount), stackCount); }

    int amount = Default;
};

/// Switches something on, however many copies there are.
template <void (SkillManager::*Apply)(bool)>
class Switch : public SkillBehaviour {
public:
    void Build(const SkillRuntimeContext& context, int) override { (context.manager.*Apply)(true); }
};

/// A factor that each copy applies once more.
inline float Compound(float factor, int stackCount)
{
    return std::pow(factor, static_cast<float>(stackCount));
}

inline std::string TwoDecimals(float value)
{
    return Format("{0:0.##}", value);
}

inline std::string OneDecimal(float value)
{
    return Format("{0:0.#}", value);
}

} // namespace tapgrove

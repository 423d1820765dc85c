/*
 * Turns one line of text into a call on the driver, and the outcome into one line of JSON. The
 * first word picks an entry in a table, whose usage string tells whether arguments must follow and
 * also serves as the error text. Handlers read their arguments from a shared call record, add
 * results to its answer and report bad input by throwing. A single catch replaces the half-built
 * answer with the error, and the log lines kept so far are attached either way.
 */
#include "playtest/Commands.h"

#include "engine/core/Strings.h"
#include "playtest/Driver.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace tapgrove::Commands {
namespace {

using Json = nlohmann::ordered_json;

// A day, or 5,184,000 frames at sixty a second, which an int can count. The general limit of 1e9
// on numbers would not be enough, as that many seconds overflow the frame count.
constexpr double LongestWait = 24 * 60 * 60;

/// Removes the first word of `text` and the blank after it.
std::string_view PopWord(std::string_view& text)
{
    // On text that is all blanks the search gives npos, which the minimum turns into the whole
    // length, so the word comes out empty.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    const std::string_view word = text.substr(0, text.find_first_of(" \t"));
    // Just one blank goes with the word, so "type  hi" with two blanks still types " hi". The
    // minimum covers a last word, which has no blank after it.
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

/// One command being carried out.
struct Call {
    void Expect(bool holds) const
    {
        if (!holds)
            throw std::invalid_argument(fmt::format("usage: {}", usage));
    }

    // Reads exactly `Count` numbers. A missing one shows up as an empty word, which does not
    // parse, and anything left over fails the blank check at the end.
    template <std::size_t Count>
    std::array<double, Count> Numbers()
    {
        std::array<double, Count> numbers{};
        for (double& number : numbers) {
            const std::string_view word = PopWord(arguments);
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
            // Comparing `end` refuses words such as "5px". The limit also refuses "nan" and "inf",
            // which parse but do not compare as below 1e9.
            Expect(error == std::errc() && end == word.data() + word.size() && std::abs(number) < 1e9);
        }
        Expect(IsBlank(arguments));
        return numbers;
    }

    // Commands count y from the top and the driver counts it from the bottom: on a screen 800
    // high, y 100 becomes 700.
    Vec2 Point()
    {
        const auto [x, y] = Numbers<2>();
        return {x, driver.GetDevice().metrics.size.y - y};
    }

    /// A finger may slide off the screen, but cannot come down there, where hidden panels wait.
    Vec2 PointOnScreen()
    {
        const Vec2 point = Point();
        const Vec2 size = driver.GetDevice().metrics.size;
        if (!Rect{Vec2(0), size}.Contains(point))
            throw std::invalid_argument(fmt::format("that is outside the screen of {}x{}", size.x, size.y));
        return point;
    }

    Driver& driver;
    // This and `arguments` are views, good only while the command runs. `Numbers` uses `arguments`
    // up as it reads.
    std::string_view usage;
    std::string_view arguments;
    Json& answer;
};

void PassTime(Call& call)
{
    const double seconds = call.Numbers<1>()[0];
    // Checked before any frame runs, so a refused wait leaves the game where it was.
    if (seconds < 0 || seconds > LongestWait)
        throw std::invalid_argument(fmt::format("a wait lasts from 0 to {} seconds", LongestWait));
    call.driver.Wait(seconds);
}

void PressKey(Call& call)
{
    for (const std::string_view name : EnumNames<Key>) {
        // Case is ignored, so "escape" finds Escape. None is passed over and ends in the error
        // below like an unknown name.
        if (EqualsIgnoreCase(name, Trim(call.arguments)) && name != EnumName(Key::None))
            return call.driver.PressKey(*ParseEnum<Key>(name));
    }
    throw std::invalid_argument(fmt::format("unknown key \"{}\"", Trim(call.arguments)));
}

void Look(Call& call)
{
    const View view = call.driver.Look();
    call.answer["scene"] = view.scene;
    // By way of its shortest text, so that 0.2 does not come out as 0.20000000298023224.
    call.answer["timeScale"] = std::stod(fmt::format("{}", view.timeScale));
    call.answer["ad"] = view.ad;

    const float screenHeight = call.driver.GetDevice().metrics.size.y;
    Json objects = Json::array();
    for (const ScreenObject& seen : view.objects) {
        const Rect& rect = seen.rect;
        // The rectangle goes out as left, top, width and height. Its top is measured from the
        // upper edge: with a screen 800 high and a `max.y` of 150, it is 650.
        objects.push_back({{"id", seen.id},
                           {"path", seen.path},
                           {"components", seen.components},
                           {"rect",
                            {RoundToInt(rect.min.x), RoundToInt(screenHeight - rect.max.y), RoundToInt(rect.Size().x),
                             RoundToInt(rect.Size().y)}},
                           {"tappable", seen.tappable},
                           {"text", seen.text},
                           {"hover", seen.hover}});
    }
    call.answer["objects"] = std::move(objects);
}

struct Command {
    // The first word is the command's name. Whether words follow it decides whether the command
    // needs arguments.
    std::string_view usage;
    void (*run)(Call& call);
};

constexpr Command AllCommands[] = {
    {"wait SECONDS", PassTime},
    {"tap X Y", [](Call& call) { call.driver.Tap(call.PointOnScreen()); }},
    {"press X Y", [](Call& call) { call.driver.Press(call.PointOnScreen()); }},
    {"move X Y", [](Call& call) { call.driver.MoveTo(call.Point()); }},
    {"release", [](Call& call) { call.driver.Release(); }},
    {"key NAME", PressKey},
    {"type TEXT", [](Call& call) { call.driver.Type(std::string(call.arguments)); }},
    {"background", [](Call& call) { call.driver.Background(); }},
    {"foreground", [](Call& call) { call.driver.Foreground(); }},
    {"offline", [](Call& call) { call.driver.SetOnline(false); }},
    {"online", [](Call& call) { call.driver.SetOnline(true); }},
    {"lowmemory", [](Call& call) { call.driver.LowMemory(); }},
    {"look", Look},
    {"shot FILE", [](Call& call) { call.driver.Shot(std::string(Trim(call.arguments))); }},
};

void Run(Driver& driver, std::string_view line, Json& answer)
{
    // A line that ends in CR LF keeps its CR when split at the LF, and "look\r" would match no
    // name.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    const std::string_view name = PopWord(line);
    for (const Command& command : AllCommands) {
        // A copy, since `PopWord` eats into what it is given and the whole usage is still needed
        // for the error.
        std::string_view parameters = command.usage;
        if (PopWord(parameters) != name)
            continue;
        Call call{driver, command.usage, line, answer};
        // "look" leaves no parameters, so the rest of the line must be blank; "tap X Y" leaves "X
        // Y", so it must not be. This comes before the check for a running app, so wrong usage is
        // reported even after the app has quit.
        call.Expect(parameters.empty() == IsBlank(line));
        if (!driver.IsRunning())
            throw std::runtime_error("the app has quit");
        return command.run(call);
    }
    throw std::invalid_argument(fmt::format("unknown command \"{}\"", name));
}

} // namespace

std::string Answer(Driver& driver, std::string_view line)
{
    Json answer{{"ok", true}};
    try {
        Run(driver, line, answer);
    } catch (const std::exception& exception) {
        answer = {{"ok", false}, {"error", exception.what()}};
    }

    // Taken after the command, so that its own lines are among them, also when it failed.
    Json log = Json::array();
    for (const LogLine& logged : driver.TakeLog())
        log.push_back({{"level", ToLower(EnumName(logged.level))}, {"text", logged.text}});
    answer["log"] = std::move(log);
    // Stays on one line, as the indent is -1. Bytes that are not UTF-8 are replaced, because a
    // throw here would be outside the `try`.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace tapgrove::Commands

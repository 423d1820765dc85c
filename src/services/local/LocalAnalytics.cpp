/*
 * Writes events and properties to a journal and, when asked, records a crash there through the
 * process's terminate handler. The handler takes no arguments, so it finds its journal through a
 * pointer shared by all instances.
 */
#include "services/local/LocalAnalytics.h"

#include "engine/platform/Files.h"
#include "engine/platform/Workers.h"

#include <cstdlib>
#include <exception>

namespace tapgrove {
namespace {

/// The process has one terminate handler, so one journal at a time hears of a crash.
Journal* crashJournal = nullptr;
std::terminate_handler previousHandler = nullptr;

// Rethrows the exception in flight, if there is one, to learn its type and message. A direct call
// of `std::terminate` has none and gives "terminated".
std::string UncaughtMessage()
{
    try {
        if (const std::exception_ptr uncaught = std::current_exception())
            std::rethrow_exception(uncaught);
        return "terminated";
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

[[noreturn]] void RecordCrash()
{
    crashJournal->AddEvent("app_exception", {{"fatal", 1}, {"message", UncaughtMessage()}});
    previousHandler();
    // A terminate handler must not return, so this ends the process if the previous one does.
    std::abort();
}

} // namespace

LocalAnalytics::LocalAnalytics(const std::string& dataFolder, ServiceHealth health)
    : journal(Files::Join(dataFolder, "analytics.jsonl")), health(health)
{}

LocalAnalytics::~LocalAnalytics()
{
    // Otherwise the crash pointer could outlive the journal it points to.
    ReportUncaughtExceptionsAsFatal(false);
}

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done)
{
    const auto status = health == ServiceHealth::Up ? DependencyStatus::Available : DependencyStatus::Unavailable;
    if (health != ServiceHealth::Silent)
        Workers::Run([done = std::move(done), status] { done(status); });
}

void LocalAnalytics::ReportUncaughtExceptionsAsFatal(bool on)
{
    if (on) {
        // With a handler already installed, only the journal changes. Installing it again would
        // save `RecordCrash` as its own previous handler, and a crash would then call it without
        // end.
        if (!std::exchange(crashJournal, &journal))
            previousHandler = std::set_terminate(RecordCrash);
    } else if (crashJournal == &journal) {
        std::set_terminate(previousHandler);
        crashJournal = nullptr;
    }
}

void LocalAnalytics::LogEvent(std::string_view name, const Parameters& parameters)
{
    journal.AddEvent(name, parameters);
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value)
{
    journal.AddProperty(name, value);
}

} // namespace tapgrove

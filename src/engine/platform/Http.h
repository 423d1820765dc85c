#pragma once

#include "engine/scene/Routine.h"

#include <cstddef>
#include <memory>
#include <string>

namespace tapgrove {

struct HttpOptions {
    /// For the whole request, redirects included.
    double timeoutSeconds = 30;
    /// A longer body is a failure.
    std::size_t maxBytes = std::size_t{8} << 20;
};

struct HttpResponse {
    bool Succeeded() const { return error.empty(); }

    /// 0 when no whole answer came.
    int status = 0;
    std::string body;
    /// Why it failed; a status outside 200..299 is a failure too.
    std::string error;
};

/// A request under way. Destroying it cancels it. In a routine:
///
///     const HttpRequest request = Http::Get(url);
///     co_await request;
///     if (request.Response().Succeeded()) ...
class [[nodiscard]] HttpRequest {
public:
    struct State;

    explicit HttpRequest(std::shared_ptr<State> state) : state(std::move(state)) {}
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest();

    bool IsDone() const;
    /// Throws `std::logic_error` until it is done.
    const HttpResponse& Response() const;

    auto operator co_await() const
    {
        return Until([this] { return IsDone(); });
    }

private:
    std::shared_ptr<State> state;
};

/// Web requests. Only http and https are fetched, also after a redirect, and certificates are checked.
namespace Http {

HttpRequest Get(std::string url, const HttpOptions& options = {});
HttpRequest Head(std::string url, const HttpOptions& options = {});
/// For a job of `Workers::RunApart`.
HttpResponse GetBlocking(const std::string& url, const HttpOptions& options = {});

/// For tests and tools: until the app ends, a request for any other machine fails without touching the network.
void RestrictToLoopback();

} // namespace Http
} // namespace tapgrove

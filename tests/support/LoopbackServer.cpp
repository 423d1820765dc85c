#include "support/LoopbackServer.h"

#include <httplib.h>

namespace tapgrove {

struct LoopbackServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock lock(mutex);
        ++requests[request.path];
        changed.notify_all();
        const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
        changed.wait(lock, [&] { return !reply.hangs || closing; });

        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
        if (!reply.location.empty())
            response.set_header("Location", reply.location);
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Reply> replies;
    std::map<std::string, int> requests;
    bool closing = false;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>())
{
    state->server.Get(".*", std::bind_front(&State::Answer, state.get()));
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0)
        throw std::runtime_error("No loopback port is free");
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    // A server that is not yet running ignores the call that stops it.
    while (!state->server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    {
        const std::lock_guard lock(state->mutex);
        state->closing = true;
    }
    state->changed.notify_all();
    state->server.stop();
    state->thread.join();
}

std::string LoopbackServer::Serve(const std::string& path, Reply reply)
{
    const std::lock_guard lock(state->mutex);
    state->replies[path] = std::move(reply);
    return UrlOf(path);
}

std::string LoopbackServer::UrlOf(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

int LoopbackServer::Requests(const std::string& path) const
{
    const std::lock_guard lock(state->mutex);
    return state->requests[path];
}

void LoopbackServer::AwaitRequest(const std::string& path) const
{
    std::unique_lock lock(state->mutex);
    state->changed.wait(lock, [&] { return state->requests[path] > 0; });
}

} // namespace tapgrove

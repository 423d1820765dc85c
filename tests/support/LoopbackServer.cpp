/*
 * Runs an httplib server on a thread of its own and answers each path with the reply that a test
 * has set for it. The server's threads and the test's thread share the replies and the request
 * counts under one mutex. One condition variable serves two kinds of waiting: a test waits for a
 * request to arrive, and a hanging answer waits for the server to close.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

namespace tapgrove {
namespace {

std::unique_ptr<httplib::Server> MakeSelfSignedServer()
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // The issuer is the subject itself and the certificate is signed with its own key, so no
    // authority stands behind it.
    X509_set_issuer_name(certificate.get(), name);
    // The offsets are in seconds: valid from an hour ago, which allows for small clock
    // differences, until an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Ed25519 takes no separate digest, hence the null.
    X509_sign(certificate.get(), key.get(), nullptr);
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

struct LoopbackServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock lock(mutex);
        // Counted before the reply is looked up and before any hanging, so `AwaitRequest` also
        // returns for a request that gets no answer yet, and unknown paths are counted too.
        ++requests[request.path];
        changed.notify_all();
        // A copy, because the wait below releases the mutex and `Serve` may replace the entry
        // meanwhile.
        const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
        // Passes at once unless the reply hangs; a hanging one stays here until the destructor
        // sets `closing`.
        changed.wait(lock, [&] { return !reply.hangs || closing; });

        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
        if (!reply.location.empty())
            response.set_header("Location", reply.location);
    }

    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Reply> replies;
    std::map<std::string, int> requests;
    bool closing = false;
};

LoopbackServer::LoopbackServer(Scheme scheme) : state(std::make_unique<State>())
{
    const bool secure = scheme == Scheme::Https;
    state->server = secure ? MakeSelfSignedServer() : std::make_unique<httplib::Server>();
    // The handler keeps a raw pointer to the state, which stays valid because the destructor joins
    // the thread before the state is freed.
    state->server->Get(".*", std::bind_front(&State::Answer, state.get()));
    // Binding comes before the thread starts, so that the port is known for `origin` and a failure
    // can be thrown to the caller.
    const int port = state->server->bind_to_any_port("127.0.0.1");
    if (port < 0)
        throw std::runtime_error("No loopback port is free");
    state->origin = (secure ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port);
    state->thread = std::thread([this] { state->server->listen_after_bind(); });
    // A server that is not yet running ignores the call that stops it.
    while (!state->server->is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    {
        const std::lock_guard lock(state->mutex);
        // Set under the mutex, so that a handler between testing its condition and falling asleep
        // cannot miss the wake-up. Without it a hanging handler would keep the server from
        // finishing, and `join` would block.
        state->closing = true;
    }
    state->changed.notify_all();
    state->server->stop();
    state->thread.join();
}

std::string LoopbackServer::Serve(const std::string& path, Reply reply)
{
    const std::lock_guard lock(state->mutex);
    // Replaces an earlier reply for the path but leaves its request count as it is.
    state->replies[path] = std::move(reply);
    return UrlOf(path);
}

std::string LoopbackServer::UrlOf(const std::string& path) const
{
    return state->origin + path;
}

int LoopbackServer::Requests(const std::string& path) const
{
    const std::lock_guard lock(state->mutex);
    // A path that was not requested yet gets an entry of 0.
    return state->requests[path];
}

void LoopbackServer::AwaitRequest(const std::string& path) const
{
    std::unique_lock lock(state->mutex);
    // Returns at once if a request came earlier, and has no time limit.
    state->changed.wait(lock, [&] { return state->requests[path] > 0; });
}

} // namespace tapgrove

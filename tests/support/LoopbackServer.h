#pragma once

#include <memory>
#include <string>

namespace tapgrove {

/// A web server on this machine. It answers GET and HEAD, and 404 for a path that it was not given.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        /// Where a redirect leads.
        std::string location;
        /// The answer does not come while the server lives.
        bool hangs = false;
    };

    /// With https it shows a certificate for this machine that nobody has vouched for.
    enum class Scheme { Http, Https };

    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    /// Gives the address of `path`, which starts with a slash.
    std::string Serve(const std::string& path, Reply reply);
    std::string UrlOf(const std::string& path) const;
    /// How many requests for the path have arrived.
    int Requests(const std::string& path) const;
    /// Blocks until one has.
    void AwaitRequest(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace tapgrove

/*
 * Fetches web addresses with curl, on a worker or on the caller's thread. Send shares a State
 * between the HttpRequest and its job, which runs a Transfer and sets done last; destroying the
 * request only raises cancelled. Within a Transfer, Fetch checks an address, lets Exchange make
 * one round trip, and goes on for as long as that returns a redirect. Failures come back as the
 * response's error text.
 */
#include "engine/platform/Http.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Math.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Strings.h"
#include "engine/platform/Workers.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <atomic>
#include <chrono>

namespace tapgrove {

// The worker writes response first and done afterwards, and readers look at response only once
// done is true, so response needs no lock.
struct HttpRequest::State {
    HttpResponse response;
    std::atomic<bool> done = false;
    std::atomic<bool> cancelled = false;
};

namespace {

constexpr int MostRedirects = 8;
/// How soon a transfer notices that it was cancelled.
constexpr int PollMilliseconds = 20;

std::atomic<bool> loopbackOnly = false;

enum class Method { Get, Head };

// Pairs a curl object with its release function, and turns a null into an exception so that
// callers need no check of their own.
template <class T, class Release>
std::unique_ptr<T, Release> Own(T* pointer, Release release)
{
    if (!pointer)
        throw std::runtime_error("The web client could not start");
    return {pointer, release};
}

std::string PartOf(CURLU* url, CURLUPart part)
{
    char* text = nullptr;
    // The temporary owner lives until the returned string has been built, and only then frees
    // curl's text. A part that the address lacks gives an empty string.
    return curl_url_get(url, part, &text, 0) == CURLUE_OK ? Own(text, curl_free).get() : "";
}

bool IsLoopback(const std::string& host)
{
    in_addr address{};
    // In host byte order the top eight bits are the first of the four numbers, so every IPv4 host
    // that starts with 127 passes.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> 24 == 127;
    return host == "[::1]" || EqualsIgnoreCase(host, "localhost");
}

void CheckAllowed(const std::string& url)
{
    const auto parsed = Own(curl_url(), curl_url_cleanup);
    // The C string ends at the first null character, so an address with one inside is refused
    // instead of being checked only up to there.
    const bool valid =
        url.find('\0') == std::string::npos && curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    const std::string scheme = valid ? PartOf(parsed.get(), CURLUPART_SCHEME) : "";
    if (scheme != "http" && scheme != "https")
        throw std::runtime_error("Not an http or https address");
    if (loopbackOnly && !IsLoopback(PartOf(parsed.get(), CURLUPART_HOST)))
        throw std::runtime_error("Only this machine can be reached");
}

/// One request. It follows redirects itself, so that every address passes the same checks.
class Transfer {
public:
    Transfer(Method method, const HttpOptions& options, const std::atomic<bool>& cancelled)
        : method(method), options(options), cancelled(cancelled)
    {}

    HttpResponse Fetch(std::string url)
    {
        // Starting curl takes milliseconds that a run without requests need not pay.
        [[maybe_unused]] static const CURLcode curlStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
        try {
            // Counting from 0 to 8 allows the first address and eight redirects; when the ninth
            // answer redirects as well, the loop ends in the error below.
            for (int redirects = 0; redirects <= MostRedirects; ++redirects) {
                CheckAllowed(url);
                url = Exchange(url);
                if (url.empty())
                    return std::move(response);
            }
            return {.error = "Too many redirects"};
        } catch (const std::exception& error) {
            return {.error = error.what()};
        }
    }

private:
    using Clock = std::chrono::steady_clock;

    /// Gives the address that the answer redirects to, if it does.
    std::string Exchange(const std::string& url)
    {
        // Drops the body and the error of the redirect before, so that only the last answer
        // remains.
        response = {};
        const auto easy = Own(curl_easy_init(), curl_easy_cleanup);
        Configure(easy.get(), url);
        const CURLcode result = Perform(easy.get());
        // Receive makes curl stop with this code when the body grows too long, which is why it is
        // reported as a matter of length.
        if (result == CURLE_WRITE_ERROR)
            throw std::runtime_error(fmt::format("The answer is longer than {} bytes", options.maxBytes));
        if (result != CURLE_OK)
            throw std::runtime_error(curl_easy_strerror(result));

        long status = 0;
        const char* redirect = nullptr;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Curl is not told to follow redirects, so it only names the next address. The text
        // belongs to the handle and is copied into the result before the handle is released.
        curl_easy_getinfo(easy.get(), CURLINFO_REDIRECT_URL, &redirect);
        response.status = static_cast<int>(status);
        // A redirect such as 302 gets an error here too, which the next Exchange clears.
        if (status < 200 || status > 299)
            response.error = fmt::format("HTTP status {}", status);
        return redirect ? redirect : "";
    }

    void Configure(CURL* easy, const std::string& url)
    {
        // All redirects share one time limit: with 10 seconds allowed and 4 gone, the next
        // exchange gets 6000 milliseconds. The floor of 1 matters because curl takes 0 to mean no
        // limit.
        const double secondsLeft = options.timeoutSeconds - std::chrono::duration<double>(Clock::now() - start).count();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_NOBODY, method == Method::Head ? 1L : 0L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, long{RoundToInt(secondsLeft * 1000)}));
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Curl may otherwise use signals for time-outs, which does not suit a program with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
#if LIBCURL_VERSION_NUM >= 0x075700
        // A name look-up that hangs must not hold up a time-out or the app's end.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
#endif
        if (loopbackOnly)
            curl_easy_setopt(easy, CURLOPT_PROXY, "");
    }

    CURLcode Perform(CURL* easy) const
    {
        const auto multi = Own(curl_multi_init(), curl_multi_cleanup);
        curl_multi_add_handle(multi.get(), easy);
        // Declared after multi, so it runs first: the handle is detached before either is cleaned
        // up, even when a cancellation throws.
        const ScopeExit detach([&] { curl_multi_remove_handle(multi.get(), easy); });
        int count = 0;
        // Driving the transfer step by step, instead of in one blocking call, gives the loop its
        // chance to notice a cancellation. The count is of transfers still running.
        while (curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0) {
            if (cancelled || Workers::IsStopping())
                throw std::runtime_error("The request was cancelled");
            curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
        }
        // No message means that the loop broke off before the transfer finished. The result is
        // read before detach runs, because removing the handle also discards its message.
        const CURLMsg* outcome = curl_multi_info_read(multi.get(), &count);
        return outcome ? outcome->data.result : CURLE_FAILED_INIT;
    }

    static std::size_t Receive(char* data, std::size_t /*one*/, std::size_t count, void* transfer)
    {
        Transfer& self = *static_cast<Transfer*>(transfer);
        // With maxBytes 1000 and 900 held, 100 more are kept, but 200 more are refused whole.
        // Returning less than count makes curl abort.
        if (self.response.body.size() + count > self.options.maxBytes)
            return 0;
        self.response.body.append(data, count);
        return count;
    }

    const Method method;
    const HttpOptions options;
    // Only a reference, so the flag must outlive the Transfer: Send's job holds the State, and
    // GetBlocking keeps a local one.
    const std::atomic<bool>& cancelled;
    const Clock::time_point start = Clock::now();
    HttpResponse response;
};

HttpRequest Send(Method method, std::string url, const HttpOptions& options)
{
    auto state = std::make_shared<HttpRequest::State>();
    Workers::RunApart([state, method, url = std::move(url), options] {
        // A request dropped before its job begins never touches the network.
        if (!state->cancelled)
            state->response = Transfer(method, options, state->cancelled).Fetch(url);
        state->done = true;
    });
    return HttpRequest(std::move(state));
}

} // namespace

HttpRequest::~HttpRequest()
{
    // Does not wait for the worker, which holds its own share of the state and notices the flag
    // while polling.
    state->cancelled = true;
}

bool HttpRequest::IsDone() const
{
    return state->done;
}

const HttpResponse& HttpRequest::Response() const
{
    if (!IsDone())
        throw std::logic_error("The request has no response yet");
    return state->response;
}

HttpRequest Http::Get(std::string url, const HttpOptions& options)
{
    return Send(Method::Get, std::move(url), options);
}

HttpRequest Http::Head(std::string url, const HttpOptions& options)
{
    return Send(Method::Head, std::move(url), options);
}

HttpResponse Http::GetBlocking(const std::string& url, const HttpOptions& options)
{
    // Nobody can raise this flag, so only the time limit or the workers' stopping cuts the
    // transfer short.
    const std::atomic<bool> cancelled = false;
    return Transfer(Method::Get, options, cancelled).Fetch(url);
}

void Http::RestrictToLoopback()
{
    // Read for every address, so redirects of a transfer already under way are held to it as well.
    loopbackOnly = true;
    OnAppEnd([] { loopbackOnly = false; });
}

} // namespace tapgrove

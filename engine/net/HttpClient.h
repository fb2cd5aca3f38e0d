#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace eng {

class MainThreadQueue;

/// The outcome of one HTTP GET.
struct HttpResult {
    bool networkError = false; ///< no response: refused, timed out, address not allowed, body too large
    bool httpError = false;    ///< a response with status 400 or above
    long status = 0;
    std::string body;
    std::string error;
};

/// HTTP GET on worker threads; each result is handed to the main loop through the main-thread queue.
///
/// Only HTTPS addresses are fetched unless plain http to 127.0.0.1 is allowed. Destroying the client
/// cancels running requests, waits for their threads and drops their callbacks.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResult&)>;
    /// Work on a fetched response done on the request's worker thread, before the result is handed over.
    using Prepare = std::function<void(HttpResult&)>;

    explicit HttpClient(MainThreadQueue& queue);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts a GET of `url`; `callback` runs on the main thread at the start of a later frame.
    void Get(const std::string& url, Callback callback);
    /// As above, with `prepare` run on the worker on the response (not on a refused address) first: reading a
    /// large body there keeps the frames going.
    void Get(const std::string& url, Callback callback, Prepare prepare);

    /// Seconds a request may take in all (10 by default).
    void SetTimeout(double seconds) { _timeout = seconds; }
    double Timeout() const { return _timeout; }
    /// Largest body accepted, in bytes (1 MiB by default); a larger one is a network error.
    void SetBodyLimit(size_t bytes) { _bodyLimit = bytes; }
    size_t BodyLimit() const { return _bodyLimit; }
    /// Allows plain http to 127.0.0.1 (local test servers); off by default.
    void SetAllowLocalHttp(bool allow) { _allowLocalHttp = allow; }
    bool AllowLocalHttp() const { return _allowLocalHttp; }

    /// Why `url` may not be fetched with the current settings; empty when it may.
    std::string RefusalReason(const std::string& url) const;
    /// Requests whose worker has not finished yet.
    size_t RunningCount() const;

private:
    struct Shared {
        std::atomic<bool> cancelled{false};
        bool alive = true; // read and written on the main thread only
    };
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void Reap();

    MainThreadQueue& _queue;
    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
    std::vector<Worker> _workers;
    double _timeout = 10.0;
    size_t _bodyLimit = 1 << 20;
    bool _allowLocalHttp = false;
};

} // namespace eng

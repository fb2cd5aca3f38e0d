/*
 * Fetches URLs with libcurl, one worker thread per accepted request, and posts results to the
 * main-thread queue. Get checks the address, copies the settings into a Request and starts a
 * thread that runs Fetch, then the optional prepare step, then the hand-over. Workers and posted
 * callbacks hold the Shared state rather than the client, so they can tell when it is gone.
 * Finished threads are joined at the next Get or in the destructor.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/CurlLibrary.h"
#include "engine/platform/MainThreadQueue.h"

#include <algorithm>
#include <cctype>
#include <mutex>

namespace eng {

namespace {

struct Request {
    std::string url;
    double timeout;
    size_t bodyLimit;
    bool allowHttp;
};

struct Sink {
    std::string body;
    size_t limit;
    bool oversized = false;
};

// Returning fewer bytes than given makes curl abort the transfer. With a limit of 10 and 8 bytes
// stored, a chunk of 3 is refused whole, and the flag lets Fetch name the reason.
size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t bytes = size * count;
    if (sink->body.size() + bytes > sink->limit) {
        sink->oversized = true;
        return 0;
    }
    sink->body.append(data, bytes);
    return bytes;
}

// A nonzero return makes curl abort, which is how cancelling reaches a running transfer.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

HttpResult Fetch(const Request& request, std::atomic<bool>& cancelled) {
    HttpResult result;
    const CurlLibrary* lib = CurlLibrary::Get(result.error);
    if (!lib) {
        result.networkError = true;
        result.error = "cannot load the web library: " + result.error;
        return result;
    }
    CURL* curl = lib->EasyInit();
    if (!curl) {
        result.networkError = true;
        result.error = "cannot start a web request";
        return result;
    }
    Sink sink{{}, request.bodyLimit};
    char errorText[CURL_ERROR_SIZE] = {};
    const long ms = long(request.timeout * 1000.0);
    lib->EasySetopt(curl, CURLOPT_URL, request.url.c_str());
    lib->EasySetopt(curl, CURLOPT_PROTOCOLS_STR, request.allowHttp ? "http,https" : "https");
    lib->EasySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib->EasySetopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Redirects must lead to https, even when the first address was local http.
    lib->EasySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // Keeps curl from using signals for timeouts, which do not suit worker threads.
    lib->EasySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    // To curl 0 does not mean an instant timeout, so 0.0004 seconds, truncated to 0 ms, is raised
    // to 1.
    lib->EasySetopt(curl, CURLOPT_TIMEOUT_MS, std::max(ms, 1L));
    lib->EasySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::max(ms, 1L));
    lib->EasySetopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    lib->EasySetopt(curl, CURLOPT_USERAGENT, "VaultRush/" VR_VERSION);
    // Stops early when the server declares a larger size; Write covers bodies whose size is not
    // known beforehand.
    lib->EasySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.bodyLimit));
    lib->EasySetopt(curl, CURLOPT_WRITEFUNCTION, Write);
    lib->EasySetopt(curl, CURLOPT_WRITEDATA, &sink);
    lib->EasySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib->EasySetopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    lib->EasySetopt(curl, CURLOPT_XFERINFODATA, &cancelled);
    lib->EasySetopt(curl, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode code = lib->EasyPerform(curl);
    lib->EasyGetinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    lib->EasyCleanup(curl);

    // Checked before the general failure, since an abort by Write would otherwise be reported as a
    // plain write error.
    if (sink.oversized || code == CURLE_FILESIZE_EXCEEDED) {
        result.networkError = true;
        result.error =
            "the response body is larger than the limit of " + std::to_string(request.bodyLimit) + " bytes";
        return result;
    }
    if (code != CURLE_OK) {
        result.networkError = true;
        result.error = errorText[0] ? errorText : lib->EasyStrerror(code);
        return result;
    }
    result.httpError = result.status >= 400;
    if (result.httpError) result.error = "HTTP status " + std::to_string(result.status);
    result.body = std::move(sink.body);
    return result;
}

} // namespace

HttpClient::HttpClient(MainThreadQueue& queue) : _queue(queue) {}

HttpClient::~HttpClient() {
    // Set before joining, so running transfers abort instead of lasting until their timeout.
    // Joining also ends the workers' use of the queue.
    _shared->cancelled = true;
    _shared->alive = false;
    for (Worker& w : _workers)
        if (w.thread.joinable()) w.thread.join();
}

std::string HttpClient::RefusalReason(const std::string& url) const {
    if (StartsWithNoCase(url, "https://")) return {};
    const std::string local = "http://127.0.0.1";
    if (StartsWithNoCase(url, local)) {
        // The host must end right after the prefix, so a longer name that merely begins with it
        // gets the general refusal below.
        const bool exactHost =
            url.size() == local.size() || url[local.size()] == ':' || url[local.size()] == '/';
        if (exactHost && _allowLocalHttp) return {};
        if (exactHost) return "plain http is not allowed (only https): " + url;
    }
    return "only https addresses may be fetched: " + url;
}

void HttpClient::Get(const std::string& url, Callback callback) {
    Get(url, std::move(callback), nullptr);
}

void HttpClient::Get(const std::string& url, Callback callback, Prepare prepare) {
    Reap();
    std::shared_ptr<Shared> shared = _shared;
    MainThreadQueue& queue = _queue;
    auto deliver = [shared, &queue, callback = std::move(callback)](HttpResult result) {
        queue.Post([shared, callback, result = std::move(result)] {
            // The client may be gone by the time this runs; shared keeps the flag readable, and a
            // false one drops the callback.
            if (shared->alive && callback) callback(result);
        });
    };
    std::string refusal = RefusalReason(url);
    if (!refusal.empty()) {
        HttpResult result;
        result.networkError = true;
        result.error = std::move(refusal);
        deliver(std::move(result));
        return;
    }
    Request request{url, _timeout, _bodyLimit, _allowLocalHttp};
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([request, shared, done, deliver = std::move(deliver), prepare = std::move(prepare)] {
        HttpResult result = Fetch(request, shared->cancelled);
        if (prepare && !shared->cancelled) prepare(result);
        if (!shared->cancelled) deliver(std::move(result));
        *done = true;
    });
    _workers.push_back({std::move(thread), std::move(done)});
}

size_t HttpClient::RunningCount() const {
    return size_t(std::count_if(_workers.begin(), _workers.end(), [](const Worker& w) { return !*w.done; }));
}

void HttpClient::Reap() {
    // Setting done is the worker's last step, so join hardly waits.
    std::erase_if(_workers, [](Worker& w) {
        if (!*w.done) return false;
        w.thread.join();
        return true;
    });
}

} // namespace eng

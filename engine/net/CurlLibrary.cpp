/*
 * Loads libcurl at run time and binds its functions once for the whole process, sharing the
 * outcome with every caller.
 */
#include "engine/net/CurlLibrary.h"

#include "engine/platform/SharedLibrary.h"

#include <mutex>

namespace eng {

const CurlLibrary* CurlLibrary::Get(std::string& error) {
    static std::once_flag once;
    static CurlLibrary functions;
    static std::string failure;
    static bool bound = false;
    // Concurrent first callers wait here for the one attempt. A failure is kept too: later calls
    // return null with the same message and do not retry.
    std::call_once(once, [] {
        // Static, so the library object outlives this lambda along with the pointers bound from
        // it.
        static SharedLibrary library;
        CurlLibrary& f = functions;
        std::string& e = failure;
        decltype(&::curl_global_init) globalInit = nullptr;
        bound = library.Open({"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"}, e) &&
                library.Bind(globalInit, "curl_global_init", e) &&
                library.Bind(f.EasyInit, "curl_easy_init", e) &&
                library.Bind(f.EasySetopt, "curl_easy_setopt", e) &&
                library.Bind(f.EasyPerform, "curl_easy_perform", e) &&
                library.Bind(f.EasyGetinfo, "curl_easy_getinfo", e) &&
                library.Bind(f.EasyCleanup, "curl_easy_cleanup", e) &&
                library.Bind(f.EasyStrerror, "curl_easy_strerror", e);
        if (bound && globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            e = "the web library would not start";
            bound = false;
        }
    });
    if (!bound) error = failure;
    return bound ? &functions : nullptr;
}

} // namespace eng

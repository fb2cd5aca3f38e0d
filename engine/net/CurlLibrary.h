#pragma once
#include <curl/curl.h>
#include <string>

namespace eng {

/// The libcurl functions web requests call, bound at the first request (most runs never make one, and the
/// library brings some thirty more with it), with the library's one-time set-up done.
struct CurlLibrary {
    decltype(&::curl_easy_init) EasyInit;
    decltype(&::curl_easy_setopt) EasySetopt;
    decltype(&::curl_easy_perform) EasyPerform;
    decltype(&::curl_easy_getinfo) EasyGetinfo;
    decltype(&::curl_easy_cleanup) EasyCleanup;
    decltype(&::curl_easy_strerror) EasyStrerror;

    /// The bound functions, loading the library on the first call (from any thread); null with `error` set
    /// when it cannot be loaded.
    static const CurlLibrary* Get(std::string& error);
};

} // namespace eng

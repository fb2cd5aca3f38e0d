// Searches the bytes as the privacy policy page for its date, and reads the date found.
#include "game/services/PrivacySync.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string page(reinterpret_cast<const char*>(data), size);
    std::optional<std::string> text = vr::PrivacySync::FindVersion(page);
    if (!text) return 0;
    // The date found lies inside the page, and a date read from it writes back as the same text.
    if (text->empty() || page.find(*text) == std::string::npos) std::abort();
    if (auto date = vr::PrivacySync::StringToDate(*text))
        if (vr::PrivacySync::DateToString(*date) != *text) std::abort();
    return 0;
}

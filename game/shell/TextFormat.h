#pragma once
#include <initializer_list>
#include <string>

namespace vr {

/// Puts the arguments into a translated format text: "{0}" is the first, "{1}" the second, and so on.
/// Placeholders without an argument stay as they are.
inline std::string FormatText(const std::string& text, std::initializer_list<std::string> args) {
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            size_t close = text.find('}', i + 1);
            if (close != std::string::npos && close > i + 1 && close - i <= 3) {
                bool digits = true;
                for (size_t k = i + 1; k < close; ++k)
                    digits = digits && text[k] >= '0' && text[k] <= '9';
                if (digits) {
                    size_t n = std::stoul(text.substr(i + 1, close - i - 1));
                    if (n < args.size()) {
                        out += *(args.begin() + n);
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace vr

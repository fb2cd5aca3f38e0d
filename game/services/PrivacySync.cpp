#include "game/services/PrivacySync.h"

#include "engine/app/Engine.h"
#include "engine/coro/Routine.h"
#include "engine/coro/Waits.h"
#include "engine/data/Registry.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Store.h"
#include "game/services/ServicesSettings.h"

#include <cctype>
#include <fmt/format.h>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace vr {

void PrivacySync::Register(eng::Registry& r) {
    r.Add<PrivacySync>("PrivacySync").Field("URL", &PrivacySync::URL).Method("Check", &PrivacySync::Check);
}

void PrivacySync::Awake() {
    if (URL.empty()) URL = ServicesSettings::Load().privacyPolicyUrl;
}

void PrivacySync::OnResponse(Handler handler) {
    if (!handler) throw std::invalid_argument("Handler can't be null.");
    _onResponseHandler.push_back(std::move(handler));
}

void PrivacySync::Check() {
    UpdateDefaults();
    StartRoutine(LoadContent());
}

void PrivacySync::UpdateDefaults() {
    eng::Store& store = eng::Engine::Get().GetStore();
    // A stored text that is not a date counts as never having seen a policy, so it is repaired here.
    Date local = StringToDate(store.GetString(PREFERENCES_KEY, DEFAULT_LOCAL_DATE))
                     .value_or(*StringToDate(DEFAULT_LOCAL_DATE));
    if (local < INTEGRATED_PRIVACY_DATE) {
        store.SetString(PREFERENCES_KEY, DateToString(INTEGRATED_PRIVACY_DATE));
        store.Save();
    }
}

eng::Routine PrivacySync::LoadContent() {
    auto result = std::make_shared<std::optional<eng::HttpResult>>();
    // The page (up to the client's body limit) is searched on the request's worker, not in a frame.
    auto found = std::make_shared<std::optional<std::string>>();
    eng::Engine::Get().Http().Get(
        URL, [result](const eng::HttpResult& r) { *result = r; },
        [found](eng::HttpResult& r) {
            if (!r.networkError && !r.httpError && r.status == 200) *found = FindVersion(r.body);
        });
    eng::WaitAwaiter answered = eng::WaitFor([result] { return result->has_value(); });
    co_await answered;

    const eng::HttpResult& http = **result;
    ResponseCode code = ResponseCode::NetworkError;
    if (!http.networkError && !http.httpError && http.status == 200) {
        code = ResponseCode::VersionNotFound;
        // A page date that is not "dd.MM.yyyy" is no date in the expected form either.
        const std::optional<std::string>& text = *found;
        std::optional<Date> page = text ? StringToDate(*text) : std::nullopt;
        if (page) {
            eng::Store& store = eng::Engine::Get().GetStore();
            Date local = StringToDate(store.GetString(PREFERENCES_KEY, DEFAULT_LOCAL_DATE))
                             .value_or(*StringToDate(DEFAULT_LOCAL_DATE));
            code = ResponseCode::PrivacyNotChanged;
            if (local < *page) {
                store.SetString(PREFERENCES_KEY, *text);
                store.Save();
                code = ResponseCode::PrivacyUpdated;
            }
        }
    }
    Respond(code);
}

void PrivacySync::Respond(ResponseCode code) {
    std::vector<Handler> handlers = _onResponseHandler;
    for (const Handler& h : handlers)
        h(code);
}

std::string PrivacySync::DateToString(Date date) {
    return fmt::format("{:02}.{:02}.{:04}", unsigned(date.day()), unsigned(date.month()), int(date.year()));
}

std::optional<PrivacySync::Date> PrivacySync::StringToDate(const std::string& text) {
    if (text.size() != 10 || text[2] != '.' || text[5] != '.') return std::nullopt;
    for (size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    auto number = [&](size_t at, size_t count) { return std::stoi(text.substr(at, count)); };
    Date date{std::chrono::year(number(6, 4)), std::chrono::month(unsigned(number(3, 2))),
              std::chrono::day(unsigned(number(0, 2)))};
    if (!date.ok()) return std::nullopt;
    return date;
}

std::optional<std::string> PrivacySync::FindVersion(const std::string& body) {
    // Searched by hand: a pattern engine that backtracks recursively can run out of stack on a page that
    // is one long line.
    static const std::string open = "<p>Last updated: ";
    static const std::string close = "</p>";
    // One pass: each line's end and its last closing tag are found once, however many openings the line has
    // (the first opening of a line starts the longest group, so when it has no closing tag after it no later
    // opening of that line has one either).
    for (size_t at = body.find(open); at != std::string::npos;) {
        const size_t start = at + open.size();
        size_t lineEnd = body.find_first_of("\r\n", start);
        if (lineEnd == std::string::npos) lineEnd = body.size();
        // The closing tag is looked for within the line only: a search back over the whole page from every
        // line would read the page once a line.
        const size_t last = std::string_view(body).substr(start, lineEnd - start).rfind(close);
        if (last != std::string_view::npos && last >= 1) return body.substr(start, last);
        at = body.find(open, lineEnd);
    }
    return std::nullopt;
}

} // namespace vr

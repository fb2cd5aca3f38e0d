#pragma once
#include "engine/core/Component.h"
#include "engine/coro/RoutineScheduler.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Registry;
class Routine;
} // namespace eng

namespace vr {

/// Compares the date of the published privacy policy with the date the game last knew and reports
/// whether the policy has changed; a later date becomes the known one.
class PrivacySync : public eng::Component, public eng::RoutineUser {
public:
    enum class ResponseCode {
        NetworkError = 0,
        VersionNotFound = 1,
        PrivacyUpdated = 2,
        PrivacyNotChanged = 3
    };
    using Date = std::chrono::year_month_day;
    using Handler = std::function<void(ResponseCode)>;

    static constexpr const char* PREFERENCES_KEY = "PrivacyPolicy.LocalVersionDate";
    static constexpr const char* DEFAULT_LOCAL_DATE = "01.01.2000";
    /// The date of the policy text that ships with the game.
    static constexpr Date INTEGRATED_PRIVACY_DATE{std::chrono::year(2018), std::chrono::month(5),
                                                  std::chrono::day(25)};
    static constexpr const char* VERSION_PATTERN = "<p>Last updated: (.+)</p>";

    static void Register(eng::Registry& r);

    void Awake() override;

    /// Adds a handler for the results of every later check; an empty one is an error.
    void OnResponse(Handler handler);
    /// Raises the known date to the built-in one, then fetches the page over the next frames; returns at
    /// once.
    void Check();
    /// Stores the built-in date when the known one is earlier (a fresh installation).
    void UpdateDefaults();

    /// "dd.MM.yyyy".
    static std::string DateToString(Date date);
    /// Parses exactly "dd.MM.yyyy" (a real calendar date); nullopt for anything else.
    static std::optional<Date> StringToDate(const std::string& text);
    /// The first capture of VERSION_PATTERN in `body`: on one line, the group running to the last "</p>"
    /// of that line; nullopt without a match.
    static std::optional<std::string> FindVersion(const std::string& body);

    /// The policy page's address (from the settings unless set in data).
    std::string URL;

private:
    eng::Routine LoadContent();
    void Respond(ResponseCode code);

    std::vector<Handler> _onResponseHandler{[](ResponseCode) {}};
};

} // namespace vr

/*
 * Loads translation tables on demand and answers text lookups from them. Language codes pass
 * through Normalize before they reach TableFor, which reads a language's files on first use, then
 * keeps the table and the problems found for later calls. Lookups are const, so both caches are
 * mutable. SetLanguage switches the current code, loads its table and only then tells the
 * listeners, so they can fetch new texts at once.
 */
#include "engine/i18n/Localization.h"

#include "engine/data/JsonData.h"
#include "engine/data/Resources.h"
#include "engine/platform/AssetFiles.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

namespace eng {

namespace {

// Cuts at the first "-" or "_" and lowers the rest, so "RU_ru" gives "ru"; a code without a
// separator is kept whole. The cast matters because tolower is undefined for negative char values.
std::string LanguagePart(const std::string& code) {
    std::string part = code.substr(0, code.find_first_of("-_"));
    for (char& c : part)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return part;
}

} // namespace

Localization::Localization(const Resources& resources)
    : _resources(resources), _current(Languages().front()) {}

const std::vector<std::string>& Localization::Languages() {
    static const std::vector<std::string> languages{"en-US", "ru"};
    return languages;
}

// An exact match wins; otherwise the language parts are compared in list order. "en-GB" becomes
// "en", matches "en-US" and returns that, while "de" matches nothing and gets the first language.
std::string Localization::Normalize(const std::string& code) {
    const auto& known = Languages();
    if (std::find(known.begin(), known.end(), code) != known.end()) return code;
    std::string part = LanguagePart(code);
    for (const std::string& lang : known)
        if (!part.empty() && LanguagePart(lang) == part) return lang;
    return known.front();
}

std::string Localization::SystemLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // SDL returns null on failure and ends the list with an entry whose language is null, so both
    // checks are needed before reading the first locale.
    std::string language = locales && locales[0].language ? LanguagePart(locales[0].language) : "";
    SDL_free(locales);
    return language;
}

std::string Localization::SystemLanguage() {
    return SystemLocale() == "ru" ? "ru" : Languages().front();
}

void Localization::SetLanguage(const std::string& code) {
    _current = Normalize(code);
    TableFor(_current);
    // Listeners may add or remove others while being called, which can move the vector's elements.
    // Walking a snapshot of tokens and finding each one again stays valid; a removed listener is
    // skipped, and one added meanwhile waits for the next change.
    std::vector<int> tokens;
    tokens.reserve(_listeners.size());
    for (auto& [token, listener] : _listeners)
        tokens.push_back(token);
    for (int token : tokens) {
        auto it =
            std::find_if(_listeners.begin(), _listeners.end(), [&](auto& l) { return l.first == token; });
        if (it == _listeners.end()) continue;
        Listener call = it->second; // the listener may remove itself while it runs
        call(*this);
    }
}

std::string Localization::Get(const std::string& key, const std::string& lang) const {
    const Table& table = TableFor(Normalize(lang));
    if (auto it = table.find(key); it != table.end()) return it->second;
    // A text a translation lacks shows in English (the linter reports the gap) rather than as its key.
    const Table& fallback = TableFor(Languages().front());
    auto it = fallback.find(key);
    return it == fallback.end() ? key : it->second;
}

std::vector<std::string> Localization::Problems(const std::string& lang) const {
    // Loading the table is what fills the problem list, so it has to happen before the search.
    TableFor(Normalize(lang));
    auto it = _problems.find(Normalize(lang));
    return it == _problems.end() ? std::vector<std::string>{} : it->second;
}

// Unlike Get, this does not fall back to English: a key present only there counts as absent for
// "ru".
bool Localization::Has(const std::string& key, const std::string& lang) const {
    return TableFor(Normalize(lang.empty() ? _current : lang)).count(key) != 0;
}

int Localization::AddListener(Listener listener) {
    // An empty listener still uses up a token but is not stored, so removing that token later does
    // nothing.
    int token = _nextToken++;
    if (listener) _listeners.emplace_back(token, std::move(listener));
    return token;
}

void Localization::RemoveListener(int token) {
    std::erase_if(_listeners, [&](auto& l) { return l.first == token; });
}

const Localization::Table& Localization::TableFor(const std::string& lang) const {
    auto found = _tables.find(lang);
    if (found != _tables.end()) return found->second;
    // The entry is created before any file is read, so a language without files is cached as empty
    // and not searched for again. Map references survive later insertions, which lets Get hold one
    // table while it loads the fallback.
    Table& table = _tables[lang];
    // A language's texts: "i18n/<lang>.json" plus every file in "i18n/<lang>/", so each part of the game
    // keeps its own table.
    std::vector<std::pair<std::string, std::string>> files; // asset path, file
    const std::string main = "i18n/" + lang + ".json";
    if (std::string f = _resources.Resolve(main); !f.empty()) files.emplace_back(main, f);
    for (const std::string& p : _resources.Files().List("i18n/" + lang))
        if (p.ends_with(".json")) files.emplace_back(p, _resources.Resolve(p));
    std::vector<std::string>& problems = _problems[lang];
    // Each problem is printed once per run, however many engines start.
    auto report = [&problems](std::string message) {
        static std::set<std::string> reported;
        if (reported.insert(message).second) std::fprintf(stderr, "localization: %s\n", message.c_str());
        problems.push_back(std::move(message));
    };
    if (files.empty()) {
        report("missing translation table '" + main + "'");
        return table;
    }
    // A file that cannot be used is reported and skipped, and the others still load. The main file
    // comes first and emplace never overwrites, so when two files define a key the earlier one
    // keeps its text.
    for (auto& [asset, file] : files) {
        std::string text, error;
        if (file.empty() || !AssetFiles::ReadTextFile(file, text, &error)) {
            report(asset + ": " + (file.empty() ? "listed among the assets but missing" : error));
            continue;
        }
        nlohmann::json data;
        if (!ParseJsonData(text, data, error)) {
            report(asset + ": " + error);
            continue;
        }
        if (!data.is_object()) {
            report(asset + ": expected a JSON object of texts");
            continue;
        }
        for (auto& [key, value] : data.items()) {
            if (!value.is_string())
                report(asset + ": the value of '" + key + "' is not a text");
            else if (!table.emplace(key, value.get<std::string>()).second)
                report(asset + ": '" + key + "' is already defined");
        }
    }
    return table;
}

std::vector<std::string> Localization::Keys(const std::string& lang) const {
    std::vector<std::string> keys;
    for (auto& [k, v] : TableFor(Normalize(lang)))
        keys.push_back(k);
    // The table is unordered, so sorting gives callers a stable order.
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace eng

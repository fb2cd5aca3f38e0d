#pragma once
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Resources;

/// Translated texts by key, one table per language read from "i18n/<code>.json" (a flat object key → text).
class Localization {
public:
    using Listener = std::function<void(Localization&)>;

    explicit Localization(const Resources& resources);

    /// The languages the game ships, the first being the fallback.
    static const std::vector<std::string>& Languages();
    /// The shipped language for `code` ("ru-RU" gives "ru"); "en-US" for anything unknown.
    static std::string Normalize(const std::string& code);
    /// The device's language as a shipped one: "ru" for any Russian locale, else "en-US".
    static std::string SystemLanguage();
    /// The language part of the device's first preferred locale ("uk", "ru"), lower case; empty if unknown.
    static std::string SystemLocale();

    const std::string& CurrentLanguage() const { return _current; }
    /// Switches to `code` (normalised), loading its table, then notifies every listener.
    void SetLanguage(const std::string& code);
    /// The text for `key` in the current language; the English text when that table lacks it, the key itself
    /// when every table does.
    std::string Get(const std::string& key) const { return Get(key, _current); }
    /// The text for `key` in language `lang`, falling back to English and then to the key itself.
    std::string Get(const std::string& key, const std::string& lang) const;
    /// Whether language `lang` (default: the current one) has a text for `key`.
    bool Has(const std::string& key, const std::string& lang = "") const;
    /// Every key a language's tables define, sorted.
    std::vector<std::string> Keys(const std::string& lang) const;
    /// What is wrong with a language's translation files (one message a problem, naming the file): a file
    /// that is not a JSON object of texts, a value that is not a text, a key defined twice, no table at all.
    std::vector<std::string> Problems(const std::string& lang) const;

    /// Adds a language-change listener; returns its token.
    int AddListener(Listener listener);
    /// Removes a listener by token; one removed during a notification is not called afterwards in it.
    void RemoveListener(int token);

private:
    using Table = std::unordered_map<std::string, std::string>;
    const Table& TableFor(const std::string& lang) const;

    const Resources& _resources;
    std::string _current;
    mutable std::map<std::string, Table> _tables;
    mutable std::map<std::string, std::vector<std::string>> _problems;
    std::vector<std::pair<int, Listener>> _listeners;
    int _nextToken = 1;
};

} // namespace eng

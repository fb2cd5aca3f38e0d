/*
 * Turns script text into numbered lists of words: Load reads the file, Parse walks its lines and
 * Tokenize splits each one. Errors gain context on the way out, first the line number, then the
 * path.
 */
#include "app/Script.h"

#include <fstream>
#include <sstream>

namespace vr {

bool Script::Tokenize(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    size_t i = 0, n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        // A '#' opens a comment only where a word would begin: 'tap a#b' keeps 'a#b' whole, while
        // 'tap a #b' drops '#b'.
        if (i >= n || line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                char c = line[i++];
                // A backslash takes the next character literally, so a quote or a backslash can
                // stand inside quoted text.
                if (c == '\\' && i < n)
                    word += line[i++];
                else if (c == '"') {
                    closed = true;
                    break;
                } else
                    word += c;
            }
            if (!closed) {
                error = "unterminated quoted text";
                return false;
            }
        } else {
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}

bool Script::Parse(const std::string& text, std::vector<ScriptLine>& lines, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        ScriptLine sl;
        sl.number = number;
        sl.text = line;
        std::string e;
        if (!Tokenize(line, sl.words, e)) {
            error = "line " + std::to_string(number) + ": " + e;
            return false;
        }
        // Blank lines are dropped after being counted, so numbers still match the file. Lines are
        // appended: what the caller's vector held stays.
        if (!sl.words.empty()) lines.push_back(std::move(sl));
    }
    return true;
}

bool Script::Load(const std::string& path, std::vector<ScriptLine>& lines, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the script '" + path + "'";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    if (!Parse(ss.str(), lines, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

} // namespace vr

#include "app/Linter.h"

#include "engine/app/Engine.h"

#include <algorithm>
#include <filesystem>

namespace vr {

std::vector<std::string> Linter::Templates() const {
    namespace fs = std::filesystem;
    std::vector<std::string> found;
    for (const std::string& root : _engine.GetResources().Roots()) {
        for (const char* folder : {"scenes", "rooms"}) {
            std::error_code ec;
            fs::path dir = fs::path(root) / folder;
            if (!fs::is_directory(dir, ec)) continue;
            for (auto it = fs::recursive_directory_iterator(dir, ec);
                 it != fs::recursive_directory_iterator(); it.increment(ec)) {
                if (ec) break;
                if (it->is_regular_file() && it->path().extension() == ".json")
                    found.push_back(fs::relative(it->path(), root, ec).generic_string());
            }
        }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::vector<std::string> Linter::Run() {
    std::vector<std::string> problems;
    for (const std::string& path : Templates()) {
        eng::LoadErrors errors = _engine.Templates().Validate(path);
        problems.insert(problems.end(), errors.messages.begin(), errors.messages.end());
    }
    return problems;
}

} // namespace vr

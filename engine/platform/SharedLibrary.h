#pragma once
#include <initializer_list>
#include <string>

namespace eng {

/// A shared library opened at run time rather than at start-up, so that a library the first frame does not
/// need costs the start nothing. It stays loaded for the rest of the process.
class SharedLibrary {
public:
    /// Opens the first of `names` that loads; false with `error` naming what failed.
    bool Open(std::initializer_list<const char*> names, std::string& error);
    bool IsOpen() const { return _handle != nullptr; }
    /// Binds `fn` to the library's function `name`; false (and `error` set) when it has none.
    template <class Fn> bool Bind(Fn& fn, const char* name, std::string& error) {
        fn = reinterpret_cast<Fn>(Find(name, error));
        return fn != nullptr;
    }

private:
    void* Find(const char* name, std::string& error);
    void* _handle = nullptr;
    std::string _name;
};

} // namespace eng

#pragma once
// An environment variable put back as it was when the test ends, so the games other tests
// start do not inherit what this one set (SDL's drivers, say).
#include <cstdlib>
#include <string>

class SavedEnvironment {
public:
    explicit SavedEnvironment(const char* name) : name(name) {
        if (const char* value = std::getenv(name)) saved = value;
        had = std::getenv(name) != nullptr;
    }
    ~SavedEnvironment() { had ? setenv(name, saved.c_str(), 1) : unsetenv(name); }
    SavedEnvironment(const SavedEnvironment&) = delete;
    SavedEnvironment& operator=(const SavedEnvironment&) = delete;

private:
    const char* name;
    std::string saved;
    bool had = false;
};

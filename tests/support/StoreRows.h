#pragma once
// Every row of a preference store file, read behind the game's back: key -> "type:value".
#include <sqlite3.h>

#include <map>
#include <string>

inline std::map<std::string, std::string> ReadStoreRows(const std::string& storePath) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    sqlite3_open(storePath.c_str(), &db);
    sqlite3_exec(
        db, "SELECT key, type || ':' || quote(value) FROM prefs",
        [](void* out, int, char** values, char**) {
            (*static_cast<std::map<std::string, std::string>*>(out))[values[0]] = values[1];
            return 0;
        },
        &rows, nullptr);
    sqlite3_close(db);
    return rows;
}

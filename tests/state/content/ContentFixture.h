#pragma once
// A throwaway assets folder: write content files and placeholder pictures, then load it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TempDir.h"

class ContentFolder {
public:
    ContentFolder() {
        // The currencies every game needs; most fixtures add one fault on top of them.
        Write("content/items/00_currencies.json",
              R"([{"name": "Coins", "kind": "resource"},
                  {"name": "Dollars", "kind": "resource", "storageType": "bank"}])");
        Touch("sprites/items/wood.png");
        Touch("sounds/saw.ogg");
    }

    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative, std::ios::binary) << text;
    }
    void Touch(const std::string& relative) const { Write(relative, "placeholder"); }

private:
    TempDir folder;

public:
    const std::filesystem::path root{folder.path};
};

#pragma once

#include <string>

// The texts of the window that go into the files, read when a run starts.
struct MapTexts {
    std::string MapFolder;   // where the tree goes; relative paths start at the current folder
    std::string Description; // lines joined by CR LF
    std::string DisplayName;
    std::string Author;
};

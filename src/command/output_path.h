#pragma once

#include <string>

// The map folder both front ends propose: the documents folder, then
// "Dungeon Siege/Bits/world/maps", then the map name unchanged, joined with
// the system's separator. An empty documents folder gives a path that starts
// with the separator; an empty name one that ends with it.
std::string DefaultMapFolder(const std::string& documentsFolder, const std::string& mapName);

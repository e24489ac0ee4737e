#pragma once

#include <string>

// The map folder both front ends propose: the documents folder, then
// "Dungeon Siege/Bits/world/maps", then the map name unchanged, joined with
// the system's separator. An empty documents folder gives a path that starts
// with the separator; an empty name one that ends with it.
std::string DefaultMapFolder(const std::string& documentsFolder, const std::string& mapName);

// Refuses a map name that would not make one folder of its own inside the
// maps folder, where it names the map folder: empty, "." or "..", or holding
// "/" or "\". Fails with std::invalid_argument naming the field and the
// reason.
void CheckMapFolderName(const std::string& mapName);

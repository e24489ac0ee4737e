/*
 * Builds the map folder path both front ends offer, and turns the fault FolderNameFaultOf finds in
 * a map name into an std::invalid_argument whose message names the map name and why it cannot name
 * a folder.
 */
#include "command/output_path.h"

#include "platform/file_system.h"
#include "writer/map_tree.h"

#include <stdexcept>

std::string DefaultMapFolder(const std::string& documentsFolder, const std::string& mapName) {
    // The map name is appended after JoinPath's result rather than passed to it, so it goes into
    // the path exactly as given.
    return JoinPath(documentsFolder, "Dungeon Siege/Bits/world/maps/") + mapName;
}

void CheckMapFolderName(const std::string& mapName) {
    const FolderNameFault fault = FolderNameFaultOf(mapName);
    // Every fault kind but None throws, so a name that returns normally names one folder of its
    // own; the Separator message puts the offending character itself in the text.
    switch (fault.What) {
    case FolderNameFault::Empty:
        throw std::invalid_argument(
            "The map name cannot be empty: it names the map's folder inside the maps folder.");
    case FolderNameFault::Dots:
        throw std::invalid_argument("The map name cannot be '" + mapName +
                                    "': it must name a folder of its own inside the maps folder.");
    case FolderNameFault::Separator:
        throw std::invalid_argument(std::string("The map name cannot contain the character ") +
                                    fault.Character +
                                    ": it must name one folder inside the maps folder.");
    case FolderNameFault::None:
        break;
    }
}

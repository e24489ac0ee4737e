#include "command/output_path.h"

#include "platform/file_system.h"

std::string DefaultMapFolder(const std::string& documentsFolder, const std::string& mapName) {
    return JoinPath(documentsFolder, "Dungeon Siege/Bits/world/maps/") + mapName;
}

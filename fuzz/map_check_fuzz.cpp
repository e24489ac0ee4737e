#include "check/map_check.h"
#include "map_archive.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Checks a map folder held in memory, unpacked from the input (see
// map_archive.h), as terrasow-cli check would check it on disk.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryFileSystem files;
    UnpackMap(std::string_view(reinterpret_cast<const char*>(data), size), "map", files);
    const MapCheck check = CheckMap("map", files);
    (void)check;
    return 0;
}

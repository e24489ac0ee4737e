#include "writer/object_files.h"

#include "map/turn.h"
#include "platform/file_system.h"
#include "writer/gas_file.h"
#include "writer/map_tree.h"
#include "writer/value_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Orientation is a multiple of 2^-32 below one, so scaling it is exact.
std::uint32_t OrientationNumerator(const TNodeObject& object) {
    return static_cast<std::uint32_t>(object.Orientation * 4294967296.0);
}

// Which kinds' objects go to the file.
using KindsInFile = std::array<bool, ObjectKindCount>;

KindsInFile KindsIn(std::string_view name) {
    KindsInFile kinds{};
    for (const ObjectKindRow& row : ObjectKinds())
        kinds[static_cast<std::size_t>(row.Kind)] = row.ObjectsFile == name;
    return kinds;
}

// An object's identifier counts every object of the region, whichever file
// holds it, as the region's content index does.
void WriteObjects(const TRegion& region, int number, const KindsInFile& kinds,
                  const std::string& path, WriteQueue& out) {
    GasFile f(path, out);
    for (std::uint32_t index = 0; index < region.Objects.size(); ++index) {
        const TNodeObject& object = region.Objects[index];
        if (!kinds[static_cast<std::size_t>(object.Kind)])
            continue;
        char* p = f.Room(320 + object.TemplateName.size() + object.NodeGuidText.size());
        p = Put(Put(p, "[t:"), object.TemplateName);
        p = PutObjectScid(Put(p, ",n:"), number, index);
        p = Put(p, "]\r\n{\r\n");
        // The world editor writes a size only for an object it has resized.
        if (object.Scale != 1) {
            p = PutFloatText(Put(p, "\t[aspect]\r\n\t{\r\n\t\tf scale_multiplier = "),
                             object.Scale);
            p = Put(p, ";\r\n\t}\r\n");
        }
        p = Put(p, "\t[placement]\r\n\t{\r\n");
        // A unit quaternion (x, y, z, w) turning the object by 2π·v about the
        // vertical axis (y): 0, sin(π·v), 0, cos(π·v).
        const SinCos turn = HalfTurnSinCos(OrientationNumerator(object));
        p = PutFloatText(Put(p, "\t\tq orientation = 0,"), turn.Sin);
        p = PutFloatText(Put(p, ",0,"), turn.Cos);
        p = PutFloatText(Put(p, ";\r\n\t\tp position = "), object.X);
        p = PutFloatText(Put(p, ",0,"), object.Z);
        p = Put(Put(p, ","), object.NodeGuidText);
        f.Advance(Put(p, ";\r\n\t}\r\n}\r\n"));
    }
}

} // namespace

void WriteObjectFiles(const TRegion& region, int number, const std::string& regionFolder,
                      WriteQueue& out) {
    const std::string folder = JoinPath(regionFolder, "objects");
    for (const std::string_view name : ObjectFileNames) {
        const std::string path = JoinPath(folder, name);
        const KindsInFile kinds = KindsIn(name);
        if (std::ranges::find(kinds, true) != kinds.end())
            WriteObjects(region, number, kinds, path, out);
        else
            GasFile(path, out).Close(); // the editor expects every file, even empty
    }
}

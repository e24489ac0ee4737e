#include "writer/object_files.h"

#include "platform/file_system.h"
#include "writer/gas_file.h"
#include "writer/value_text.h"

namespace {

void WriteObjects(const TRegion& region, const std::string& path, FileSystem& files,
                  WriteLog& log) {
    GasFile f(path, files, log);
    std::uint32_t index = 0;
    for (const TNodeObject& object : region.Objects) {
        char* p = f.Room(256 + object.TemplateName.size() + object.NodeGuidText.size());
        p = Put(Put(p, "[t:"), object.TemplateName);
        p = PutObjectScid(Put(p, ",n:"), index++);
        p = Put(p, "]\r\n{\r\n\t[placement]\r\n\t{\r\n");
        // The rotation is about the vertical axis: 0, v, 0, v.
        char* orientation = Put(p, "\t\tq orientation = 0,");
        p = PutFloatText(orientation, object.Orientation);
        const auto length = static_cast<std::size_t>(p - orientation);
        p = Put(p, ",0,");
        p = Put(p, std::string_view(orientation, length)); // the same value twice
        p = PutFloatText(Put(p, ";\r\n\t\tp position = "), object.X);
        p = PutFloatText(Put(p, ",0,"), object.Z);
        p = Put(Put(p, ","), object.NodeGuidText);
        f.Advance(Put(p, ";\r\n\t}\r\n}\r\n"));
    }
}

} // namespace

void WriteObjectFiles(const TRegion& region, const std::string& regionFolder, FileSystem& files,
                      WriteLog& log) {
    static const char* const names[] = {
        "actor.gas",     "command.gas",     "container.gas", "elevator.gas",        "emitter.gas",
        "generator.gas", "interactive.gas", "inventory.gas", "non_interactive.gas", "special.gas",
        "test.gas",      "trap.gas",        "ui.gas",
    };
    const std::string folder = JoinPath(regionFolder, "objects");
    for (const char* name : names) {
        const std::string path = JoinPath(folder, name);
        if (std::string_view(name) == "non_interactive.gas")
            WriteObjects(region, path, files, log);
        else
            GasFile(path, files, log).Close(); // the editor expects every file, even empty
    }
}

#include "object_files.h"

#include "file_system.h"
#include "gas_file.h"
#include "value_text.h"

namespace {

void WriteObjects(const TRegion& region, const std::string& path, WriteLog& log) {
    GasFile f(path, log);
    std::uint32_t index = 0;
    for (const TNodeObject& object : region.Objects) {
        std::string& header = f.Begin(0);
        header.append("[t:").append(object.TemplateName).append(",n:");
        AppendObjectScid(header, index++);
        header += ']';
        f.End();
        f.Line(0, "{");
        f.Line(1, "[placement]");
        f.Line(1, "{");
        // The rotation is about the vertical axis: 0, v, 0, v.
        std::string& orientation = f.Begin(2);
        orientation += "q orientation = 0,";
        AppendFloatText(orientation, object.Orientation);
        orientation += ",0,";
        AppendFloatText(orientation, object.Orientation);
        orientation += ';';
        f.End();
        std::string& position = f.Begin(2);
        position += "p position = ";
        AppendFloatText(position, object.X);
        position += ",0,";
        AppendFloatText(position, object.Z);
        position.append(",").append(object.NodeGuidText).append(";");
        f.End();
        f.Line(1, "}");
        f.Line(0, "}");
    }
}

} // namespace

void WriteObjectFiles(const TRegion& region, const std::string& regionFolder, WriteLog& log) {
    static const char* const files[] = {
        "actor.gas",     "command.gas",     "container.gas", "elevator.gas",        "emitter.gas",
        "generator.gas", "interactive.gas", "inventory.gas", "non_interactive.gas", "special.gas",
        "test.gas",      "trap.gas",        "ui.gas",
    };
    const std::string folder = JoinPath(regionFolder, "objects");
    for (const char* name : files) {
        const std::string path = JoinPath(folder, name);
        if (std::string_view(name) == "non_interactive.gas")
            WriteObjects(region, path, log);
        else
            GasFile(path, log).Close(); // the editor expects every file, even empty
    }
}

#include "check/map_folder.h"

#include "check/read_map_files.h"
#include "check/read_region_files.h"
#include "gas/gas_reader.h"
#include "platform/file_system.h"
#include "text/ascii.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

bool IsGasFile(std::string_view name) {
    return name.size() > 4 && SameTextIgnoringCase(name.substr(name.size() - 4), ".gas");
}

// Reads the map's files one after another, each read through once, from
// start to end, and dropped once its facts are taken: a large map costs the
// memory of its facts, whatever the size of its files, whose pages are the
// system's to take back as the reading leaves them behind.
class FolderReader {
public:
    FolderReader(const std::string& folder, FileSystem& files, ProblemList& problems,
                 MapFacts& facts, const StopTest& stop)
        : Folder(folder), Files(files), Problems(problems), Facts(facts), Stop(stop) {}

    // Hands the reading of the file at the relative path to use, its faults
    // reported as they are met and the rest of the file read after use for
    // theirs; reports a file that cannot be read instead, and says whether it
    // could. Once the check is stopped, reads nothing.
    template <class Use> bool Read(const std::string& relative, Use&& use) {
        if (Stop())
            return false;
        std::string reason;
        const std::unique_ptr<InputFile> input =
            Files.Read(JoinPath(Folder, relative), reason, LargestMapFile);
        const FactFile file = Register(relative);
        if (!input) {
            Problems.Add(relative, 0, "files that cannot be read", {"cannot be read: ", reason});
            return false;
        }
        GasReader gas(input->Bytes(), Faults(file), Stop.Function());
        use(gas, file);
        gas.ReadToEnd();
        return true;
    }

    // The same for a file that need not be there: one that is missing is
    // neither read nor reported, and false.
    template <class Use> bool ReadIfPresent(const std::string& relative, Use&& use) {
        std::string reason;
        if (Files.KindOf(JoinPath(Folder, relative), reason) == PathKind::Missing && reason.empty())
            return false;
        return Read(relative, use);
    }

    // Numbers the file; what is handed back names it by `relative`, which
    // must outlive it.
    FactFile Register(std::string_view relative) {
        const int index = static_cast<int>(Facts.Files.size());
        Facts.Files.emplace_back(relative);
        return {relative, index, Problems};
    }

    // What the gas reader cannot read in the file, reported as its problems.
    static GasFaults Faults(const FactFile& file) {
        return [&file](int line, std::initializer_list<std::string_view> parts) {
            file.Report(line, "texts the gas reader cannot read", parts);
        };
    }

    // The names in the relative folder of the folders, or else of the gas
    // files, sorted; nothing, reported, when the folder cannot be read.
    std::optional<std::vector<std::string>> List(const std::string& relative, bool folders) {
        std::vector<FolderEntry> entries;
        if (const std::string reason = Files.ListFolder(JoinPath(Folder, relative), entries);
            !reason.empty()) {
            Problems.Add(relative, 0, "files that cannot be read", {"cannot be read: ", reason});
            return std::nullopt;
        }
        std::vector<std::string> names;
        for (const FolderEntry& entry : entries)
            if (folders ? entry.IsFolder : !entry.IsFolder && IsGasFile(entry.Name))
                names.push_back(entry.Name);
        std::ranges::sort(names);
        return names;
    }

private:
    const std::string& Folder;
    FileSystem& Files;
    ProblemList& Problems;
    MapFacts& Facts;
    const StopTest& Stop;
};

using Names = std::vector<std::string>;

void ReadRegion(FolderReader& reader, const std::string& name, MapFacts& facts) {
    RegionFacts& region = facts.Regions.emplace_back();
    region.Name = name;
    const std::string folder = "regions/" + name + "/";
    reader.Read(folder + "main.gas",
                [&](GasReader& gas, const FactFile& file) { ReadRegionMain(gas, file, region); });
    reader.Read(folder + "terrain_nodes/nodes.gas",
                [&](GasReader& gas, const FactFile& file) { ReadNodeList(gas, file, region); });
    const std::optional<Names> objects = reader.List(folder + "objects", false);
    region.ObjectsRead = objects.has_value();
    for (const std::string& objectFile : objects.value_or(Names()))
        if (!reader.Read(
                folder + "objects/" + objectFile,
                [&](GasReader& gas, const FactFile& file) { ReadObjects(gas, file, region); }))
            region.ObjectsRead = false;
    reader.Read(folder + "index/streamer_node_index.gas",
                [&](GasReader& gas, const FactFile& file) { ReadNodeIndex(gas, file, region); });
    reader.Read(folder + "index/streamer_node_content_index.gas",
                [&](GasReader& gas, const FactFile& file) { ReadContentIndex(gas, file, region); });
    reader.ReadIfPresent(
        folder + "index/node_mesh_index.gas",
        [&](GasReader& gas, const FactFile& file) { ReadMeshIndex(gas, file, region); });
    reader.ReadIfPresent(
        folder + "editor/stitch_helper.gas",
        [&](GasReader& gas, const FactFile& file) { ReadStitchHelper(gas, file, region); });
    reader.ReadIfPresent(folder + "lights/lights.gas", [&](GasReader& gas, const FactFile& file) {
        ReadLights(gas, file, region);
    });
}

} // namespace

MapReading ReadMapFolder(const std::string& folder, FileSystem& files, ProblemList& problems,
                         const StopTest& stop) {
    MapReading reading;
    MapFacts& facts = reading.Facts;
    FolderReader reader(folder, files, problems, facts, stop);

    std::string reason;
    const std::unique_ptr<InputFile> main =
        files.Read(JoinPath(folder, "main.gas"), reason, LargestMapFile);
    if (!main) {
        reading.NotAMap = "its main.gas cannot be read: " + reason;
        return reading;
    }
    // Its problems go with the others, which a folder that is no map drops.
    const FactFile mainFile = reader.Register("main.gas");
    GasReader mainGas(main->Bytes(), FolderReader::Faults(mainFile), stop.Function());
    if (!EnterFirst(mainGas, [](const GasBlock& block) {
            return SameTextIgnoringCase(block.Type, "map");
        })) {
        reading.NotAMap = "its main.gas holds no [t:map,...] block";
        return reading;
    }
    mainGas.ReadToEnd();
    reader.Read("index/stitch_index.gas",
                [&](GasReader& gas, const FactFile& file) { ReadStitchIndex(gas, file, facts); });
    reader.Read("info/start_positions.gas", [&](GasReader& gas, const FactFile& file) {
        ReadStartPositions(gas, file, facts);
    });
    const std::optional<Names> regions = reader.List("regions", true);
    facts.RegionsRead = regions.has_value();
    if (regions && regions->empty())
        problems.Add("regions", 0, "maps without regions", {"holds no region"});
    for (const std::string& name : regions.value_or(Names())) {
        if (stop())
            break;
        ReadRegion(reader, name, facts);
    }
    return reading;
}

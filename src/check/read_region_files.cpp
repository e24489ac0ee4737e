#include "check/read_region_files.h"

#include "check/kit_shapes.h"
#include "gas/gas_numbers.h"
#include "text/ascii.h"

#include <algorithm>

namespace {

bool Is(std::string_view name, std::string_view expected) {
    return SameTextIgnoringCase(name, expected);
}

// The block that holds all of the file: the first of its type.
const GasBlock* MainBlock(const GasDocument& gas, const FactFile& file, std::string_view type) {
    const GasBlock* block = FirstOfType(gas.Root().Blocks(), type);
    if (!block)
        file.Report(0, {"holds no [t:", type, ",...] block"});
    return block;
}

// The block that holds all of the file: the first of its name.
const GasBlock* NamedMainBlock(const GasDocument& gas, const FactFile& file,
                               std::string_view name) {
    for (const GasBlock& block : gas.Root().Blocks())
        if (Is(block.Name(), name))
            return &block;
    file.Report(0, {"holds no [", name, "] block"});
    return nullptr;
}

// The block that holds all of an index, whatever its name.
const GasBlock* IndexBlock(const GasDocument& gas, const FactFile& file) {
    if (gas.Root().Blocks().empty()) {
        file.Report(0, {"holds no block"});
        return nullptr;
    }
    return &*gas.Root().Blocks().begin();
}

void ReadDoor(const GasBlock& block, std::uint32_t node, const FactFile& file,
              RegionFacts& region) {
    std::optional<std::int32_t> id, farDoor;
    std::optional<std::uint32_t> farNode;
    for (const GasValue& value : block.Values()) {
        if (Is(value.Name, "id"))
            id = IntegerOf(value.Text, value.Line, file, "the door's id");
        else if (Is(value.Name, "fardoor"))
            farDoor = IntegerOf(value.Text, value.Line, file, "the door's fardoor");
        else if (Is(value.Name, "farguid"))
            farNode = HexOf(value.Text, value.Line, file, "the door's farguid");
    }
    if (id && farDoor && farNode) {
        region.Doors.push_back({*id, *farDoor, *farNode, block.Line});
        return;
    }
    for (const auto& [missing, name] :
         {std::pair{!id, "id"}, std::pair{!farDoor, "fardoor"}, std::pair{!farNode, "farguid"}})
        if (missing && !block.Find(name))
            file.Report(block.Line, {"a door of node ", HexText(node), " has no ", name});
}

void ReadNode(const GasBlock& block, const FactFile& file, RegionFacts& region) {
    const std::optional<std::uint32_t> id =
        HexOf(block.Name(), block.Line, file, "the node's name");
    if (!id)
        return;
    NodeFact node{*id, block.Line, static_cast<std::uint32_t>(region.Doors.size()), 0};
    if (const std::optional<GasValue> guid = block.Find("guid")) {
        const std::optional<std::uint32_t> value =
            HexOf(guid->Text, guid->Line, file, "the node's guid");
        if (value && *value != *id)
            file.Report(guid->Line, {"the guid ", HexText(*value), " of node ", HexText(*id),
                                     " is not its name"});
    }
    if (const std::optional<GasValue> mesh = block.Find("mesh_guid"))
        if (const auto value = HexOf(mesh->Text, mesh->Line, file, "the node's mesh_guid")) {
            node.Mesh = *value;
            node.MeshLine = mesh->Line;
        }
    std::size_t step = 0;
    for (const GasBlock& door : block.Blocks()) {
        if (file.Stop.Every(++step))
            break;
        const std::string_view name = door.Name();
        if (name.size() >= 4 && Is(name.substr(0, 4), "door"))
            ReadDoor(door, *id, file, region);
    }
    node.DoorCount = static_cast<std::uint32_t>(region.Doors.size()) - node.FirstDoor;
    // By number, so that a door is found in a few steps however many the node
    // has; doors of one number stay in file order.
    const auto doors = region.Doors.begin() + node.FirstDoor;
    if (!std::ranges::is_sorted(doors, region.Doors.end(), {}, &DoorFact::Id))
        std::ranges::stable_sort(doors, region.Doors.end(), {}, &DoorFact::Id);
    region.Nodes.push_back(node);
}

} // namespace

void ReadRegionMain(const GasDocument& gas, const FactFile& file, RegionFacts& region) {
    region.MainFile = file.Index;
    const GasBlock* block = MainBlock(gas, file, "region");
    if (!block)
        return;
    region.MainLine = block->Line;
    for (const GasValue& value : block->Values()) {
        if (Is(value.Name, "guid"))
            region.Guid = HexOf(value.Text, value.Line, file, "the region's guid");
        else if (Is(value.Name, "scid_range"))
            region.ScidRange = IntegerOf(value.Text, value.Line, file, "the region's scid_range");
    }
    for (const char* name : {"guid", "scid_range"})
        if (!block->Find(name))
            file.Report(block->Line, {"the region has no ", name});
}

void ReadNodeList(const GasDocument& gas, const FactFile& file, RegionFacts& region) {
    region.NodeFile = file.Index;
    const GasBlock* list = MainBlock(gas, file, "terrain_nodes");
    if (!list)
        return;
    region.NodesRead = true;
    if (const std::optional<GasValue> target = list->Find("targetnode")) {
        region.TargetNode = HexOf(target->Text, target->Line, file, "the targetnode");
        region.TargetLine = target->Line;
    }
    region.Nodes.reserve(list->Blocks().size());
    region.Doors.reserve(list->Blocks().size() * 4);
    std::size_t step = 0;
    for (const GasBlock& block : list->Blocks()) {
        if (file.Stop.Every(++step))
            return;
        if (Is(block.Type(), "snode"))
            ReadNode(block, file, region);
    }
}

void ReadObjects(const GasDocument& gas, const FactFile& file, RegionFacts& region) {
    std::size_t step = 0;
    for (const GasBlock& block : gas.Root().Blocks()) {
        if (file.Stop.Every(++step))
            return;
        const std::optional<std::uint32_t> id =
            HexOf(block.Name(), block.Line, file, "the object's name");
        if (!id)
            continue;
        ObjectFact object{*id, std::nullopt, file.Index, block.Line};
        for (const GasBlock& inner : block.Blocks()) {
            if (!Is(inner.Name(), "placement"))
                continue;
            if (const std::optional<GasValue> position = inner.Find("position"))
                object.Node = PositionNode(*position, file);
            break;
        }
        region.Objects.push_back(object);
    }
}

void ReadNodeIndex(const GasDocument& gas, const FactFile& file, RegionFacts& region) {
    region.NodeIndex.Read = true;
    region.NodeIndex.File = file.Index;
    const GasBlock* block = IndexBlock(gas, file);
    if (!block)
        return;
    region.NodeIndex.Line = block->Line;
    std::size_t step = 0;
    for (const GasValue& value : block->Values()) {
        if (file.Stop.Every(++step))
            return;
        if (const auto node = HexOf(value.Text, value.Line, file, "the node"))
            region.NodeIndex.Entries.push_back({*node, 0, value.Line});
    }
}

void ReadContentIndex(const GasDocument& gas, const FactFile& file, RegionFacts& region) {
    region.ContentIndex.Read = true;
    region.ContentIndex.File = file.Index;
    const GasBlock* block = IndexBlock(gas, file);
    if (!block)
        return;
    region.ContentIndex.Line = block->Line;
    std::size_t step = 0;
    for (const GasValue& value : block->Values()) {
        if (file.Stop.Every(++step))
            return;
        const auto node = HexOf(value.Name, value.Line, file, "the node");
        const auto object = HexOf(value.Text, value.Line, file, "the object");
        if (node && object)
            region.ContentIndex.Entries.push_back({*node, *object, value.Line});
    }
}

void ReadMeshIndex(const GasDocument& gas, const FactFile& file, RegionFacts& region) {
    RegionFile<MeshEntry>& index = region.MeshIndex;
    index.Read = true;
    index.File = file.Index;
    const GasBlock* block = IndexBlock(gas, file);
    if (!block)
        return;
    index.Line = block->Line;
    std::size_t step = 0;
    for (const GasValue& value : block->Values()) {
        if (file.Stop.Every(++step))
            return;
        if (const auto mesh = HexOf(value.Name, value.Line, file, "the mesh"))
            index.Entries.push_back({*mesh, FindKitShape(value.Text), value.Line});
    }
}

void ReadLights(const GasDocument& gas, const FactFile& file, RegionFacts& region) {
    RegionFile<LightFact>& lights = region.Lights;
    lights.Read = true;
    lights.File = file.Index;
    const GasBlock* list = NamedMainBlock(gas, file, "lights");
    if (!list)
        return;
    lights.Line = list->Line;
    std::size_t step = 0;
    for (const GasBlock& block : list->Blocks()) {
        if (file.Stop.Every(++step))
            return;
        if (block.Type().empty())
            continue;
        const std::string_view name = block.Name();
        LightFact light{static_cast<std::uint32_t>(region.LightNames.size()),
                        static_cast<std::uint32_t>(name.size()), std::nullopt, block.Line, 0};
        region.LightNames += name;
        for (const GasBlock& inner : block.Blocks()) {
            if (file.Stop.Every(++step))
                return;
            if (!Is(inner.Name(), "direction"))
                continue;
            if (const std::optional<GasValue> node = inner.Find("node")) {
                light.Node = HexOf(node->Text, node->Line, file, "the light's node");
                light.NodeLine = node->Line;
            } else {
                file.Report(inner.Line, {"the direction of light '", name, "' has no node"});
            }
            break;
        }
        lights.Entries.push_back(light);
    }
}

void ReadStitchHelper(const GasDocument& gas, const FactFile& file, RegionFacts& region) {
    region.HelperMissing = false;
    RegionFile<HelperStitch>& helper = region.StitchHelper;
    helper.Read = true;
    helper.File = file.Index;
    const GasBlock* data = NamedMainBlock(gas, file, "stitch_helper_data");
    if (!data)
        return;
    helper.Line = data->Line;
    std::size_t step = 0;
    for (const GasBlock& editor : data->Blocks()) {
        if (!Is(editor.Type(), "stitch_editor"))
            continue;
        const std::optional<GasValue> destination = editor.Find("dest_region");
        if (!destination) {
            file.Report(editor.Line, {"the [t:stitch_editor] block has no dest_region"});
            continue;
        }
        const auto index = static_cast<std::uint32_t>(region.HelperDestinations.size());
        region.HelperDestinations.push_back({std::string(destination->Text), destination->Line});
        for (const GasBlock& ids : editor.Blocks()) {
            if (!Is(ids.Name(), "node_ids"))
                continue;
            for (const GasValue& value : ids.Values()) {
                if (file.Stop.Every(++step))
                    return;
                const std::optional<std::uint32_t> id =
                    HexOf(value.Name, value.Line, file, "the stitch identifier");
                const std::vector<std::string_view> fields = Fields(value.Text);
                const auto node = fields.size() == 2 ? ReadHex(fields[0]) : std::nullopt;
                if (!node || !ReadWholeNumber(fields[1]))
                    file.Report(value.Line, {"the stitch '", value.Text, "' is not 0xNODE,DOOR"});
                else if (id)
                    helper.Entries.push_back({*id, *node, index, value.Line});
            }
        }
    }
}

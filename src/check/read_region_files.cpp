/*
 * Reads one region's files into its RegionFacts, each through a GasReader. The reader yields the
 * items of the block entered last, ends at that block's end, and reads past any block that is not
 * entered. Each reader records its file's index, finds the block that holds the file, collects
 * entries and reports what is missing through the FactFile. A node's doors form one run in the
 * region's door list, and lights keep their names as spans of one shared string.
 */
#include "check/read_region_files.h"

#include "gas/gas_numbers.h"
#include "kit/kit_table.h"
#include "text/ascii.h"

#include <algorithm>
#include <utility>

namespace {

bool Is(std::string_view name, std::string_view expected) {
    return SameTextIgnoringCase(name, expected);
}

// The block that holds all of the file: the first of its type, entered.
std::optional<GasBlock> MainBlock(GasReader& gas, const FactFile& file, std::string_view type) {
    // EnterFirst leaves the reader inside the block it finds, so the caller's loop reads that
    // block's contents. When there is none, the whole file is reported.
    const std::optional<GasBlock> block =
        EnterFirst(gas, [type](const GasBlock& found) { return Is(found.Type, type); });
    if (!block)
        file.Report(0, "missing blocks", {"holds no [t:", type, ",...] block"});
    return block;
}

// The block that holds all of the file: the first of its name, entered.
std::optional<GasBlock> NamedMainBlock(GasReader& gas, const FactFile& file,
                                       std::string_view name) {
    const std::optional<GasBlock> block =
        EnterFirst(gas, [name](const GasBlock& found) { return Is(found.Name, name); });
    if (!block)
        file.Report(0, "missing blocks", {"holds no [", name, "] block"});
    return block;
}

// The block that holds all of an index, whatever its name, entered.
std::optional<GasBlock> IndexBlock(GasReader& gas, const FactFile& file) {
    // Any block matches, so the file's first block is taken as the index whatever its type or
    // name.
    const std::optional<GasBlock> block = EnterFirst(gas, [](const GasBlock&) { return true; });
    if (!block)
        file.Report(0, "missing blocks", {"holds no block"});
    return block;
}

// Each value right inside the block entered last, up to its end; the blocks
// inside it are read through.
template <class Use> void ForEachValue(GasReader& gas, Use use) {
    // The loop ends at the first empty result, the end of the entered block.
    while (const std::optional<GasItem> item = gas.Next())
        if (!item->IsBlock)
            use(item->Value);
}

// Of its values, each id, fardoor and farguid counts, the last one holding.
void ReadDoor(GasReader& gas, const GasBlock& block, std::uint32_t node, const FactFile& file,
              RegionFacts& region) {
    // The flags tell a value that is absent from one that is present but unreadable: only an
    // absent one gets a "has no" report here.
    std::optional<std::int32_t> id, farDoor;
    std::optional<std::uint32_t> farNode;
    bool hasId = false, hasFarDoor = false, hasFarNode = false;
    ForEachValue(gas, [&](const GasValue& value) {
        if (Is(value.Name, "id")) {
            hasId = true;
            id = IntegerOf(value.Text, value.Line, file, "the door's id");
        } else if (Is(value.Name, "fardoor")) {
            hasFarDoor = true;
            farDoor = IntegerOf(value.Text, value.Line, file, "the door's fardoor");
        } else if (Is(value.Name, "farguid")) {
            hasFarNode = true;
            farNode = HexOf(value.Text, value.Line, file, "the door's farguid");
        }
    });
    // Only a door with all three values is kept. It is appended to region.Doors, inside the run
    // its node counts from FirstDoor.
    if (id && farDoor && farNode) {
        region.Doors.push_back({*id, *farDoor, *farNode, block.Line});
        return;
    }
    // Each absent value gets its own report, so a door with only an id gets two, for fardoor and
    // farguid.
    for (const auto& [has, name] : {std::pair{hasId, "id"}, std::pair{hasFarDoor, "fardoor"},
                                    std::pair{hasFarNode, "farguid"}})
        if (!has)
            file.Report(block.Line, "doors missing a value",
                        {"a door of node ", HexText(node), " has no ", name});
}

// Its first guid and mesh_guid count, wherever they stand among its doors.
void ReadNode(GasReader& gas, const GasBlock& block, const FactFile& file, RegionFacts& region) {
    // A node whose name does not read as hex is never entered, so its contents and doors are
    // passed over.
    const std::optional<std::uint32_t> id = HexOf(block.Name, block.Line, file, "the node's name");
    if (!id)
        return;
    gas.Enter();
    // FirstDoor is the door count before this node's doors are read, and DoorCount is found at the
    // end as the difference. With 10 doors before and 3 read, FirstDoor is 10 and DoorCount is 3.
    NodeFact node{*id, block.Line, static_cast<std::uint32_t>(region.Doors.size()), 0};
    bool hasGuid = false, hasMesh = false;
    while (const std::optional<GasItem> item = gas.Next()) {
        if (item->IsBlock) {
            const std::string_view name = item->Block.Name;
            // Any block whose name starts with "door", in any case, such as door_1, is read as a
            // door; other blocks are read past.
            if (name.size() >= 4 && Is(name.substr(0, 4), "door")) {
                gas.Enter();
                ReadDoor(gas, item->Block, *id, file, region);
            }
            continue;
        }
        const GasValue& value = item->Value;
        // Only the first guid is compared; a later one is passed over even when the first did not
        // read.
        if (!hasGuid && Is(value.Name, "guid")) {
            hasGuid = true;
            const std::optional<std::uint32_t> guid =
                HexOf(value.Text, value.Line, file, "the node's guid");
            if (guid && *guid != *id)
                file.Report(
                    value.Line, "nodes whose guid is not their name",
                    {"the guid ", HexText(*guid), " of node ", HexText(*id), " is not its name"});
        } else if (!hasMesh && Is(value.Name, "mesh_guid")) {
            hasMesh = true;
            if (const auto mesh = HexOf(value.Text, value.Line, file, "the node's mesh_guid")) {
                node.Mesh = *mesh;
                node.MeshLine = value.Line;
            }
        }
    }
    node.DoorCount = static_cast<std::uint32_t>(region.Doors.size()) - node.FirstDoor;
    // By number, so that a door is found in a few steps however many the node
    // has; doors of one number stay in file order.
    const auto doors = region.Doors.begin() + node.FirstDoor;
    // is_sorted takes one pass, so doors already in order skip the sort.
    if (!std::ranges::is_sorted(doors, region.Doors.end(), {}, &DoorFact::Id))
        std::ranges::stable_sort(doors, region.Doors.end(), {}, &DoorFact::Id);
    region.Nodes.push_back(node);
}

// Its stitches count once its dest_region is known, which the first one
// tells wherever it stands; without one, none does.
void ReadStitchEditor(GasReader& gas, const GasBlock& editor, const FactFile& file,
                      RegionFacts& region) {
    RegionFile<HelperStitch>& helper = region.StitchHelper;
    // The place this editor's dest_region will take in HelperDestinations, so its entries can
    // point to it before that value is met.
    const auto index = static_cast<std::uint32_t>(region.HelperDestinations.size());
    // Where this editor's entries start, so they can be dropped if no dest_region turns up.
    const std::size_t first = helper.Entries.size();
    bool hasDestination = false;
    while (const std::optional<GasItem> item = gas.Next()) {
        if (!item->IsBlock) {
            const GasValue& value = item->Value;
            if (!hasDestination && Is(value.Name, "dest_region")) {
                hasDestination = true;
                region.HelperDestinations.push_back({std::string(value.Text), value.Line});
            }
            continue;
        }
        // Only [node_ids] blocks hold stitches; any other block inside is read past.
        if (!Is(item->Block.Name, "node_ids"))
            continue;
        gas.Enter();
        // Each value is "name = 0xNODE,DOOR": the name is the stitch identifier, and the first
        // number is its node. Both must read for the entry to be kept.
        ForEachValue(gas, [&](const GasValue& value) {
            const std::optional<std::uint32_t> id =
                HexOf(value.Name, value.Line, file, "the stitch identifier");
            const auto numbers = NumbersOf(
                value, "the stitch", {{true, "the stitch's node"}, {false, "the stitch's door"}},
                "0xNODE,DOOR", file);
            if (id && numbers)
                helper.Entries.push_back(
                    {*id, static_cast<std::uint32_t>((*numbers)[0]), index, value.Line});
        });
    }
    // Entries may already be pushed when the block ends without a dest_region, so they are cut
    // back to `first`. That keeps every entry's index pointing at an existing destination.
    if (!hasDestination) {
        file.Report(editor.Line, "stitch helpers without a dest_region",
                    {"the [t:stitch_editor] block has no dest_region"});
        helper.Entries.resize(first);
    }
}

} // namespace

void ReadRegionMain(GasReader& gas, const FactFile& file, RegionFacts& region) {
    // Set before the block is looked for, so the region names its file even when the file holds no
    // [t:region] block.
    region.MainFile = file.Index;
    const std::optional<GasBlock> block = MainBlock(gas, file, "region");
    if (!block)
        return;
    region.MainLine = block->Line;
    // A value that is present but unreadable leaves Guid or ScidRange empty without a "has no"
    // report. Of repeats, the last one holds.
    bool hasGuid = false, hasRange = false;
    ForEachValue(gas, [&](const GasValue& value) {
        if (Is(value.Name, "guid")) {
            hasGuid = true;
            region.Guid = HexOf(value.Text, value.Line, file, "the region's guid");
        } else if (Is(value.Name, "scid_range")) {
            hasRange = true;
            region.ScidRange = IntegerOf(value.Text, value.Line, file, "the region's scid_range");
        }
    });
    for (const auto& [has, name] : {std::pair{hasGuid, "guid"}, std::pair{hasRange, "scid_range"}})
        if (!has)
            file.Report(block->Line, "regions missing a value", {"the region has no ", name});
}

// Its first targetnode counts, wherever it stands among the nodes.
void ReadNodeList(GasReader& gas, const FactFile& file, RegionFacts& region) {
    region.NodeFile = file.Index;
    // Without a [t:terrain_nodes] block NodesRead stays false, which makes the NodeTable
    // incomplete and stops objects' missing nodes from being reported.
    if (!MainBlock(gas, file, "terrain_nodes"))
        return;
    region.NodesRead = true;
    bool hasTarget = false;
    while (const std::optional<GasItem> item = gas.Next()) {
        if (item->IsBlock) {
            // ReadNode enters an snode itself. Blocks of other types are not entered, and neither
            // is an snode whose name does not read.
            if (Is(item->Block.Type, "snode"))
                ReadNode(gas, item->Block, file, region);
        } else if (!hasTarget && Is(item->Value.Name, "targetnode")) {
            hasTarget = true;
            region.TargetNode = HexOf(item->Value.Text, item->Value.Line, file, "the targetnode");
            region.TargetLine = item->Value.Line;
        }
    }
}

// Each block of the file is an object, placed by the first position of its
// first [placement].
void ReadObjects(GasReader& gas, const FactFile& file, RegionFacts& region) {
    while (const std::optional<GasItem> item = gas.Next()) {
        if (!item->IsBlock)
            continue;
        const GasBlock& block = item->Block;
        // A block whose name does not read as hex is never entered, so it adds no object.
        const std::optional<std::uint32_t> id =
            HexOf(block.Name, block.Line, file, "the object's name");
        if (!id)
            continue;
        gas.Enter();
        // Node stays empty when no [placement] or no position is found, which CheckPosition takes
        // as nothing to check.
        ObjectFact object{*id, std::nullopt, file.Index, block.Line};
        bool placed = false;
        while (const std::optional<GasItem> inner = gas.Next()) {
            // Items after the first placement are still drawn with Next, so the reader reaches the
            // object's end, but none of them is read.
            if (placed || !inner->IsBlock || !Is(inner->Block.Name, "placement"))
                continue;
            placed = true;
            gas.Enter();
            bool hasPosition = false;
            ForEachValue(gas, [&](const GasValue& value) {
                if (!hasPosition && Is(value.Name, "position")) {
                    hasPosition = true;
                    object.Node = PositionNode(value, file);
                }
            });
        }
        // Every object whose name reads is kept, placed or not.
        region.Objects.push_back(object);
    }
}

void ReadNodeIndex(GasReader& gas, const FactFile& file, RegionFacts& region) {
    // Set before the block is looked for: the file was opened even if it holds no index.
    region.NodeIndex.Read = true;
    region.NodeIndex.File = file.Index;
    const std::optional<GasBlock> block = IndexBlock(gas, file);
    if (!block)
        return;
    region.NodeIndex.Line = block->Line;
    ForEachValue(gas, [&](const GasValue& value) {
        // Only each value's text is read, as the node.
        if (const auto node = HexOf(value.Text, value.Line, file, "the node"))
            region.NodeIndex.Entries.push_back({*node, 0, value.Line});
    });
}

void ReadContentIndex(GasReader& gas, const FactFile& file, RegionFacts& region) {
    region.ContentIndex.Read = true;
    region.ContentIndex.File = file.Index;
    const std::optional<GasBlock> block = IndexBlock(gas, file);
    if (!block)
        return;
    region.ContentIndex.Line = block->Line;
    ForEachValue(gas, [&](const GasValue& value) {
        // The name is the node and the text the object; both must read for the entry to be kept.
        const auto node = HexOf(value.Name, value.Line, file, "the node");
        const auto object = HexOf(value.Text, value.Line, file, "the object");
        if (node && object)
            region.ContentIndex.Entries.push_back({*node, *object, value.Line});
    });
}

void ReadMeshIndex(GasReader& gas, const FactFile& file, RegionFacts& region) {
    RegionFile<MeshEntry>& index = region.MeshIndex;
    index.Read = true;
    index.File = file.Index;
    const std::optional<GasBlock> block = IndexBlock(gas, file);
    if (!block)
        return;
    index.Line = block->Line;
    ForEachValue(gas, [&](const GasValue& value) {
        // The value's name is the mesh, and its text is looked up as a kit piece.
        if (const auto mesh = HexOf(value.Name, value.Line, file, "the mesh"))
            index.Entries.push_back({*mesh, FindKitPiece(value.Text), value.Line});
    });
}

// A light's direction is its first [direction], and the node of that its
// first node.
void ReadLights(GasReader& gas, const FactFile& file, RegionFacts& region) {
    RegionFile<LightFact>& lights = region.Lights;
    lights.Read = true;
    lights.File = file.Index;
    const std::optional<GasBlock> list = NamedMainBlock(gas, file, "lights");
    if (!list)
        return;
    lights.Line = list->Line;
    while (const std::optional<GasItem> item = gas.Next()) {
        // Only typed blocks are lights; an untyped block is not entered and is read past.
        if (!item->IsBlock || item->Block.Type.empty())
            continue;
        const GasBlock& block = item->Block;
        gas.Enter();
        // The name is appended to region.LightNames and kept as an offset and a length, so all
        // lights share one string. With "a" stored before, "torch" gets offset 1 and length 5.
        LightFact light{region.LightNames.size(), block.Name.size(), std::nullopt, block.Line, 0};
        region.LightNames += block.Name;
        bool hasDirection = false;
        while (const std::optional<GasItem> inner = gas.Next()) {
            // Only the first [direction] is entered; later items are drawn only to reach the
            // light's end.
            if (hasDirection || !inner->IsBlock || !Is(inner->Block.Name, "direction"))
                continue;
            hasDirection = true;
            gas.Enter();
            bool hasNode = false;
            ForEachValue(gas, [&](const GasValue& value) {
                if (hasNode || !Is(value.Name, "node"))
                    return;
                hasNode = true;
                light.Node = HexOf(value.Text, value.Line, file, "the light's node");
                light.NodeLine = value.Line;
            });
            // Reported only for a direction without a node; a light with no direction gets no
            // report and keeps Node empty.
            if (!hasNode)
                file.Report(inner->Block.Line, "light directions without a node",
                            {"the direction of light '", block.Name, "' has no node"});
        }
        lights.Entries.push_back(light);
    }
}

void ReadStitchHelper(GasReader& gas, const FactFile& file, RegionFacts& region) {
    // Cleared only once the file has been opened, even if it then yields no block.
    region.HelperMissing = false;
    RegionFile<HelperStitch>& helper = region.StitchHelper;
    helper.Read = true;
    helper.File = file.Index;
    const std::optional<GasBlock> data = NamedMainBlock(gas, file, "stitch_helper_data");
    if (!data)
        return;
    helper.Line = data->Line;
    while (const std::optional<GasItem> item = gas.Next()) {
        // Only [t:stitch_editor] blocks are entered; each one may add one dest_region and its
        // stitches.
        if (item->IsBlock && Is(item->Block.Type, "stitch_editor")) {
            gas.Enter();
            ReadStitchEditor(gas, item->Block, file, region);
        }
    }
}

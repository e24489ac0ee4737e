#include "check/read_map_files.h"

#include "gas/gas_numbers.h"
#include "text/ascii.h"

namespace {

void Positions(const GasBlock& block, const FactFile& file, MapFacts& map) {
    for (const GasValue& value : block.Values())
        if (SameTextIgnoringCase(value.Name, "position"))
            if (const std::optional<std::uint32_t> node = PositionNode(value, file))
                map.StartPositions.push_back({*node, value.Line});
    for (const GasBlock& inner : block.Blocks())
        Positions(inner, file, map);
}

void StartPositions(const GasBlockRange& blocks, const FactFile& file, MapFacts& map) {
    for (const GasBlock& block : blocks) {
        if (SameTextIgnoringCase(block.Name, "start_position"))
            Positions(block, file, map);
        else
            StartPositions(block.Blocks(), file, map);
    }
}

void Stitches(const GasBlock& block, std::uint32_t region, const FactFile& file, MapFacts& map) {
    for (const GasValue& value : block.Values()) {
        const std::vector<std::string_view> fields = Fields(value.Text);
        const auto node = fields.size() == 4 ? ReadHex(fields[0]) : std::nullopt;
        const auto door = fields.size() == 4 ? ReadInteger(fields[1]) : std::nullopt;
        const auto farNode = fields.size() == 4 ? ReadHex(fields[2]) : std::nullopt;
        const auto farDoor = fields.size() == 4 ? ReadInteger(fields[3]) : std::nullopt;
        if (node && door && farNode && farDoor)
            map.Stitches.push_back(
                {region, *node, *door, *farNode, *farDoor, value.Line, block.Line});
        else
            file.Report(value.Line,
                        {"the stitch '", value.Text, "' is not 0xNODE,DOOR,0xFARNODE,FARDOOR"});
    }
}

void StitchBlocks(const GasBlockRange& blocks, const FactFile& file, MapFacts& map) {
    for (const GasBlock& block : blocks) {
        if (!SameTextIgnoringCase(block.Type, "stitch_index")) {
            StitchBlocks(block.Blocks(), file, map);
            continue;
        }
        if (const auto region = HexOf(block.Name, block.Line, file, "the region guid"))
            Stitches(block, *region, file, map);
    }
}

} // namespace

void ReadStartPositions(const GasDocument& gas, const FactFile& file, MapFacts& map) {
    map.StartFile = file.Index;
    StartPositions(gas.Root().Blocks(), file, map);
}

void ReadStitchIndex(const GasDocument& gas, const FactFile& file, MapFacts& map) {
    map.StitchFile = file.Index;
    StitchBlocks(gas.Root().Blocks(), file, map);
}

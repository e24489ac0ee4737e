#include "check/read_map_files.h"

#include "gas/gas_numbers.h"
#include "text/ascii.h"

#include <span>

namespace {

void Positions(const GasBlock& block, const FactFile& file, MapFacts& map) {
    for (const GasValue& value : block.Values())
        if (SameTextIgnoringCase(value.Name, "position"))
            if (const std::optional<std::uint32_t> node = PositionNode(value, file))
                map.StartPositions.push_back({*node, value.Line});
}

void Stitches(const GasBlock& block, std::uint32_t region, const FactFile& file, MapFacts& map) {
    std::size_t step = 0;
    for (const GasValue& value : block.Values()) {
        if (file.Stop.Every(++step))
            return;
        const std::vector<std::string_view> fields = Fields(value.Text);
        const auto node = fields.size() == 4 ? ReadHex(fields[0]) : std::nullopt;
        const auto door = fields.size() == 4 ? ReadWholeNumber(fields[1]) : std::nullopt;
        const auto farNode = fields.size() == 4 ? ReadHex(fields[2]) : std::nullopt;
        const auto farDoor = fields.size() == 4 ? ReadWholeNumber(fields[3]) : std::nullopt;
        if (node && door && farNode && farDoor)
            map.Stitches.push_back(
                {region, *node, *door, *farNode, *farDoor, value.Line, block.Line});
        else
            file.Report(value.Line,
                        {"the stitch '", value.Text, "' is not 0xNODE,DOOR,0xFARNODE,FARDOOR"});
    }
}

} // namespace

// The blocks are walked in file order without recursion, however deep they
// nest: a [start_position] block gives its own positions and those of every
// block inside it, its camera's.
void ReadStartPositions(const GasDocument& gas, const FactFile& file, MapFacts& map) {
    map.StartFile = file.Index;
    const std::span<const GasBlock> all = gas.Root().AllInside();
    for (std::size_t at = 0; at < all.size(); ++at) {
        if (file.Stop.Every(at + 1))
            return;
        if (!SameTextIgnoringCase(all[at].Name(), "start_position"))
            continue;
        const std::size_t inside = all[at].AllInside().size();
        for (std::size_t block = at; block <= at + inside; ++block) {
            if (file.Stop.Every(block + 1))
                return;
            Positions(all[block], file, map);
        }
        at += inside;
    }
}

void ReadStitchIndex(const GasDocument& gas, const FactFile& file, MapFacts& map) {
    map.StitchFile = file.Index;
    const std::span<const GasBlock> all = gas.Root().AllInside();
    for (std::size_t at = 0; at < all.size(); ++at) {
        if (file.Stop.Every(at + 1))
            return;
        const GasBlock& block = all[at];
        if (!SameTextIgnoringCase(block.Type(), "stitch_index"))
            continue;
        if (const auto region = HexOf(block.Name(), block.Line, file, "the region guid"))
            Stitches(block, *region, file, map);
        at += block.AllInside().size();
    }
}

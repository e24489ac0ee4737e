#include "check/read_map_files.h"

#include "text/ascii.h"

namespace {

void Stitches(GasReader& gas, std::uint32_t region, int regionLine, const FactFile& file,
              MapFacts& map) {
    while (const std::optional<GasItem> item = gas.Next()) {
        if (item->IsBlock)
            continue;
        const GasValue& value = item->Value;
        if (const auto numbers = NumbersOf(value, "the stitch",
                                           {{true, "the stitch's node"},
                                            {false, "the stitch's door"},
                                            {true, "the stitch's far node"},
                                            {false, "the stitch's far door"}},
                                           "0xNODE,DOOR,0xFARNODE,FARDOOR", file))
            map.Stitches.push_back({region, static_cast<std::uint32_t>((*numbers)[0]),
                                    static_cast<std::int32_t>((*numbers)[1]),
                                    static_cast<std::uint32_t>((*numbers)[2]),
                                    static_cast<std::int32_t>((*numbers)[3]), value.Line,
                                    regionLine});
    }
}

} // namespace

// Every block is entered, however deep, in file order: the reading keeps the
// nesting, so this walk needs no recursion. A [start_position] block gives
// its own positions and those of every block inside it, its camera's.
void ReadStartPositions(GasReader& gas, const FactFile& file, MapFacts& map) {
    map.StartFile = file.Index;
    std::size_t start = 0; // the depth of the [start_position] block being read; 0 outside one
    while (true) {
        const std::size_t depth = gas.Depth();
        const std::optional<GasItem> item = gas.Next();
        if (!item && depth == 0)
            return;
        if (!item) {
            start = depth == start ? 0 : start;
        } else if (item->IsBlock) {
            gas.Enter();
            if (start == 0 && SameTextIgnoringCase(item->Block.Name, "start_position"))
                start = gas.Depth();
        } else if (start != 0 && SameTextIgnoringCase(item->Value.Name, "position")) {
            if (const std::optional<std::uint32_t> node = PositionNode(item->Value, file))
                map.StartPositions.push_back({*node, item->Value.Line});
        }
    }
}

// A [t:stitch_index] block is looked for at any depth, but not inside
// another one: the values right inside it are its stitches.
void ReadStitchIndex(GasReader& gas, const FactFile& file, MapFacts& map) {
    map.StitchFile = file.Index;
    while (true) {
        const std::size_t depth = gas.Depth();
        const std::optional<GasItem> item = gas.Next();
        if (!item && depth == 0)
            return;
        if (!item || !item->IsBlock)
            continue;
        const GasBlock& block = item->Block;
        if (!SameTextIgnoringCase(block.Type, "stitch_index")) {
            gas.Enter();
        } else if (const auto region = HexOf(block.Name, block.Line, file, "the region guid")) {
            gas.Enter();
            Stitches(gas, *region, block.Line, file, map);
        }
    }
}

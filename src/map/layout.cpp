/*
 * Turns a region's size, coverages and type selections into a RegionLayout. LayOut builds one pass
 * per object kind (a count from the kind's coverage and the node count, and the kind's list) and
 * runs every check through CheckedPasses before any draw; CheckCanLayOut runs the same checks
 * alone. LayOut then fixes the start point from the ground or world, reserves room, and hands the
 * passes to LayOutNaturally or to Scatter. PointOf, NodeCentre, StartPoint and RegionOrigin turn
 * node indices and offsets into metres.
 */
#include "map/layout.h"

#include "map/layout_pass.h"
#include "map/object_count.h"

#include <new>
#include <stdexcept>
#include <string>

namespace {

// A negative Width fails even when Height is 0, but a negative Height with Width 0 passes and
// gives 0 nodes. The product is taken in 64 bits, so 50000 x 50000 = 2.5e9 exceeds INT32_MAX and
// fails instead of wrapping.
std::int32_t NodeCount(const TRegion& region) {
    if (region.Width < 0 || (region.Width > 0 && region.Height < 0))
        throw std::range_error("Range check error");
    const std::int64_t nodes = std::int64_t{region.Width} * region.Height;
    if (nodes > INT32_MAX)
        throw std::length_error("A region of " + SizeText(region) +
                                " nodes is too large: it may have at most 2147483647 nodes");
    return static_cast<std::int32_t>(nodes);
}

bool AnySelected(const TypeList& list) {
    for (int row = 0; row < list.RowCount(); ++row)
        if (list.IsSelected(row))
            return true;
    return false;
}

LayoutPasses Passes(const TRegion& region, const LayoutSources& sources) {
    // NodeCount runs first, so a bad size fails before any count or list is looked at.
    const std::int32_t nodes = NodeCount(region);
    LayoutPasses passes;
    // Each pass is stored at the index of its Kind, so the array follows the order of ObjectKind
    // whatever order ObjectKinds() yields.
    for (const ObjectKindRow& row : ObjectKinds())
        passes[static_cast<std::size_t>(row.Kind)] = {
            row.Kind, &ForKind(sources, row.Kind),
            ObjectCount(CoverageOf(region, row.Kind), nodes)};
    return passes;
}

std::int64_t Total(const LayoutPasses& passes) {
    std::int64_t total = 0;
    // Negative counts add nothing, as a pass of 0 or less places nothing; three 32-bit counts
    // cannot overflow the 64-bit sum.
    for (const LayoutPass& pass : passes)
        total += pass.Count > 0 ? pass.Count : 0;
    return total;
}

void CheckSelections(const LayoutPasses& passes) {
    // Only a kind with something to place needs a selected row; this is what keeps PickRow, which
    // draws until it hits a selected row, from looping forever.
    for (const LayoutPass& pass : passes)
        if (pass.Count > 0 && !AnySelected(*pass.List))
            throw std::invalid_argument("Select at least one " +
                                        std::string(KindRow(pass.Kind).Name) + " type.");
}

// Past the limit, identifiers would need a sixth digit and leave the region's
// range; the largest count is the one worth lowering.
void CheckObjectTotal(const TRegion& region, const LayoutPasses& passes) {
    const LayoutPass* largest = &passes[0];
    for (const LayoutPass& pass : passes)
        if (pass.Count > largest->Count)
            largest = &pass;
    const std::int64_t total = Total(passes);
    if (total > MaxRegionObjects)
        throw std::length_error("A region can hold at most " + std::to_string(MaxRegionObjects) +
                                " objects, and the coverages of region '" + region.Name +
                                "' add up to " + std::to_string(total) + ": lower the " +
                                std::string(KindRow(largest->Kind).Name) + " coverage.");
}

LayoutPasses CheckedPasses(const TRegion& region, const LayoutSources& sources) {
    LayoutPasses passes = Passes(region, sources);
    CheckSelections(passes);
    CheckObjectTotal(region, passes);
    CheckLayoutSettings(sources.Settings);
    return passes;
}

// Each object within a metre of the centre of a random node, in the order
// of draws the map has always been made with.
void Scatter(RegionLayout& layout, const LayoutPasses& passes, RandomSource& random,
             const std::function<bool()>& stop) {
    const auto width = static_cast<std::uint32_t>(layout.Width);
    const auto height = static_cast<std::uint32_t>(layout.Height);
    for (const LayoutPass& pass : passes) {
        for (std::int32_t k = 0; k < pass.Count; ++k) {
            // The stop test is asked at k = 0, 4096, 8192 and so on, so once at the start of every
            // pass as well.
            if (k % StopCheckEvery == 0)
                ThrowIfStopped(stop);
            // The object is added before its node is known and popped again if no floor turns up,
            // so Objects ends up holding only placed objects.
            LaidObject& object = layout.Objects.emplace_back();
            object.Kind = pass.Kind;
            // The draws go X, Z, Orientation, row, then node; any change of order changes every
            // object drawn after it from the same random state.
            object.X = random.NextReal();
            object.Z = random.NextReal();
            object.Orientation = random.NextReal();
            object.Row = PickRow(*pass.List, random);
            object.I = static_cast<std::int32_t>(random.NextBelow(width));
            object.J = static_cast<std::int32_t>(random.NextBelow(height));
            // With relief only floors take objects: a node under a cliff or
            // a ramp is drawn again.
            for (int t = 1; !layout.IsFloor(object.I, object.J) && t < TriesPerObject; ++t) {
                object.I = static_cast<std::int32_t>(random.NextBelow(width));
                object.J = static_cast<std::int32_t>(random.NextBelow(height));
            }
            // The first node draw plus up to 63 redraws makes TriesPerObject (64) tries in all; an
            // object with no floor among them still used up all its draws.
            if (!layout.IsFloor(object.I, object.J)) {
                layout.Objects.pop_back();
                ++layout.NotPlaced;
            }
        }
    }
}

} // namespace

int PickRow(const TypeList& list, RandomSource& random) {
    // Each try takes one draw below the row count. With 5 rows and only rows 1 and 3 selected,
    // draws of 0, 2 or 4 are thrown away, so rows 1 and 3 each come out half the time.
    const auto rows = static_cast<std::uint32_t>(list.RowCount());
    int row;
    do
        row = static_cast<int>(random.NextBelow(rows));
    while (!list.IsSelected(row));
    return row;
}

GridPoint PointOf(const LaidObject& object) {
    // With NodeXAxis First, an object on node (2, 3) with X 0.5 and Z 0.25 stands at (2*4+2+0.5,
    // 3*4+2+0.25) = (10.5, 14.25).
    const double alongOffset = NodeXAxis == GridAxis::First ? object.X : object.Z;
    const double acrossOffset = NodeXAxis == GridAxis::First ? object.Z : object.X;
    return {object.I * NodeSize + NodeSize / 2 + alongOffset,
            object.J * NodeSize + NodeSize / 2 + acrossOffset};
}

GridPoint NodeCentre(std::int32_t i, std::int32_t j) {
    return {i * NodeSize + NodeSize / 2, j * NodeSize + NodeSize / 2};
}

GridPoint StartPoint(std::int32_t width, std::int32_t height) {
    // Integer halves: a region 5 x 4 nodes starts at node (2, 2), whose centre is (10, 10).
    return NodeCentre(width / 2, height / 2);
}

GridPoint RegionOrigin(int index, int columns, std::int32_t width, std::int32_t height) {
    // A column count of 0 or less counts as 1. Region 5 of a world 3 columns wide, each 10 x 10
    // nodes, is in column 2 and row 1, so its origin is (80, 40).
    const int across = columns > 0 ? columns : 1;
    return {static_cast<double>(index % across) * width * NodeSize,
            static_cast<double>(index / across) * height * NodeSize};
}

void CheckCanLayOut(const TRegion& region, const LayoutSources& sources) {
    CheckedPasses(region, sources);
}

RegionLayout LayOut(const TRegion& region, LayoutSources& sources) {
    // All counts, selections and settings are checked before anything is
    // drawn, so a failure leaves the random state as it was.
    const LayoutPasses passes = CheckedPasses(region, sources);
    RegionLayout layout;
    layout.Width = region.Width;
    layout.Height = region.Height;
    layout.Theme = region.Theme;
    layout.Settings = sources.Settings;
    // Without ground the start is the middle node; with ground it is the ground's start node, and
    // in a world it is the world's start moved into this region's metres by subtracting the
    // region's origin.
    layout.Start = StartPoint(region.Width, region.Height);
    const RegionGround* ground = sources.Ground;
    if (ground) {
        layout.Floors = ground->Floors;
        layout.Start = NodeCentre(ground->StartI, ground->StartJ);
        if (ground->World)
            layout.Start = {ground->World->Start.Along - ground->Origin.Along,
                            ground->World->Start.Across - ground->Origin.Across};
    }
    // Reserving and both ways of laying out sit in one try, so running out of memory in any of
    // them becomes the message naming the object total.
    try {
        layout.Objects.reserve(static_cast<std::size_t>(Total(passes)));
        if (IsNatural(layout.Settings))
            LayOutNaturally(layout, passes, sources);
        else
            Scatter(layout, passes, sources.Random, sources.Stop);
    } catch (const std::bad_alloc&) {
        throw std::runtime_error("Not enough memory for the " + std::to_string(Total(passes)) +
                                 " objects of region '" + region.Name + "'");
    }
    return layout;
}

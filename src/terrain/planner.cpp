// The planner: PlanTerrain (terrain_plan.h) runs the stages over one cell
// map, then assembles the plan's pieces.
#include "terrain/assembly.h"
#include "terrain/bands.h"
#include "terrain/door_links.h"
#include "terrain/ramps.h"
#include "terrain/reach.h"
#include "terrain/terraces.h"
#include "terrain/terrain_plan.h"

#include <new>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// The stages of a relief, in the order they refine the map. A flat world on
// the kit needs none: a new map is all floors of the lowest ground.
constexpr Stage ReliefStages[] = {
    RaiseTerraces,
    PutBands,
    PlaceRamps,
    ReachEveryFloor,
};

TerrainPlan Plan(const WorldShape& shape, const ReliefSettings& settings, RandomSource& random,
                 const std::function<bool()>& stop) {
    TerrainPlan plan;
    plan.Shape = shape;
    plan.Settings = settings;
    plan.Width = shape.Width();
    plan.Height = shape.Height();
    plan.Start = shape.Centre(0);
    const bool relief = HasRelief(settings);
    if (!relief && !shape.Kit)
        return plan;

    // The relief's seed comes from the sequence, so the seed the user gives
    // decides the hills as it decides everything else.
    const auto seed = static_cast<std::uint32_t>(random.NextReal() * 4294967296.0);
    CellMap map(shape);
    PlanFigures figures;
    const StageContext context{settings, random, seed, stop, figures};
    if (relief)
        for (const Stage stage : ReliefStages)
            stage(map, context);
    AssemblePieces(map, context, plan);
    // The rules hold by construction; should a plan ever break one, or leave
    // ground cut off, the map is written flat rather than broken.
    if (relief && (!EveryFloorReached(map, settings) || !DoorGraphProblems(plan, stop).empty())) {
        FlattenAll(map, context);
        AssemblePieces(map, context, plan);
    }
    static_cast<PlanFigures&>(plan) = figures;
    plan.Map = std::move(map);
    return plan;
}

} // namespace

TerrainPlan PlanTerrain(const WorldShape& shape, const ReliefSettings& settings,
                        RandomSource& random, const std::function<bool()>& stop) {
    const bool relief = HasRelief(settings);
    if (relief || shape.Kit) {
        const std::int64_t cells = shape.GridCells();
        if (cells > MaxReliefCells)
            throw std::length_error("A world of " + std::to_string(cells) + " nodes is too large " +
                                    (relief ? "for relief" : "for themes other than Classic") +
                                    ": it may have at most " + std::to_string(MaxReliefCells) +
                                    " nodes");
    }
    try {
        return Plan(shape, settings, random, stop);
    } catch (const std::bad_alloc&) {
        throw std::runtime_error(
            std::string("Not enough memory for the ") + (relief ? "relief" : "terrain") +
            " of a world of " +
            std::to_string(std::int64_t{shape.Regions} * shape.RegionWidth * shape.RegionHeight) +
            " nodes");
    }
}

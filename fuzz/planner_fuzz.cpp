#include "plan_properties.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Plans a small world of any shape, relief settings and seed drawn from the
// bytes (PlanInputOf), and stops on any way the plan falls short of the
// planner's promises (PlanFaults): a door graph that breaks the kit's rules,
// a chain of cliffs that does not close, a floor no walk reaches, a plan
// written flat as a last resort.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const PlanInput input = PlanInputOf({data, size});
    RandomSource random(input.Seed);
    const TerrainPlan plan = PlanTerrain(input.Shape, input.Settings, random);
    const std::vector<std::string> faults = PlanFaults(plan);
    if (faults.empty())
        return 0;
    const WorldShape& s = input.Shape;
    const ReliefSettings& r = input.Settings;
    std::fprintf(stderr,
                 "%d columns, %d regions of %d x %d, relief %d, %d levels, %d ramps, %d m "
                 "cliffs, seed %u:\n",
                 s.Columns, s.Regions, s.RegionWidth, s.RegionHeight, r.Relief, r.Levels, r.Ramps,
                 r.CliffHeight, input.Seed);
    for (const std::string& fault : faults)
        std::fprintf(stderr, "  %s\n", fault.c_str());
    std::abort();
}

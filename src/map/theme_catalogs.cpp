/*
 * Gives each theme its rock, tree and foliage catalogs, one function per kind. Every themed
 * catalog is a function-local static, built on the first call and then kept for the rest of the
 * run, so the returned references stay valid. The function hands the theme and all seven candidate
 * catalogs to Pick, which returns the one for that theme. Classic always gets the catalog from the
 * overload that takes no theme. Rocks reuse that same catalog for Grass, Forest and Dry grass too.
 */
#include "map/catalog.h"

// Display names follow Classic's ("Rock - Small", "Decidious - 4"): a
// template Classic lists keeps its Classic name, the others read as the
// template's words with its number ("tree_grs_pine_trunk_03" is
// "Pine Trunk - 3").

namespace {

// Returns one of the references it was given and copies nothing. Every caller passes either
// statics or the no-theme catalogs, so the result outlives the call.
const TCatalog& Pick(RegionTheme theme, const TCatalog& classic, const TCatalog& grass,
                     const TCatalog& forest, const TCatalog& snow, const TCatalog& desert,
                     const TCatalog& swamp, const TCatalog& dryGrass) {
    switch (theme) {
    case RegionTheme::Classic:
        return classic;
    case RegionTheme::Grass:
        return grass;
    case RegionTheme::Forest:
        return forest;
    case RegionTheme::Snow:
        return snow;
    case RegionTheme::Desert:
        return desert;
    case RegionTheme::Swamp:
        return swamp;
    case RegionTheme::DryGrass:
        return dryGrass;
    }
    // Reached only when theme holds a byte outside the seven enumerators, for example a cast 7.
    // Such a value falls back to the Classic catalog instead of running off the end of a non-void
    // function.
    return classic;
}

} // namespace

// Only Snow, Desert and Swamp have rock catalogs of their own. Classic, Grass, Forest and Dry
// grass all get the same catalog object.
const TCatalog& RockTypes(RegionTheme theme) {
    static const TCatalog snow({
        {"Cave Rocks - 1", "rocks_cav_01"},
        {"Cave Rocks - 3", "rocks_cav_03"},
        {"Cave Rocks - 2", "rocks_cav_02"},
        {"Cave Rocks - 5", "rocks_cav_05"},
        {"Ice Rock - 8", "rock_ice_08"},
        {"Ice Rock - 7", "rock_ice_07"},
    });
    static const TCatalog desert({
        {"Desert Rock - 8", "rock_des_08"},
        {"Desert Rock - 1", "rock_des_01"},
        {"Desert Rock - 6", "rock_des_06"},
    });
    static const TCatalog swamp(std::vector<TCatalog::Entry>{
        {"Wet Rock - 2", "rock_glb_wet_02"},
    });
    // Read once and passed in three slots, so Grass, Forest and Dry grass receive the very object
    // Classic does. Changing it changes the rocks of all four.
    const TCatalog& grassRocks = RockTypes();
    return Pick(theme, RockTypes(), grassRocks, grassRocks, snow, desert, swamp, grassRocks);
}

// Each of the six kit themes has its own tree list. A template can appear in more than one list,
// as tree_des_pine_01 does for Desert and Dry grass, but each list is a separate object.
const TCatalog& TreeTypes(RegionTheme theme) {
    static const TCatalog grass({
        {"Pine - 4", "tree_grs_pine_04"},
        {"Pine Trunk - 3", "tree_grs_pine_trunk_03"},
        {"Pine - 1", "tree_grs_pine_01"},
        {"Sway - 5", "tree_glb_sway_05"},
        {"Palm Sway - 2", "tree_glb_palm_sway_02"},
        {"Sway - 4", "tree_glb_sway_04"},
        {"Poplar - 1", "tree_grs_poplar_01"},
    });
    static const TCatalog forest({
        {"Pine - 1", "tree_grs_pine_01"},
        {"Pine Trunk - 3", "tree_grs_pine_trunk_03"},
        {"Pine - 4", "tree_grs_pine_04"},
        {"Pine Sequoia - 1", "tree_glb_pine_sequoia_01"},
        {"Sequoia - 1", "tree_grs_sequoia_01"},
        {"Pine Sequoia - 4", "tree_glb_pine_sequoia_04"},
    });
    static const TCatalog snow({
        {"Pine - 1", "tree_ice_pine_01"},
        {"Pine - 4", "tree_ice_pine_04"},
        {"Pine Trunk - 3", "tree_ice_pine_trunk_03"},
        {"Dead Tree - 1", "tree_ice_dead_01"},
        {"Pine - 2", "tree_ice_pine_02"},
        {"Pine - 3", "tree_ice_pine_03"},
    });
    static const TCatalog desert({
        {"Dead Tree - 3", "tree_des_dead_03"},
        {"Pine - 1", "tree_des_pine_01"},
        {"Palm - 1", "tree_glb_palm_01"},
        {"Palm Sway - 2", "tree_glb_palm_sway_02"},
        {"Acacia", "tree_des_acacia"},
        {"Desert Tree - 2", "tree_des_02"},
    });
    static const TCatalog swamp({
        {"Swamp Tree - 8", "tree_swp_08"},
        {"Swamp Tree - 7", "tree_swp_07"},
    });
    // Shares two templates with the Desert list but not the Desert catalog itself. Editing one
    // list leaves the other as it is.
    static const TCatalog dryGrass({
        {"Pine - 1", "tree_des_pine_01"},
        {"Pine - 2", "tree_des_pine_02"},
        {"Desert Tree - 2", "tree_des_02"},
    });
    return Pick(theme, TreeTypes(), grass, forest, snow, desert, swamp, dryGrass);
}

// Foliage also holds ground objects that are not plants, such as Swamp's fallen branch. This keeps
// them out of the tree count that CoveragesFor derives from density.
const TCatalog& FoliageTypes(RegionTheme theme) {
    static const TCatalog grass({
        {"Rhododendron - 1", "bush_grs_rhod_01"},
        {"Decidious - 6", "bush_des_06"},
        {"Foliage - 1", "foliage_grs_01"},
        {"Flowers - 8", "flowers_grs_08"},
        {"Flowers - 5", "flowers_grs_05"},
        {"Grass - 4", "bush_grs_04"},
        {"Flowers - 6", "flowers_grs_06"},
        {"Fern - 2", "fern_grs_02"},
    });
    static const TCatalog forest({
        {"Rhododendron - 1", "bush_grs_rhod_01"},
        {"Foliage - 1", "foliage_grs_01"},
        {"Rhododendron - 2", "bush_grs_rhod_02"},
        {"Flowers - 6", "flowers_grs_06"},
        {"Flowers - 5", "flowers_grs_05"},
        {"Flowers - 4", "flowers_grs_04"},
        {"Mushroom - 3", "mushroom_glb_03"},
        {"Button Bush - 1", "bush_grs_button_01"},
        {"Fern - 3", "fern_grs_03"},
        {"Mushroom - 2", "mushroom_glb_02"},
    });
    static const TCatalog snow(std::vector<TCatalog::Entry>{
        {"Ice Rhododendron - 1", "bush_ice_rhod_01"},
    });
    static const TCatalog desert({
        {"Decidious - 4", "bush_des_04"},
        {"Cactus - 4", "cactus_des_04"},
        {"Decidious - 6", "bush_des_06"},
        {"Desert Grass - 3", "grass_des_03"},
        {"Decidious - 5", "bush_des_05"},
        {"Aloe - 1", "aloe_des_01"},
        {"Star Cactus - 1", "cactus_des_star_01"},
    });
    // A fallen branch lies on the ground with the plants; it is no standing tree.
    static const TCatalog swamp({
        {"Swamp Bush - 6", "bush_swp_06"},
        {"Branch - 7", "branch_swp_07"},
        {"Swamp Bush - 3", "bush_swp_03"},
        {"Cattail - 3", "cattail_grs_03"},
        {"Swamp Bush - 4", "bush_swp_04"},
        {"Mushroom - 6", "mushroom_glb_06"},
        {"Swamp Bush - 2", "bush_swp_02"},
        {"Swamp Grass - 2", "grass_swp_02"},
        {"Swamp Grass - 1", "grass_swp_01"},
    });
    static const TCatalog dryGrass({
        {"Decidious - 4", "bush_des_04"},
        {"Decidious - 5", "bush_des_05"},
        {"Desert Grass - 3", "grass_des_03"},
        {"Decidious - 6", "bush_des_06"},
        {"Grass - 8", "bush_grs_08"},
        {"Rhododendron - 1", "bush_grs_rhod_01"},
        {"Flowers - 7", "flowers_grs_07"},
        {"Groundcover - 1", "groundcover_grs_01"},
        {"Yellow Flowers", "flowers_grs_yellow"},
    });
    // As for rocks and trees, Classic is served by the no-theme overload. No themed list here is
    // shared between themes.
    return Pick(theme, FoliageTypes(), grass, forest, snow, desert, swamp, dryGrass);
}

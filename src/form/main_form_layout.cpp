#include "form/main_form_layout.h"

namespace {

using enum ControlKind;
constexpr TextAlign Right = TextAlign::Right;

// Where this differs from the classic layout, it makes room for today's
// wider fonts. The labels take the full height of their edits (classic: 13
// pixels, 4 down). The left column's labels end at 82 instead of 68, so that
// "Display Name:" fits, and their edits start 8 pixels further right, giving
// those pixels up on the left. The coverage labels are 100 wide (classic 74
// to 86), so the coverage edit and its "%" sit 8 pixels further right, for
// "Foliage Coverage:".

// The three pages of object types share one layout.
constexpr ControlPlace CoverageLabel{8, 8, 100, 21};
constexpr ControlPlace Coverage{112, 8, 41, 21};
constexpr ControlPlace Unit{160, 8, 16, 21};
constexpr ControlPlace Types{8, 40, 137, 305};
constexpr ControlPlace SelectAll{152, 40, 75, 25};
constexpr ControlPlace SelectNone{152, 72, 75, 25};
constexpr ControlPlace SelectInvert{152, 104, 75, 25};

constexpr ControlLayout Controls[] = {
    {"Label5", Label, "", {0, 0, 82, 21}, "Output Path:", NoTabStop, Right},
    {"edtPath", Edit, "", {88, 0, 561, 21}, "", 0},
    {"Label1", Label, "", {0, 32, 82, 21}, "Map Name:", NoTabStop, Right},
    {"edtMapName", Edit, "", {88, 32, 241, 21}, "", 1},
    {"Label2", Label, "", {0, 64, 82, 21}, "Display Name:", NoTabStop, Right},
    {"edtDisplayName", Edit, "", {88, 64, 241, 21}, "", 2},
    {"Label3", Label, "", {0, 96, 82, 21}, "Description:", NoTabStop, Right},
    {"edtDescription", Memo, "", {88, 96, 241, 65}, "", 3},
    {"Label4", Label, "", {334, 32, 60, 21}, "Author:", NoTabStop, Right},
    {"edtAuthor", Edit, "", {400, 32, 249, 21}, "", 4},
    {"Label14", Label, "", {334, 64, 60, 21}, "Copyright:", NoTabStop, Right},
    {"edtCopyright", Edit, "", {400, 64, 249, 21}, "", 5},
    {"btnGenerate", Button, "", {416, 136, 75, 25}, "&Generate", 6},
    {"btnReset", Button, "", {496, 136, 75, 25}, "&Reset", 7},
    {"btnQuit", Button, "", {576, 136, 75, 25}, "&Quit", 8},
    // A map's settings kept in a file, above the buttons that use them.
    {"btnOpenSettings", Button, "", {416, 100, 115, 25}, "&Open settings...", 9},
    {"btnSaveSettings", Button, "", {536, 100, 115, 25}, "&Save settings...", 10},
    {"GroupBox2", GroupBox, "", {0, 168, 657, 425}, "Regions", 11},
    // The layout beside everything else, so that its preview stays in sight
    // whichever page is in front.
    {"GroupBox3", GroupBox, "", {665, 0, 264, 593}, "Layout", 12},

    {"lstRegions", ReportList, "GroupBox2", {16, 24, 305, 385}, "", 0},
    {"pcSettings", PageControl, "GroupBox2", {336, 24, 305, 385}, "", 1},

    {"imgPreview", Picture, "GroupBox3", {8, 20, 248, 248}, "", NoTabStop},
    // The seed's label and edit give up width to the Variations button.
    {"Label19", Label, "GroupBox3", {8, 276, 32, 21}, "Seed:", NoTabStop, Right},
    {"edtSeed", Edit, "GroupBox3", {44, 276, 73, 21}, "", 0},
    {"btnNewSeed", Button, "GroupBox3", {122, 274, 64, 25}, "&New seed", 1},
    {"btnVariations", Button, "GroupBox3", {190, 274, 66, 25}, "&Variations", 2},
    {"Label20", Label, "GroupBox3", {8, 308, 96, 21}, "Clumping:", NoTabStop, Right},
    {"edtClumping", Edit, "GroupBox3", {108, 308, 41, 21}, "", 3},
    {"Label21", Label, "GroupBox3", {156, 308, 40, 21}, "0-100", NoTabStop},
    {"Label22", Label, "GroupBox3", {8, 340, 96, 21}, "Spacing:", NoTabStop, Right},
    {"edtSpacing", Edit, "GroupBox3", {108, 340, 41, 21}, "", 4},
    {"Label23", Label, "GroupBox3", {156, 340, 16, 21}, "m", NoTabStop},
    {"Label24", Label, "GroupBox3", {8, 372, 96, 21}, "Clearing:", NoTabStop, Right},
    {"edtClearing", Edit, "GroupBox3", {108, 372, 41, 21}, "", 5},
    {"Label25", Label, "GroupBox3", {156, 372, 16, 21}, "m", NoTabStop},
    {"Label26", Label, "GroupBox3", {8, 404, 96, 21}, "Size variation:", NoTabStop, Right},
    {"edtSizeVariation", Edit, "GroupBox3", {108, 404, 41, 21}, "", 6},
    {"Label27", Label, "GroupBox3", {156, 404, 16, 21}, "%", NoTabStop},
    // The relief's edits line up with the layout settings' above; its labels
    // keep clear of the group's frame, which a label's ground would hide.
    {"GroupBox4", GroupBox, "GroupBox3", {8, 436, 248, 147}, "Relief", 7},
    {"Label28", Label, "GroupBox4", {8, 20, 88, 21}, "Relief:", NoTabStop, Right},
    {"edtRelief", Edit, "GroupBox4", {100, 20, 41, 21}, "", 0},
    {"Label29", Label, "GroupBox4", {148, 20, 92, 21}, "0-100", NoTabStop},
    {"Label30", Label, "GroupBox4", {8, 52, 88, 21}, "Levels:", NoTabStop, Right},
    {"edtLevels", Edit, "GroupBox4", {100, 52, 41, 21}, "", 1},
    {"Label31", Label, "GroupBox4", {148, 52, 92, 21}, "1-3", NoTabStop},
    {"Label32", Label, "GroupBox4", {8, 84, 88, 21}, "Ramps:", NoTabStop, Right},
    {"edtRamps", Edit, "GroupBox4", {100, 84, 41, 21}, "", 2},
    {"Label33", Label, "GroupBox4", {148, 84, 92, 21}, "1-8 per plateau", NoTabStop},
    {"Label34", Label, "GroupBox4", {8, 116, 88, 21}, "Cliff height:", NoTabStop, Right},
    {"edtCliffHeight", Edit, "GroupBox4", {100, 116, 41, 21}, "", 3},
    {"Label35", Label, "GroupBox4", {148, 116, 92, 21}, "m: 4, 8 or 12", NoTabStop},

    // Height comes before Width in the focus order although it sits below it.
    {"Label8", Label, "tsGeneral", {0, 8, 50, 21}, "Name:", NoTabStop, Right},
    {"edtRegionName", Edit, "tsGeneral", {56, 8, 121, 21}, "", 0},
    {"Label10", Label, "tsGeneral", {0, 40, 50, 21}, "Width:", NoTabStop, Right},
    {"edtRegionWidth", Edit, "tsGeneral", {56, 40, 121, 21}, "", 2},
    {"Label9", Label, "tsGeneral", {0, 72, 50, 21}, "Height:", NoTabStop, Right},
    {"edtRegionHeight", Edit, "tsGeneral", {56, 72, 121, 21}, "", 1},
    // The world's regions across and down, beside each region's own size.
    {"Label17", Label, "tsGeneral", {184, 40, 60, 21}, "Columns:", NoTabStop, Right},
    {"edtWorldColumns", Edit, "tsGeneral", {248, 40, 41, 21}, "", 3},
    {"Label18", Label, "tsGeneral", {184, 72, 60, 21}, "Rows:", NoTabStop, Right},
    {"edtWorldRows", Edit, "tsGeneral", {248, 72, 41, 21}, "", 4},
    {"Label36", Label, "tsGeneral", {0, 104, 50, 21}, "Theme:", NoTabStop, Right},
    {"cbRegionTheme", ComboBox, "tsGeneral", {56, 104, 121, 21}, "", 5},
    {"Label16", Label, "tsGeneral", {8, 136, 160, 17}, "Description:", NoTabStop},
    {"edtRegionDescription", Memo, "tsGeneral", {8, 160, 281, 185}, "", 6},

    {"Label6", Label, "tsTrees", CoverageLabel, "Tree Coverage:", NoTabStop},
    {"edtTreeCoverage", Edit, "tsTrees", Coverage, "", 0},
    {"Label7", Label, "tsTrees", Unit, "%", NoTabStop},
    {"lbTreeTypes", ListBox, "tsTrees", Types, "", 1},
    {"btnTreesSelectAll", Button, "tsTrees", SelectAll, "Select All", 2},
    {"btnTreesSelectNone", Button, "tsTrees", SelectNone, "Select None", 3},
    {"btnTreesSelectInvert", Button, "tsTrees", SelectInvert, "Invert Select", 4},

    {"Label11", Label, "tsFoilage", CoverageLabel, "Foliage Coverage:", NoTabStop},
    {"edtFoliageCoverage", Edit, "tsFoilage", Coverage, "", 0},
    {"Label13", Label, "tsFoilage", Unit, "%", NoTabStop},
    {"lbFoliageTypes", ListBox, "tsFoilage", Types, "", 1},
    {"btnFoilageSelectAll", Button, "tsFoilage", SelectAll, "Select All", 2},
    {"btnFoilageSelectNone", Button, "tsFoilage", SelectNone, "Select None", 3},
    {"btnFoilageSelectInvert", Button, "tsFoilage", SelectInvert, "Invert Select", 4},

    {"Label15", Label, "tsRocks", CoverageLabel, "Rock Coverage:", NoTabStop},
    {"edtRockCoverage", Edit, "tsRocks", Coverage, "", 0},
    {"Label12", Label, "tsRocks", Unit, "%", NoTabStop},
    {"lbRockTypes", ListBox, "tsRocks", Types, "", 1},
    {"btnRocksSelectAll", Button, "tsRocks", SelectAll, "Select All", 2},
    {"btnRocksSelectNone", Button, "tsRocks", SelectNone, "Select None", 3},
    {"btnRocksSelectInvert", Button, "tsRocks", SelectInvert, "Invert Select", 4},
};

constexpr PageLayout Pages[] = {
    {"tsGeneral", "General Settings", TabIcon::None},
    {"tsTrees", "Trees", TabIcon::Tree},
    {"tsFoilage", "Foliage", TabIcon::Grass},
    {"tsRocks", "Rocks", TabIcon::Rock},
};

constexpr ColumnLayout Columns[] = {{"Name", 100}, {"Description", 200}};

} // namespace

std::span<const ControlLayout> MainFormLayout() {
    return Controls;
}

std::span<const PageLayout> SettingsPages() {
    return Pages;
}

std::span<const ColumnLayout> RegionColumns() {
    return Columns;
}

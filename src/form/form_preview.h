#pragma once

#include "preview/preview_image.h"
#include "terrain/terrain_plan.h"

#include <cstdint>

class TMainForm;

// The map the next Generate will write, seen from above: every region of the
// world at the size typed in, laid out from the random state the run will
// start from, with the layout settings as they stand and each region's
// theme's type selections.
// Draws nothing from the form's own random source.
struct FormPreview {
    PreviewImage Image;
    TerrainPlan Relief; // the world's relief, with the summary's figures
    std::int64_t Objects = 0;
    std::int64_t NotPlaced = 0; // objects the spacing and clearing left no room for
};

// Fails as Generate would, before anything is laid out, on a size that is no
// whole number, a bad size, an empty selection with something to place, or
// a setting out of its range; as Generate would too when the memory runs out
// ("Not enough memory for a region of <w> x <h> nodes") and, within a moment
// of the form's StopRequested saying so, with StoppedReason.
FormPreview DrawFormPreview(const TMainForm& form, int maxSide);

// The same map with the random state seed in place of the form's.
FormPreview DrawFormPreview(const TMainForm& form, std::uint32_t seed, int maxSide);

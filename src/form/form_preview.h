#pragma once

#include "command/plan_map.h"
#include "preview/preview_image.h"

#include <cstdint>

class TMainForm;

// The map the next Generate will write, seen from above: every region of the
// world at the size typed in, planned as Generate plans it (command/plan_map.h)
// from the random state the run will start from, with the layout and relief
// settings as they stand and each region's theme's type selections.
// Draws nothing from the form's own random source.
struct FormPreview {
    PreviewImage Image;
    MapPlan Plan; // what the picture shows, with the summary's figures
};

// Fails as Generate would, before anything is planned, on a size that is no
// whole number or anything CheckMapRequest refuses (a bad size, an empty
// selection with something to place, a setting out of its range); as
// Generate would too when the memory runs out ("Not enough memory for a
// region of <w> x <h> nodes") and, within a moment of the form's
// StopRequested saying so, with StoppedReason.
FormPreview DrawFormPreview(const TMainForm& form, int maxSide);

// The same map with the random state seed in place of the form's.
FormPreview DrawFormPreview(const TMainForm& form, std::uint32_t seed, int maxSide);

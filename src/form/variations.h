#pragma once

#include "preview/preview_image.h"

#include <cstdint>
#include <span>
#include <vector>

class GuidSource;
class TMainForm;

// Nine maps of the form's settings, each from a seed of its own, to choose
// the landscape from: both windows show them in a 3 x 3 grid, the command
// line writes them as a contact sheet.

inline constexpr int VariationCount = 9;
inline constexpr int VariationColumns = 3;

struct Variation {
    std::uint32_t Seed = 0;
    PreviewImage Image; // at most the side asked for, both ways
};

// VariationCount fresh seeds, each drawn as New seed draws one.
std::vector<std::uint32_t> NewVariationSeeds(GuidSource& guids);

// The preview of the map the next Generate would make from each seed, the
// form's settings as they stand, drawn to fit side x side pixels. Draws
// nothing from the form's random source. Fails as DrawFormPreview does.
std::vector<Variation> DrawVariations(const TMainForm& form, std::span<const std::uint32_t> seeds,
                                      int side);

// The variations in rows of VariationColumns, each labelled with its seed
// (preview/contact_sheet.h).
PreviewImage VariationSheet(std::span<const Variation> variations, int side);

// The seed typed into the form's Seed field, as the user would type it: the
// main preview and the next Generate start from it.
void TakeVariation(TMainForm& form, std::uint32_t seed);

// What a variations window holds: the nine seeds and their pictures, which
// the window shows and whose clicks it routes here.
class VariationPicker {
public:
    // Draws the first nine; fails as DrawVariations does. The form and the
    // source must outlive the picker.
    VariationPicker(TMainForm& form, GuidSource& guids, int side);

    // Nine others in place of those shown; on failure those shown stay.
    void More();
    // Takes variation k's seed into the form; k out of range does nothing.
    void Take(std::size_t k);
    const std::vector<Variation>& Shown() const { return Variations; }

private:
    TMainForm& Form;
    GuidSource& Guids;
    int Side;
    std::vector<Variation> Variations;
};

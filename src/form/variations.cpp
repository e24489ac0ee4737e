/*
 * Draws the variations a picker shows: each seed is the first field of a fresh GUID, each seed is
 * drawn through the form's own preview, and a chosen seed goes back into the form as typed text.
 */
#include "form/variations.h"

#include "form/form_preview.h"
#include "form/main_form.h"
#include "platform/guid.h"
#include "preview/contact_sheet.h"

#include <string>

std::vector<std::uint32_t> NewVariationSeeds(GuidSource& guids) {
    std::vector<std::uint32_t> seeds;
    seeds.reserve(VariationCount);
    for (int k = 0; k < VariationCount; ++k)
        seeds.push_back(guids.NewGuid().Data1);
    return seeds;
}

std::vector<Variation> DrawVariations(const TMainForm& form, std::span<const std::uint32_t> seeds,
                                      int side) {
    std::vector<Variation> variations;
    variations.reserve(seeds.size());
    for (const std::uint32_t seed : seeds)
        variations.push_back({seed, DrawFormPreview(form, seed, side).Image});
    return variations;
}

PreviewImage VariationSheet(std::span<const Variation> variations, int side) {
    std::vector<SheetPicture> pictures;
    pictures.reserve(variations.size());
    for (const Variation& variation : variations)
        pictures.push_back({&variation.Image, std::to_string(variation.Seed)});
    return ContactSheet(pictures, VariationColumns, side);
}

void TakeVariation(TMainForm& form, std::uint32_t seed) {
    form.edtSeed.SetText(std::to_string(seed));
}

VariationPicker::VariationPicker(TMainForm& form, GuidSource& guids, int side)
    : Form(form), Guids(guids), Side(side) {
    More();
}

void VariationPicker::More() {
    // Variations is assigned only once all nine have been drawn, so a throw while drawing leaves
    // the pictures shown in place.
    Variations = DrawVariations(Form, NewVariationSeeds(Guids), Side);
}

void VariationPicker::Take(std::size_t k) {
    if (k < Variations.size())
        TakeVariation(Form, Variations[k].Seed);
}

/*
 * Checks the region-name rule that CheckGasTexts applies. In a map with one region, only
 * characters that would break the bare value on their own are refused: a semicolon, or a space or
 * tab at either end. With two or more regions, each name must also be a block name, and the
 * message lists every character it cannot hold. Refusal builds the region list and returns the
 * exact message, or "" when the name is accepted, so each case in the table is one name, one
 * region count and one expected message.
 */
#include "writer/gas_text_check.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// The message CheckGasTexts fails with for a map whose every region but the
// first is named "fine", or "" when it accepts the names.
std::string Refusal(const std::string& name, int regions) {
    // The name under test goes to the first region; the others are named fine_1, fine_2 and so on,
    // for example fine_1 and fine_2 when regions is 3. These pass both rules, so any message
    // concerns the first name.
    TRegionList list;
    list.Add().Name = name;
    for (int r = 1; r < regions; ++r)
        list.Add().Name = "fine_" + std::to_string(r);
    try {
        CheckGasTexts(MapTexts{"/m", "d", "n", "Jane"}, list);
    } catch (const std::invalid_argument& failure) {
        return failure.what();
    }
    return "";
}

// The tail shared by every refusal that applies only to worlds, appended after the list of
// characters.
const std::string WorldRule =
    ": in a world each region's name is a block name in its neighbours' stitch helpers, which "
    "may hold only the letters A to Z and a to z, the digits 0 to 9, '_', '.' and '-'.";

TEST(RegionNameRule, BlockNameCharactersInWorldsWhateverTheGameReadsAlone) {
    // A Regions of 1 tests the lone-region rule only; 2 or more adds the block-name rule, so "old
    // mill" passes alone but is refused with one neighbour. Offending characters are listed once
    // each in the order typed: blanks by name, control characters by hex code, and a non-ASCII
    // letter whole.
    const struct {
        const char* Why;
        std::string Name;
        int Regions;
        std::string Message;
    } cases[] = {
        {"every character a block name may hold", "Old_Mill-2.b", 4, ""},
        {"alone, nothing makes it a block name", "old mill (2) & co!", 1, ""},
        {"alone, a non-ASCII letter is written as typed", "Mühle", 1, ""},
        {"alone, a tab inside is no end", "a\tb", 1, ""},
        {"the folder rules refuse these, not the block name", "..", 2, ""},
        {"a space splits the block name", "old mill", 2,
         "The region name 'old mill' cannot contain a space" + WorldRule},
        {"a non-ASCII letter is named whole, in the order typed", "Mühle=é", 2,
         "The region name 'Mühle=é' cannot contain the characters ü = é" + WorldRule},
        {"each character once, the blanks by name", "a b\tc (d) e", 9,
         "The region name 'a b\tc (d) e' cannot contain a space, a tab or the characters ( )" +
             WorldRule},
        {"punctuation the stitch helper cannot read", "a'&!+#@$%~:<|?", 2,
         "The region name 'a'&!+#@$%~:<|?' cannot contain the characters ' & ! + # @ $ % ~ : < "
         "| ?" +
             WorldRule},
        {"a closing bracket ends the block's header", "a]b", 2,
         "The region name 'a]b' cannot contain the character ]" + WorldRule},
        {"a backslash, for the world before the folder rule", "a\\b", 2,
         "The region name 'a\\b' cannot contain the character \\" + WorldRule},
        {"a control character, by its code",
         std::string("a\x01"
                     "b"),
         2,
         "The region name 'a\x01"
         "b' cannot contain the control character 0x01" +
             WorldRule},
        {"what ends a bare value, alone too", "a;b", 1,
         "The region name cannot contain the character ;: the game would misread the map's "
         "files."},
        {"the reader trims a tab at the start", "\tnorth", 1,
         "The region name cannot begin or end with a tab: the game would misread the map's "
         "files."},
        {"and at the end", "north\t", 1,
         "The region name cannot begin or end with a tab: the game would misread the map's "
         "files."},
        {"a space at the end as before", "north ", 1,
         "The region name cannot begin or end with a space: the game would misread the map's "
         "files."},
    };
    // Every case runs even after one fails, and Why names the case that failed.
    for (const auto& c : cases)
        EXPECT_EQ(Refusal(c.Name, c.Regions), c.Message) << c.Why;
}

// Every region of a world is some region's neighbour, the last included.
TEST(RegionNameRule, AnyRegionOfAWorld) {
    // "west" passes, so the throw can only come from "far east".
    TRegionList list;
    list.Add().Name = "west";
    list.Add().Name = "far east";
    EXPECT_THROW(CheckGasTexts(MapTexts{"/m", "d", "n", "Jane"}, list), std::invalid_argument);
}

} // namespace

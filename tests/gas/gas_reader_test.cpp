/*
 * Tests GasReader, a pull reader over gas text. Next hands out the next block or value at the
 * current depth, or nothing once the current block ends, and Enter descends into the block just
 * handed out. A block that is not entered is read through without being handed out. Faults go to a
 * sink as a line number and message parts while reading goes on. Dump and EnterEvery walk a whole
 * reading so that each case can compare the tree read and the faults told, and further tests bound
 * the nesting depth, skipping, end of text and a stop callback.
 */
#include "gas/gas_reader.h"

#include "repeated_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every block entered, the text in one line: a block as
// type:name@line{...}, a value as type name=text@line; in file order, with
// "|" standing for a line break inside a text.
std::string Dump(GasReader& gas) {
    // Depth is taken before Next because an empty result means two things: at depth 0 the text has
    // ended, while deeper it means the current block has closed and is written as "}". For
    // example, "[a]{b=1;}" dumps as ":a@1{b=1@1;}".
    std::string out;
    while (true) {
        const std::size_t depth = gas.Depth();
        const std::optional<GasItem> item = gas.Next();
        if (!item && depth == 0)
            return out;
        if (!item) {
            out += "}";
        } else if (item->IsBlock) {
            const GasBlock& block = item->Block;
            out.append(block.Type).append(":").append(block.Name);
            out.append("@").append(std::to_string(block.Line)).append("{");
            // Each block is entered so that Dump sees its contents; a block left unentered would
            // be read through and none of its items handed out.
            gas.Enter();
        } else {
            const GasValue& value = item->Value;
            // A value with no type is written as its name alone, with no leading blank.
            if (!value.Type.empty())
                out.append(value.Type).append(" ");
            out.append(value.Name).append("=");
            // Each CR LF pair becomes one '|' and the index skips the LF; a lone LF is copied as
            // it is, as the raw text case shows.
            for (std::size_t at = 0; at < value.Text.size(); ++at) {
                const bool lineEnd = value.Text.substr(at, 2) == "\r\n";
                out += lineEnd ? '|' : value.Text[at];
                at += lineEnd ? 1 : 0;
            }
            out.append("@").append(std::to_string(value.Line)).append(";");
        }
    }
}

// Enters every block to the end of the text: how many there were.
std::size_t EnterEvery(GasReader& gas) {
    // The same walk as Dump, but it keeps only a count, so that very long texts can be read
    // without building a string.
    std::size_t blocks = 0;
    while (true) {
        const std::size_t depth = gas.Depth();
        const std::optional<GasItem> item = gas.Next();
        if (!item && depth == 0)
            return blocks;
        if (item && item->IsBlock) {
            gas.Enter();
            ++blocks;
        }
    }
}

// The faults of a reading as they were told, one a line.
struct Faults {
    std::string Told;
    // The lambda captures this, so a Faults object must outlive any reader given its sink. Each
    // fault becomes one line of the form "line: parts".
    GasFaults Sink() {
        return [this](int line, std::initializer_list<std::string_view> parts) {
            Told.append(std::to_string(line)).append(": ");
            for (const std::string_view part : parts)
                Told.append(part);
            Told.append("\n");
        };
    }
};

struct ReadCase {
    const char* Reason;
    std::string Text;
    std::string Tree;
};

TEST(GasReader, ReadsWhatTheEditorAndWeWrite) {
    // A block is written as type:name, and a header with no t: gives an empty type before the ':'.
    // The t: and n: parts may come in either order, with blanks around them.
    const ReadCase cases[] = {
        {"our own layout: CR LF, TABs, the brace on its own line",
         "[t:snode,n:0x00A0B0C0]\r\n{\r\n\tx guid = 0x00A0B0C0;\r\n\t[door*]\r\n\t{\r\n"
         "\t\ti id = 2;\r\n\t}\r\n}\r\n",
         "snode:0x00A0B0C0@1{x guid=0x00A0B0C0@3;:door*@4{i id=2@6;}}"},
        {"LF alone", "[a]\n{\n\tb = 1;\n}\n", ":a@1{b=1@3;}"},
        {"the brace on the header's line, no line break at the end", "[camera] {\n\tf fov = 60;\n}",
         ":camera@1{f fov=60@2;}"},
        {"a numeric name", "[t:hotpoint,n:0x0001000A]\n{\n}\n", "hotpoint:0x0001000A@1{}"},
        {"the editor's other headers", "[t:stitch_editor,n:gd_r1]{}[n:x, t:y]{}[ t:z , n:w ]{}",
         "stitch_editor:gd_r1@1{}y:x@1{}z:w@1{}"},
        {"blanks around '=' or none, several values on a line",
         "[a]\n{\n  b=1;c   =   two words  ;\tx d = 0x1;\n}\n",
         ":a@1{b=1@3;c=two words@3;x d=0x1@3;}"},
        {"list entries, typed or not", "[a]{* = lf_dirt;\nx * = 0x00A0B0C0;}",
         ":a@1{*=lf_dirt@1;x *=0x00A0B0C0@2;}"},
        {"hexadecimal names", "[a]{0x00000c17 = t_grs02;\nx 0x00A0B0C4 = 0x00100000;}",
         ":a@1{0x00000c17=t_grs02@1;x 0x00A0B0C4=0x00100000@2;}"},
        {"a quoted value over lines: the lines after it are counted",
         "[a]\r\n{\r\n\td = \"Two lines\r\nof text.\";\r\n\tb = 1;\r\n}\r\n",
         ":a@1{d=Two lines|of text.@3;b=1@5;}"},
        {"what ends a bare value means nothing inside quotes",
         "[a]{d = \"a; b // c /* { } [[\";e = \"\" ;}", ":a@1{d=a; b // c /* { } [[@1;e=@1;}"},
        {"an empty value", "[a]{b = ;}", ":a@1{b=@1;}"},
        {"comments at the ends of lines and between header and brace",
         "[a] // the first\n{ // opens\n\tb = 1; // one\n\t/* two\n\tlines */ c = 2;\n}\n",
         ":a@1{b=1@3;c=2@5;}"},
        {"a block comment before the ';'", "[a]{b = 1 /* c */ ;}", ":a@1{b=1@1;}"},
        {"raw text over lines", "[a]\n{\ncode = [[ x; \"y\" // z\n]];\nb = 1;\n}",
         ":a@1{code= x; \"y\" // z\n@3;b=1@5;}"},
        {"blank lines, blanks on them", "\n\n[a]\n\n  \t\n{\n\n}\n", ":a@3{}"},
        {"a slash inside a value or a name", "[a]{path = art/maps;a/b = 1;}",
         ":a@1{path=art/maps@1;a/b=1@1;}"},
        {"values after an inner block belong to the outer one, in order",
         "[a]{x=1;[b]{y=2;}z=3;[c]{}}", ":a@1{x=1@1;:b@1{y=2@1;}z=3@1;:c@1{}}"},
        {"the editor's trigger calls: quoted arguments in a bare value",
         "[a]{\n\taction* = change_quest_state(\"quest_flooded_sanctuary\",\"completed\",0);\n"
         "\tcondition* = party_member_within_bounding_box(1.000000,1.000000,2.000000,"
         "\"on_every_enter\");\n}",
         ":a@1{action*=change_quest_state(\"quest_flooded_sanctuary\",\"completed\",0)@2;"
         "condition*=party_member_within_bounding_box(1.000000,1.000000,2.000000,"
         "\"on_every_enter\")@3;}"},
        {"what ends a bare value means nothing inside its quotes",
         "[a]{f = g(\"x;y // z { }\", 1);b = 1;}", ":a@1{f=g(\"x;y // z { }\", 1)@1;b=1@1;}"},
        {"an empty text", "", ""},
    };
    // Every one of these texts must read without a single fault.
    for (const ReadCase& c : cases) {
        Faults faults;
        GasReader gas(c.Text, faults.Sink());
        EXPECT_EQ(Dump(gas), c.Tree) << c.Reason;
        EXPECT_EQ(faults.Told, "") << c.Reason;
    }
}

struct FailCase {
    const char* Reason;
    std::string Text;
    std::string Errors;
    std::string Tree; // what was read all the same
};

TEST(GasReader, ReportsWhatItCannotReadByLineAndGoesOn) {
    // Each case checks both the faults and the tree read in spite of them. A header with no '{' is
    // dropped and the next block is read, so "[a]\n[b]\n{" gives ":b@2{}". An unclosed block is
    // told at its header's line once the text ends, after the fault that caused it.
    const FailCase cases[] = {
        {"a value without ';'", "[a]\n{\n b = 1\n c = 2;\n}\n",
         "3: the value of 'b' has no ';' at the end of its line\n", ":a@1{b=1@3;c=2@4;}"},
        {"a comment that swallows the end of a value",
         "[a]\r\n{\r\n\tcreated = Jane // x,Terrasow-0.1.0;\r\n\tnotes = none;\r\n}\r\n",
         "3: the value of 'created' is cut short by '//': the rest of its line is a comment\n",
         ":a@1{created=Jane@3;notes=none@4;}"},
        {"a comment where the ';' should be", "[a]{b = 1 // one\n}",
         "1: the value of 'b' has no ';' at the end of its line\n", ":a@1{b=1@1;}"},
        {"a block comment inside a value", "[a]{b = Jane /* x */ Doe; c = 1;}",
         "1: the value of 'b' is cut short by a '/*' comment\n", ":a@1{b=Jane@1;c=1@1;}"},
        {"a quote in a bare value not closed on its line", "[a]{\nname = Jane \"Doe;\nb = \"1\";}",
         "2: a '\"' inside the value of 'name' is not closed on its line\n",
         ":a@1{name=Jane \"Doe@2;b=1@3;}"},
        {"a quote closed, then one left open: one report", "[a]{f = g(\"x\") \"y;\n}",
         "1: a '\"' inside the value of 'f' is not closed on its line\n",
         ":a@1{f=g(\"x\") \"y@1;}"},
        {"a quote that never closes: the open block is told at the end",
         "[a]\n{\n\td = \"never;\n}\n",
         "3: the value of 'd' opens a quote that never closes\n1: the block [a] is never "
         "closed\n",
         ":a@1{}"},
        {"text after the closing quote, lines counted past the quote",
         "[a]\n{\nd = \"x\r\ny\" z;\ne = 1;\n}", "4: no ';' after the value of 'd'\n",
         ":a@1{d=x|y@3;e=1@5;}"},
        {"raw text that never ends", "[a]{\nc = [[ x ;\n}",
         "2: the value of 'c' opens raw text [[ that never ends\n1: the block [a] is never "
         "closed\n",
         ":a@1{}"},
        {"raw text outside a value", "[a]{[[ x ]] b = 1;}", "1: raw text [[ ]] outside a value\n",
         ":a@1{b=1@1;}"},
        {"an unclosed block", "[a]\n{\n\t[b]\n\t{\n\t}\n", "1: the block [a] is never closed\n",
         ":a@1{:b@3{}}"},
        {"a '}' too many", "[a]\n{\n}\n}\n[b]{}", "4: a '}' that closes no block\n",
         ":a@1{}:b@5{}"},
        {"a header without ']'", "[t:a,n:b\n{\n}\n", "1: the block header [t:a,n:b has no ']'\n",
         "a:b@1{}"},
        {"a header without '{' makes no block", "[a]\n[b]\n{\n}\n",
         "1: the block [a] has no '{' after it\n", ":b@2{}"},
        {"a header without '{' inside a block: what follows is still the block's",
         "[a]{[b] c = 1;}", "1: the block [b] has no '{' after it\n", ":a@1{c=1@1;}"},
        {"a '{' without a header inside a block: what it holds is the block's",
         "[a]{ {x = 1; [b]{z = 3;}} y = 2;}", "1: a '{' without a block header before it\n",
         ":a@1{x=1@1;:b@1{z=3@1;}y=2@1;}"},
        {"a '{' without a header", "{\n}\n[a]{}", "1: a '{' without a block header before it\n",
         ":a@3{}"},
        {"a '{' never closed without a header", "{\n",
         "1: a '{' without a block header before "
         "it\n1: the '{' here is never closed\n",
         ""},
        {"a line that is neither", "[a]\n{\n junk;\n b = 1;\n}\n",
         "3: 'junk' is neither a value nor a block\n", ":a@1{b=1@4;}"},
        {"a ';' alone", "[a]{b = 1;;}", "1: a ';' without a value before it\n", ":a@1{b=1@1;}"},
        {"a name with blanks in it", "[a]{x y z = 1;\nb = 2;}",
         "1: 'x y z' is not a value's name\n", ":a@1{b=2@2;}"},
        {"a value before the brace that closes its block", "[a]{ b = 1 }",
         "1: the value of 'b' has no ';' before the '}'\n", ":a@1{b=1@1;}"},
        {"a value outside every block", "a = 1;\n[b]{}",
         "1: the value 'a' stands outside every block\n", "a=1@1;:b@2{}"},
        {"a block comment that never ends", "[a]\n{\n/* x\n}\n",
         "3: a '/*' comment that never ends\n1: the block [a] is never closed\n", ":a@1{}"},
    };
    // A new Faults for each case keeps one case's faults out of the next.
    for (const FailCase& c : cases) {
        Faults faults;
        GasReader gas(c.Text, faults.Sink());
        EXPECT_EQ(Dump(gas), c.Tree) << c.Reason;
        EXPECT_EQ(faults.Told, c.Errors) << c.Reason;
    }
}

// Texts made to hurt the reader: each is read without recursion, and
// without keeping what it has read.
TEST(GasReader, HostileTextsAreReadWithinBounds) {
    // Deep enough to overflow the stack of a reading that recursed.
    const std::string deepText = Repeated("[a]{", 200000);
    Faults deepFaults;
    GasReader deep(deepText, deepFaults.Sink());
    // 200000 openings are cut at GasDeepestBlock entered blocks, with one fault for the whole rest
    // of the text rather than one per block.
    EXPECT_EQ(EnterEvery(deep), GasDeepestBlock) << "nothing read past the limit";
    EXPECT_EQ(deepFaults.Told,
              "1: blocks nested more than 1000 deep: the rest of the file is not read\n");

    // A fault for each byte, each told as it is met.
    const std::string bracesText = Repeated("}", 500000);
    std::size_t told = 0;
    GasReader braces(bracesText, [&](int line, std::initializer_list<std::string_view>) {
        EXPECT_EQ(line, 1);
        ++told;
    });
    // ReadToEnd reads to the end without entering anything, and each fault is still told.
    braces.ReadToEnd();
    EXPECT_EQ(told, 500000u);
}

// A block not entered is read through: its faults are told, nothing of it is
// handed out, and the reading goes on in the block around it.
TEST(GasReader, ABlockNotEnteredIsReadThrough) {
    Faults faults;
    // [b] is not entered, so its junk fault is still told while c, y and z are never handed out,
    // and w=4 comes next in [a]. This gives "axbw}d", where the '}' is added once the inner loop
    // ends.
    GasReader gas("[a]{x=1;[b]{junk; [c]{y=2;} z=3;}w=4;}\n[d]{}", faults.Sink());
    std::string names;
    while (const std::optional<GasItem> item = gas.Next()) {
        names += item->Block.Name;
        if (item->Block.Name != "a")
            continue;
        gas.Enter();
        while (const std::optional<GasItem> inner = gas.Next())
            names +=
                inner->IsBlock ? std::string(inner->Block.Name) : std::string(inner->Value.Name);
        names += "}";
    }
    EXPECT_EQ(names, "axbw}d");
    EXPECT_EQ(faults.Told, "1: 'junk' is neither a value nor a block\n");
    // Reading through [b] and leaving [a] bring the depth back to 0.
    EXPECT_EQ(gas.Depth(), 0u);
}

// An entered block that the text ends in ends with it, at every depth, and
// is told once.
TEST(GasReader, TheEndOfTheTextEndsEveryEnteredBlock) {
    Faults faults;
    GasReader gas("[a]{[b]{x=1;", faults.Sink());
    EXPECT_EQ(Dump(gas), ":a@1{:b@1{x=1@1;}}");
    EXPECT_EQ(faults.Told, "1: the block [b] is never closed\n1: the block [a] is never closed\n");
    // Once the text has ended, Next keeps returning nothing.
    EXPECT_FALSE(gas.Next());
}

// A stop asked for ends the reading early, its open blocks ended without a
// word.
TEST(GasReader, StopEndsTheReading) {
    // One outer block holding 100000 empty blocks, for 100001 blocks in all when the reading is
    // not stopped.
    const std::string text = "[all]{" + Repeated("[a]{}", 100000) + "}";
    const auto count = [&](std::function<bool()> stop) {
        Faults faults;
        GasReader gas(text, faults.Sink(), std::move(stop));
        const std::size_t blocks = EnterEvery(gas);
        EXPECT_EQ(faults.Told, "");
        return blocks;
    };
    int asked = 0;
    // Stop answers true on its second call. Fewer than 100000 blocks are read, stop is not asked
    // again, and the blocks left open end without any fault.
    EXPECT_LT(count([&] { return ++asked == 2; }), 100000u);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(count([] { return false; }), 100001u);
}

} // namespace

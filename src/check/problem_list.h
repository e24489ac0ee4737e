#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// One thing wrong with a map, where it was found. A note tells of what the
// world editor's own maps do too, which the game and the editor take as it
// is: worth knowing, never a problem.
struct MapProblem {
    std::string File; // relative to the map folder, its parts joined by "/"
    int Line = 0;     // counted from 1; 0 when it is the whole file's
    std::string Text;
    bool Note = false;

    bool operator==(const MapProblem&) const = default;
};

// "<file>:<line>: <text>", or "<file>: <text>" for the whole file's; a
// note's text starts "note: ".
std::string ProblemLine(const MapProblem& problem);

// A kind of problem or note and how many of it were found.
struct KindCount {
    std::string Kind;
    std::size_t Count = 0;

    bool operator==(const KindCount&) const = default;
};

// Problems and notes as the check finds them, each told in parts. A hostile
// file may hold billions: the first ProblemsKeptPerFile found in each file
// are kept, and the others only counted, in a few steps each.
inline constexpr std::size_t ProblemsKeptPerFile = 1000;

class ProblemList {
public:
    // `kind` names the sort of problem, for the count of each: a short
    // plural phrase ("doors not led back"), a literal, since only its view
    // is kept.
    void Add(std::string_view file, int line, std::string_view kind,
             std::initializer_list<std::string_view> parts);
    void AddNote(std::string_view file, int line, std::string_view kind,
                 std::initializer_list<std::string_view> parts);
    // By file, then by line; those of one line in the order found. A file
    // with problems left out ends with "and N more problems in this file",
    // and one with notes left out with the like note, lines of the whole
    // file's.
    std::vector<MapProblem> Sorted() &&;
    // Every problem found, those left out included; notes are not problems.
    std::size_t Count() const { return Found; }
    bool Empty() const { return Found == 0; }
    // Every note found, those left out included.
    std::size_t NoteCount() const { return NotesFound; }
    // How many problems, or notes, of each kind were found, those left out
    // included: the most frequent first, kinds of one count by name.
    std::vector<KindCount> ProblemKinds() const { return ByCount(ProblemsByKind); }
    std::vector<KindCount> NoteKinds() const { return ByCount(NotesByKind); }

private:
    struct Tally {
        std::size_t Kept = 0;
        std::size_t ProblemsLeftOut = 0;
        std::size_t NotesLeftOut = 0;
    };
    using KindTally = std::map<std::string_view, std::size_t>;
    static std::vector<KindCount> ByCount(const KindTally& kinds);
    Tally& TallyOf(std::string_view file);
    void Keep(std::string_view file, int line, std::initializer_list<std::string_view> parts,
              bool note);

    std::vector<MapProblem> Problems;
    // Ordered rather than hashed: file names come from the folder being read.
    std::map<std::string, Tally, std::less<>> Files;
    // The file of the problem added last, whose problems mostly come together.
    std::string LastFile;
    Tally* LastTally = nullptr;
    std::size_t Found = 0;
    std::size_t NotesFound = 0;
    KindTally ProblemsByKind;
    KindTally NotesByKind;
};

// "0x" and eight upper-case hexadecimal digits, as the files write
// identifiers.
std::string HexText(std::uint32_t value);

#include "settings_file/key_depth.h"

#include "settings_file/settings_text.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

enum class Inside { Nothing, Text, Literal, LongText, LongLiteral, Comment };

// Where in TOML's shapes a character outside texts and comments falls.
enum class Place { LineStart, Key, Header, Value };

// A list or inline table a value opened, and how deep it lies.
struct Open {
    bool Table;
    int Depth;
};

// Follows the text as far as depth goes: where keys, table names, lists and
// inline tables begin and end. The TOML reader stops at the first fault, so
// up to there the count here is never below the depth the reader builds;
// after it, what the text gets wrong is the reader's to say.
class DepthScan {
public:
    DepthScan(std::string_view text, std::string_view source) : Text(text), Source(source) {}

    void Run() {
        for (At = 0; At < Text.size(); ++At) {
            const char c = Text[At];
            const bool ended = InsideStep(c);
            if (c == '\n')
                ++Line;
            if (ended)
                Structure(c);
        }
    }

private:
    // Fails when something lies deeper than MaxKeyDepth.
    void Reach(int depth) const {
        if (depth > MaxKeyDepth)
            throw SettingsFileError(std::string(Source) + ":" + std::to_string(Line) +
                                    ": keys and lists nested more than " +
                                    std::to_string(MaxKeyDepth) + " deep");
    }

    // How deep the table a key here goes into lies.
    int KeyBase() const { return Opened.empty() ? TableDepth : Opened.back().Depth; }

    // Follows texts and comments; whether the character is outside them.
    bool InsideStep(char c) {
        const std::string_view rest = Text.substr(At);
        switch (In) {
        case Inside::Nothing:
            if (rest.starts_with("\"\"\"") || rest.starts_with("'''")) {
                In = c == '"' ? Inside::LongText : Inside::LongLiteral;
                At += 2;
            } else if (c == '"' || c == '\'') {
                In = c == '"' ? Inside::Text : Inside::Literal;
            } else if (c == '#') {
                In = Inside::Comment;
            } else {
                return true;
            }
            // A quoted key starts a key like a bare one.
            if (Where == Place::LineStart && In != Inside::Comment)
                StartKey();
            return false;
        case Inside::Text:
        case Inside::LongText:
            if (c == '\\' && At + 1 < Text.size()) {
                if (Text[At + 1] == '\n')
                    ++Line;
                ++At;
            } else if (In == Inside::Text ? (c == '"' || c == '\n') : rest.starts_with("\"\"\"")) {
                At += In == Inside::Text ? 0 : 2;
                In = Inside::Nothing;
                return c == '\n';
            }
            return false;
        case Inside::Literal:
            if (c == '\'' || c == '\n')
                In = Inside::Nothing;
            return c == '\n';
        case Inside::LongLiteral:
            if (rest.starts_with("'''")) {
                At += 2;
                In = Inside::Nothing;
            }
            return false;
        case Inside::Comment:
            if (c == '\n')
                In = Inside::Nothing;
            return c == '\n';
        }
        return false;
    }

    void StartKey() {
        Where = Place::Key;
        Dots = 0;
    }

    void Push(bool table, int depth) {
        Reach(depth);
        Opened.push_back({table, depth});
        if (table) {
            StartKey();
        } else {
            Where = Place::Value;
            ValueDepth = depth + 1;
        }
    }

    void Structure(char c) {
        if (c == '\n' && Opened.empty()) {
            Where = Place::LineStart;
            return;
        }
        switch (Where) {
        case Place::LineStart:
            if (c == '[') {
                StartHeader();
            } else if (c != ' ' && c != '\t' && c != '\r') {
                StartKey();
                Structure(c);
            }
            break;
        case Place::Key:
            if (c == '.') {
                Reach(KeyBase() + ++Dots + 1);
            } else if (c == '=') {
                ValueDepth = KeyBase() + Dots + 1;
                Reach(ValueDepth);
                Where = Place::Value;
            } else if (c == '}') {
                Close(true);
            }
            break;
        case Place::Header:
            if (c == '.') {
                Parts.push_back(At);
                Reach(static_cast<int>(Parts.size()));
            } else if (c == ']') {
                EndHeader();
            }
            break;
        case Place::Value:
            if (c == '[' || c == '{') {
                Push(c == '{', ValueDepth);
            } else if (c == ']' || c == '}') {
                Close(c == '}');
            } else if (c == ',' && !Opened.empty()) {
                if (Opened.back().Table)
                    StartKey();
                else
                    ValueDepth = Opened.back().Depth + 1;
            }
            break;
        }
    }

    // A closer that matches what is open closes it; any other is a fault
    // the reader stops at.
    void Close(bool table) {
        if (!Opened.empty() && Opened.back().Table == table)
            Opened.pop_back();
        Where = Place::Value;
    }

    void StartHeader() {
        Where = Place::Header;
        ArrayHeader = At + 1 < Text.size() && Text[At + 1] == '[';
        At += ArrayHeader ? 1 : 0;
        Parts = {At + 1};
    }

    // A part of a table's name as TOML compares it: a bare or quoted name
    // without its quotes; nothing for a quoted name with escapes, which
    // could be any name.
    std::optional<std::string> PartName(std::size_t begin, std::size_t end) const {
        std::string_view part = Text.substr(begin, end - begin);
        while (!part.empty() && (part.front() == ' ' || part.front() == '\t'))
            part.remove_prefix(1);
        while (!part.empty() && (part.back() == ' ' || part.back() == '\t'))
            part.remove_suffix(1);
        if (part.size() >= 2 && (part.front() == '"' || part.front() == '\'')) {
            if (part.front() == '"' && part.find('\\') != std::string_view::npos)
                return std::nullopt;
            part = part.substr(1, part.size() - 2);
        }
        return std::string(part);
    }

    // [a.b.c] names a table 3 deep, [[a.b.c]] a list 3 deep of tables 4
    // deep. Each part that names a list of tables leads into its last table,
    // one deeper again.
    void EndHeader() {
        Parts.push_back(At);
        const std::size_t parts = Parts.size() - 1;
        std::string path;
        bool unknown = false;
        int depth = 0;
        for (std::size_t p = 0; p < parts; ++p) {
            const std::optional<std::string> name = PartName(Parts[p] + (p > 0), Parts[p + 1]);
            unknown = unknown || !name;
            if (p > 0)
                path += '\n';
            path += name.value_or("");
            ++depth;
            if (p + 1 < parts && (unknown || EscapedListTables || ListTables.contains(path)))
                ++depth;
        }
        if (ArrayHeader) {
            ++depth;
            if (unknown)
                EscapedListTables = true;
            else
                ListTables.insert(path);
            At += At + 1 < Text.size() && Text[At + 1] == ']' ? 1 : 0;
        }
        Reach(depth);
        TableDepth = depth;
        Where = Place::Value;
    }

    std::string_view Text;
    std::string_view Source;
    std::size_t At = 0;
    int Line = 1;
    Inside In = Inside::Nothing;
    Place Where = Place::LineStart;
    int Dots = 0;       // in the key read
    int ValueDepth = 0; // of a list or table a value here would open
    int TableDepth = 0; // of the table the last header named
    std::vector<Open> Opened;
    bool ArrayHeader = false;
    std::vector<std::size_t> Parts;   // where the header's parts begin, then where it ends
    std::set<std::string> ListTables; // the lists of tables named, their parts joined by LF
    bool EscapedListTables = false;   // one named with escapes, which could be any
};

} // namespace

void CheckKeyDepth(std::string_view text, std::string_view source) {
    DepthScan(text, source).Run();
}

#include "gas/gas_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads any bytes as a gas file twice: once entering every block, once only
// those on odd lines. Beyond the sanitizers' findings it stops on what the
// reader promises: every view lies inside the text, on the line it is
// handed out with; the depth goes down a block at each end; a fault lies on
// a line of the text; and the faults are the same whichever blocks are
// entered, as a block not entered is still read through.

namespace {

struct Lines {
    std::string_view Text;
    std::vector<int> At; // the line of each byte, counted from 1

    explicit Lines(std::string_view text) : Text(text), At(text.size() + 1) {
        int line = 1;
        for (std::size_t i = 0; i < text.size(); ++i) {
            At[i] = line;
            if (text[i] == '\n')
                ++line;
        }
        At[text.size()] = line;
    }

    [[noreturn]] static void Fail(const char* what, int line) {
        std::fprintf(stderr, "gas reader: %s (line %d)\n", what, line);
        std::abort();
    }

    // A view that is not empty starts inside the text, on line (0: any).
    void Expect(std::string_view view, int line, const char* what) const {
        if (view.empty())
            return;
        if (view.data() < Text.data() || view.data() + view.size() > Text.data() + Text.size())
            Fail(what, line);
        const auto start = static_cast<std::size_t>(view.data() - Text.data());
        // Touches both ends, so that a view into freed or foreign memory is
        // a finding of its own.
        volatile char first = view.front(), last = view.back();
        (void)first;
        (void)last;
        if (line != 0 && At[start] != line)
            Fail(what, line);
    }
};

// The faults told, each as "<line>: <message>".
template <class Wanted>
std::vector<std::string> Walk(std::string_view text, const Lines& lines, Wanted wanted) {
    std::vector<std::string> faults;
    GasReader gas(text, [&](int line, std::initializer_list<std::string_view> parts) {
        if (line < 1 || line > lines.At.back())
            Lines::Fail("a fault off the text", line);
        std::string fault = std::to_string(line) + ": ";
        for (const std::string_view part : parts)
            fault.append(part);
        faults.push_back(std::move(fault));
    });
    while (true) {
        const std::size_t depth = gas.Depth();
        const std::optional<GasItem> item = gas.Next();
        if (!item && depth == 0)
            break;
        if (!item) {
            if (gas.Depth() != depth - 1)
                Lines::Fail("a block's end that does not leave it", 0);
            continue;
        }
        if (item->IsBlock) {
            const GasBlock& block = item->Block;
            if (block.Line < 1)
                Lines::Fail("a block without a line", block.Line);
            lines.Expect(block.Type, block.Line, "a block's type");
            lines.Expect(block.Name, block.Line, "a block's name");
            if (wanted(block))
                gas.Enter();
            if (gas.Depth() > GasDeepestBlock)
                Lines::Fail("a block deeper than the deepest", block.Line);
            continue;
        }
        const GasValue& value = item->Value;
        if (value.Line < 1)
            Lines::Fail("a value without a line", value.Line);
        lines.Expect(value.Type, 0, "a value's type");
        lines.Expect(value.Name, value.Line, "a value's name");
        lines.Expect(value.Text, 0, "a value's text");
    }
    if (gas.Next())
        Lines::Fail("something after the end", 0);
    return faults;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Lines lines(text);
    const std::vector<std::string> all = Walk(text, lines, [](const GasBlock&) { return true; });
    const std::vector<std::string> some =
        Walk(text, lines, [](const GasBlock& block) { return block.Line % 2 == 1; });
    if (all != some)
        Lines::Fail("faults that depend on the blocks entered", 0);
    return 0;
}

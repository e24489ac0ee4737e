#include "gas/gas_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

// Reads any bytes as a gas file and walks every block and value, since the
// values are read again from the text only as they are walked. Beyond the
// sanitizers' findings it stops on what the reader promises: every view
// lies inside the text, on the line it is reported on, and the errors come
// in order of lines.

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Lines lines(text);
    const GasDocument gas = ReadGas(text);

    std::vector<const GasBlock*> open = {&gas.Root()};
    while (!open.empty()) {
        const GasBlock& block = *open.back();
        open.pop_back();
        if (&block != &gas.Root()) {
            if (block.Line < 1)
                Lines::Fail("a block without a line", block.Line);
            lines.Expect(block.Type(), block.Line, "a block's type");
            lines.Expect(block.Name(), block.Line, "a block's name");
        }
        for (const GasValue& value : block.Values()) {
            if (value.Line < 1)
                Lines::Fail("a value without a line", value.Line);
            lines.Expect(value.Type, 0, "a value's type");
            lines.Expect(value.Name, value.Line, "a value's name");
            lines.Expect(value.Text, 0, "a value's text");
        }
        (void)block.Find("guid");
        for (const GasBlock& inner : block.Blocks())
            open.push_back(&inner);
    }

    int previous = 0;
    for (const GasError& error : gas.Errors()) {
        if (error.Line < previous || error.Line < 1 || error.Line > lines.At.back())
            Lines::Fail("an error out of order or off the text", error.Line);
        previous = error.Line;
    }
    return 0;
}

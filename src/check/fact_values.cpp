#include "check/fact_values.h"

#include "gas/gas_numbers.h"
#include "text/ascii.h"

std::optional<std::uint32_t> HexOf(std::string_view text, int line, const FactFile& file,
                                   std::string_view what) {
    const std::optional<std::uint32_t> value = ReadHex(text);
    if (!value)
        file.Report(line, {what, " '", text, "' is not a hexadecimal number"});
    return value;
}

std::optional<std::int32_t> IntegerOf(std::string_view text, int line, const FactFile& file,
                                      std::string_view what) {
    const std::optional<std::int32_t> value = ReadWholeNumber(text);
    if (!value)
        file.Report(line, {what, " '", text, "' is not a whole number"});
    return value;
}

std::optional<std::uint32_t> PositionNode(const GasValue& position, const FactFile& file) {
    const std::vector<std::string_view> fields = Fields(position.Text);
    const std::optional<std::uint32_t> node =
        fields.size() == 4 ? ReadHex(fields[3]) : std::nullopt;
    if (!node)
        file.Report(position.Line, {"the position '", position.Text, "' is not x,y,z,0xNODE"});
    return node;
}

const GasBlock* FirstOfType(const GasBlockRange& blocks, std::string_view type) {
    for (const GasBlock& block : blocks)
        if (SameTextIgnoringCase(block.Type(), type))
            return &block;
    return nullptr;
}

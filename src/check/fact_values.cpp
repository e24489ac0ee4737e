/*
 * Turns the text of gas values into numbers for the check, and reports each value that holds none
 * to the file's problem list. HexOf and IntegerOf read a single number. NumbersOf checks the form
 * of a whole list before reading its fields. PositionNode reads only the node at the end of a
 * position. Each returns nothing after reporting, so a caller only has to skip the fact.
 */
#include "check/fact_values.h"

#include "gas/gas_numbers.h"

namespace {

constexpr std::string_view HexRange = "0x00000000 to 0xFFFFFFFF";
constexpr std::string_view WholeRange = "-2147483648 to 2147483647";

// The words of every number written in its form whose value lies beyond the
// range it takes, a door's 2147483648 or a node's 0x100000000.
void ReportOutOfRange(const FactFile& file, int line, std::string_view what, std::string_view text,
                      std::string_view range) {
    file.Report(line, "values out of range", {what, " '", text, "' is out of range (", range, ")"});
}

} // namespace

std::optional<std::uint32_t> HexOf(std::string_view text, int line, const FactFile& file,
                                   std::string_view what) {
    const std::optional<std::uint32_t> value = ReadHex(text);
    // A text in hexadecimal form that ReadHex still refuses is counted as out of range; any other
    // refused text is no number at all.
    if (!value && IsHexText(text))
        ReportOutOfRange(file, line, what, text, HexRange);
    else if (!value)
        file.Report(line, "values that are no number",
                    {what, " '", text, "' is not a hexadecimal number"});
    return value;
}

std::optional<std::int32_t> IntegerOf(std::string_view text, int line, const FactFile& file,
                                      std::string_view what) {
    const std::optional<std::int32_t> value = ReadWholeNumber(text);
    if (!value && IsWholeNumberText(text))
        ReportOutOfRange(file, line, what, text, WholeRange);
    else if (!value)
        file.Report(line, "values that are no number",
                    {what, " '", text, "' is not a whole number"});
    return value;
}

std::optional<std::vector<std::int64_t>> NumbersOf(const GasValue& list, std::string_view noun,
                                                   std::initializer_list<NumberField> fields,
                                                   std::string_view shape, const FactFile& file) {
    const std::vector<std::string_view> texts = Fields(list.Text);
    const auto field = [&](std::size_t k) { return fields.begin()[k]; };
    const auto inForm = [&](std::size_t k) {
        return field(k).Hex ? IsHexText(texts[k]) : IsWholeNumberText(texts[k]);
    };
    // The size is compared before the loop runs, so texts[k] is only indexed when there are as
    // many texts as fields. A list in the wrong form gets one report and no range reports.
    bool shaped = texts.size() == fields.size();
    for (std::size_t k = 0; shaped && k < texts.size(); ++k)
        shaped = inForm(k);
    if (!shaped) {
        file.Report(list.Line, "values of the wrong form",
                    {noun, " '", list.Text, "' is not ", shape});
        return std::nullopt;
    }
    std::vector<std::int64_t> numbers;
    // Every field is read even after one fails, so each field out of range gets its own report. An
    // int64 holds both unsigned 32-bit and signed 32-bit values.
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const std::optional<std::int64_t> number =
            field(k).Hex ? std::optional<std::int64_t>(ReadHex(texts[k]))
                         : std::optional<std::int64_t>(ReadWholeNumber(texts[k]));
        if (number)
            numbers.push_back(*number);
        else
            ReportOutOfRange(file, list.Line, field(k).What, texts[k],
                             field(k).Hex ? HexRange : WholeRange);
    }
    // A shorter list means at least one field was reported out of range.
    if (numbers.size() != fields.size())
        return std::nullopt;
    return numbers;
}

std::optional<std::uint32_t> PositionNode(const GasValue& position, const FactFile& file) {
    const std::vector<std::string_view> fields = Fields(position.Text);
    // Only the count of fields and the form of the fourth are checked; x, y and z are never read
    // here.
    if (fields.size() == 4 && IsHexText(fields[3]))
        return HexOf(fields[3], position.Line, file, "the position's node");
    file.Report(position.Line, "values of the wrong form",
                {"the position '", position.Text, "' is not x,y,z,0xNODE"});
    return std::nullopt;
}

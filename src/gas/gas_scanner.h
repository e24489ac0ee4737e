#pragma once

#include "gas/gas_reader.h"

#include <cstddef>
#include <initializer_list>
#include <string_view>

// The statements of gas text, one at a time, for GasReader. Each call
// starts at At and leaves it past what was read, with Line counting the
// line breaks passed (up to GasLastLine). What cannot be read goes to the
// faults, when there are any.
class GasScanner {
public:
    enum class Statement { Header, RawText, OpenBrace, CloseBrace, Value };

    GasScanner(const char* at, const char* end, const GasFaults& faults)
        : At(at), End(end), Faults(faults) {}

    // Past blanks, line breaks and comments; false at the end of the text.
    bool SkipBlanks();
    // What starts at At, once SkipBlanks found something.
    Statement Next() const;
    // At "[[" where a statement starts: past the raw text, which is an error.
    void SkipRawText();
    // At "[": past the header; the text between the brackets.
    std::string_view ReadHeader();
    // At a value: true with it read, even when its end was faulty; false
    // when the statement holds none.
    bool ReadValue(GasValue& value);

    void Fail(int line, std::initializer_list<std::string_view> parts);

    const char* At;
    const char* End;
    int Line = 1;

private:
    void CountLines(const char* begin, const char* end);
    void AddLines(std::size_t count);
    bool StartsComment(const char* p) const;
    void SkipToLineEnd();
    bool SkipBlockComment();
    void SkipRestOfStatement();
    bool SemicolonLaterOnLine(const char* from) const;
    void NeitherValueNorBlock(std::string_view text);
    bool NameAndType(GasValue& value, std::string_view left);
    bool Quoted(GasValue& value);
    bool Raw(GasValue& value);
    void EndAfterText(const GasValue& value);
    void Bare(GasValue& value);
    void CutShortByComment(GasValue& value, const char* begin);
    void SkipQuotedPart(const GasValue& value, bool& reported);

    const GasFaults& Faults;
};

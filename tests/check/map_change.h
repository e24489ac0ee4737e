#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

// One change to a file of a map, as the check tests make them: a text
// replaced where it stands once, the whole file written, or the file removed.
struct Change {
    enum class Kind { Replace, Write, Remove };
    Kind What;
    std::string File;
    std::string From;
    std::string To;
};

inline Change Replace(std::string file, std::string from, std::string to) {
    return {Change::Kind::Replace, std::move(file), std::move(from), std::move(to)};
}
inline Change Write(std::string file, std::string text) {
    return {Change::Kind::Write, std::move(file), {}, std::move(text)};
}
inline Change Remove(std::string file) {
    return {Change::Kind::Remove, std::move(file), {}, {}};
}

// A Replace change made to the file's text; a text that the file does not
// hold exactly once fails the test and leaves the text as it was.
inline void ReplaceOnce(std::string& text, const Change& change) {
    const std::size_t at = text.find(change.From);
    if (at == std::string::npos || text.find(change.From, at + 1) != std::string::npos) {
        ADD_FAILURE() << change.File << " does not hold once: " << change.From;
        return;
    }
    text.replace(at, change.From.size(), change.To);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The English wording of the core's texts: what the command-line tool shows and the program's English.
#include "base/errors.hpp"
#include "base/user_text.hpp"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace velmor {
namespace {

// Markers are replaced in one pass. Text inserted from an argument is not scanned again, a marker
// without an argument stays as written, and a % that starts no marker is kept.
TEST(UserText, FillPatternReplacesEachMarkerOnce) {
    struct Case {
        const char* pattern;
        std::vector<std::string> arguments;
        const char* expected;
    };
    const Case cases[] = {
        {"no marker", {}, "no marker"},
        {"%1 of %2", {"12", "40"}, "12 of 40"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1", {"50 %2 %1"}, "50 %2 %1"},     // values are not searched for markers
        {"%1 and %2", {"one"}, "one and %2"}, // a missing value leaves its marker
        {"100% sure, %", {}, "100% sure, %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fillPattern(c.pattern, c.arguments), c.expected) << c.pattern;
}

TEST(UserText, EnglishWordingOfIdentities) {
    // A plain text passes through unchanged, while an identified text fills its English pattern
    // with its arguments in order.
    EXPECT_EQ(englishText(plainText("Invalid file")), "Invalid file");
    EXPECT_EQ(englishText({TextId::RecordsKeptAfterCancel, {"1000", "2880"}}),
              "Reading cancelled: the first 1000 of 2880 records were read and loaded.");
    EXPECT_EQ(englishText({TextId::ConnectionFailed, {}}), "Connexion Failed !");
}

// Opening a file has its own text identity, and the message gives the path, the system's error
// text and the errno number. The last check of each case requires the English of text() to equal
// what(), so either one can be shown.
TEST(UserText, FileErrorsCarryTheirActionAndKeepTheirEnglish) {
    const FileError open("/data/a.mra", "open", ENOENT);
    EXPECT_EQ(open.text().id, TextId::CannotOpenFile);
    EXPECT_EQ(std::string(open.what()), std::string("Cannot open /data/a.mra: ") + std::strerror(ENOENT) +
                                            " (error " + std::to_string(ENOENT) + ")");
    EXPECT_EQ(englishText(open.text()), open.what());

    // An action with no identity of its own falls back to a plain text.
    const FileError other("/data/a.mra", "lock", EACCES);
    EXPECT_EQ(other.text().id, TextId::Plain);
    EXPECT_EQ(englishText(other.text()), other.what());

    // The consequence is added after construction, and it must still reach both what() and text().
    FileError withConsequence("/data/a.xls", "write", ENOSPC);
    withConsequence.addConsequence("nothing was written");
    EXPECT_EQ(withConsequence.text().id, TextId::Plain); // worded as a whole, in English
    EXPECT_EQ(englishText(withConsequence.text()), withConsequence.what());
}

} // namespace
} // namespace velmor

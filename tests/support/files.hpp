// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test helpers: a temporary directory that cleans up after itself, whole-file reads and writes, and a
// comparison of two texts that shows the first differing lines (and never stops at the shorter one).

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace velmor::test {

// Test file helpers. TempDir owns a directory under the system temp path, named after a random
// number. It removes the directory with everything in it when destroyed, and copying is deleted so
// that only one object does the removal. readBytes and writeBytes move whole files in binary mode.
// sameText splits both texts into newline-terminated lines, compares them and reports at most five
// differing lines with their control characters made visible.
class TempDir {
public:
    TempDir() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("velmor-test-" + std::to_string(seed()));
        // An existing directory of the same name is left as it is.
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // The error_code overload keeps the destructor from throwing when removal fails.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // If the file does not open, the iterators meet at once and the result is empty.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary stream flushes and closes at the end of this statement.
    std::ofstream(file, std::ios::binary) << bytes;
}

// Each piece keeps its own '\n'. "a\nb" gives "a\n" and "b", "a\n" gives "a\n" and "", and ""
// gives one empty piece. A missing final newline therefore shows up as a differing last line.
inline std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

// CR, LF and tab become \r, \n and \t, so texts that differ only in line endings show the
// difference.
inline std::string visible(std::string line) {
    std::string out;
    for (char c : line)
        out += c == '\r'   ? std::string("\\r")
               : c == '\n' ? std::string("\\n")
               : c == '\t' ? std::string("\\t")
                           : std::string(1, c);
    return out;
}

// Equal texts, or a failure naming the first differing line with both versions and the line counts.
inline ::testing::AssertionResult sameText(const std::string& expected, const std::string& actual) {
    if (expected == actual)
        return ::testing::AssertionSuccess();
    const auto want = splitLines(expected);
    const auto got = splitLines(actual);
    std::ostringstream report;
    report << "texts differ (expected " << want.size() << " lines, " << expected.size() << " bytes; got "
           << got.size() << " lines, " << actual.size() << " bytes)\n";
    int shown = 0;
    for (std::size_t i = 0; i < std::max(want.size(), got.size()) && shown < 5; ++i) {
        const std::string* a = i < want.size() ? &want[i] : nullptr;
        const std::string* b = i < got.size() ? &got[i] : nullptr;
        if (a && b && *a == *b)
            continue;
        report << "line " << i + 1 << ":\n  - " << (a ? visible(*a) : "<none>") << "\n  + "
               << (b ? visible(*b) : "<none>") << "\n";
        ++shown;
    }
    return ::testing::AssertionFailure() << report.str();
}

} // namespace velmor::test

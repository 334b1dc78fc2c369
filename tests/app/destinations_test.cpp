// SPDX-License-Identifier: GPL-3.0-or-later
// Every writer of the program and the tool against the destinations that once lost data: a link to the file
// being read, a link elsewhere, a folder, a user's file with the temporary suffix, a read-only file and a
// file-size limit. A write either lands whole where the user pointed or leaves every file as it was.
#include "app/base/paths.hpp"
#include "app/display/render.hpp"
#include "data/labels.hpp"
#include "files/dump_conversion.hpp"
#include "files/export.hpp"
#include "files/output_file.hpp"
#include "files/parameter_file.hpp"
#include "files/profile_file.hpp"
#include "support/files.hpp"
#include "support/small_probe.hpp"

#include <QTextStream>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/resource.h>
#include <unistd.h>

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

struct Writer {
    const char* name;
    fs::path source; // the file the writer reads; empty when it reads none
    std::function<void(const fs::path& source, const fs::path& destination, const fs::path& folder)> write;
};

void render(const fs::path& source, const fs::path& destination, const fs::path& folder) {
    QString messages;
    QTextStream errors(&messages);
    if (renderMeasurementFile({toQString(destination), toQString(source), {300, 200}, {}}, folder, errors) != 0)
        throw std::runtime_error(messages.toStdString());
}

std::vector<Writer> writers() {
    const fs::path demo = fs::path(VELMOR_SAMPLES) / "demo.mra";
    return {
        {"export", demo,
         [](const fs::path& source, const fs::path& to, const fs::path&) {
             MeasurementData data;
             exportMeasurements(source, to, data, Labels::english());
         }},
        {"dump conversion", fs::path(VELMOR_TEST_DATA) / "small.dump",
         [](const fs::path& source, const fs::path& to, const fs::path&) {
             convertDump(source, to, smallProbe(), Labels::english());
         }},
        {"copy (read, working file)", demo,
         [](const fs::path& source, const fs::path& to, const fs::path&) { copyFileReplacing(source, to); }},
        {"settings", {},
         [](const fs::path&, const fs::path& to, const fs::path&) { writeProfileString(to, "A", "b", "c"); }},
        {"parameter file", {},
         [](const fs::path&, const fs::path& to, const fs::path&) { saveParameterFile(to, HeaderValues()); }},
        {"render PNG", demo, render},
        {"render BMP", demo, render},
        {"render PDF", demo, render},
    };
}

fs::path destinationFor(const Writer& writer, const fs::path& folder) {
    const std::string name = writer.name;
    if (name.ends_with("BMP"))
        return folder / "out.bmp";
    if (name.ends_with("PDF"))
        return folder / "out.pdf";
    return folder / "out.png";
}

// What the folder holds besides the user's files: temporaries left behind.
std::vector<std::string> temporariesIn(const fs::path& folder) {
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder))
        if (temporaryFileOwner(entry.path().filename().string()))
            left.push_back(entry.path().filename().string());
    return left;
}

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(Destinations, EveryWriterLandsWholeOrLeavesEveryFileAsItWas) {
    for (const Writer& writer : writers()) {
        SCOPED_TRACE(writer.name);
        TempDir folder;
        const fs::path source = folder / "source";
        if (!writer.source.empty())
            fs::copy_file(writer.source, source);
        const std::string sourceBytes = readBytes(source);
        const fs::path out = destinationFor(writer, folder.path());
        auto write = [&] { writer.write(source, out, folder.path()); };

        // A link to the file being read: refused, the source untouched.
        if (!writer.source.empty()) {
            fs::create_symlink(source, out);
            EXPECT_ANY_THROW(write());
            EXPECT_EQ(readBytes(source), sourceBytes);
            fs::remove(out);
        }
        // A link elsewhere: the file it points to is replaced, the link stays.
        writeBytes(folder / "elsewhere", "keep");
        fs::create_symlink(folder / "elsewhere", out);
        EXPECT_NO_THROW(write());
        EXPECT_TRUE(fs::is_symlink(out));
        EXPECT_NE(readBytes(folder / "elsewhere"), "keep");
        fs::remove(out);
        // A folder: refused, still a folder.
        fs::create_directory(out);
        EXPECT_ANY_THROW(write());
        EXPECT_TRUE(fs::is_directory(out));
        fs::remove(out);
        // The user's own "NAME.writing" is never touched, and the replaced file keeps its permissions.
        fs::path users = out;
        users += ".writing";
        writeBytes(users, "mine");
        writeBytes(out, "old");
        fs::permissions(out, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_NO_THROW(write());
        EXPECT_EQ(readBytes(users), "mine");
        EXPECT_NE(readBytes(out), "old");
        EXPECT_EQ(fs::status(out).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        // A file-size limit: the write fails with its reason, the old file stays whole.
        writeBytes(out, "old");
        {
            FileSizeLimit limit(4);
            EXPECT_ANY_THROW(write());
        }
        EXPECT_EQ(readBytes(out), "old");
        // A read-only file is refused (the superuser may write it anyway).
        if (::geteuid() != 0) {
            fs::permissions(out, fs::perms::owner_read);
            EXPECT_ANY_THROW(write());
            EXPECT_EQ(readBytes(out), "old");
        }
        EXPECT_EQ(temporariesIn(folder.path()), std::vector<std::string>());
    }
}

} // namespace
} // namespace velmor::test

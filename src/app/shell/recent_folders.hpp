// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder last used for each kind of file, kept in section "DIRECTORY" of the settings file, so that the
// file dialogs open there again, in this run and the next.

#include <QString>
#include <filesystem>

namespace velmor {

enum class FileKind { Measurements, Exports, Pictures };

class RecentFolders {
public:
    explicit RecentFolders(std::filesystem::path settings) : settings_(std::move(settings)) {}
    // The folder last used for that kind; empty when none was kept or it is gone.
    QString folder(FileKind kind) const;
    // Keeps the folder of a file just chosen. Throws FileError when the settings file cannot be written.
    void remember(FileKind kind, const QString& file) const;

private:
    std::filesystem::path settings_;
};

} // namespace velmor

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File names between Qt and the core, in the file system's own encoding.

#include <QFile>
#include <QString>
#include <filesystem>

namespace velmor {

inline std::filesystem::path toPath(const QString& name) {
    return QFile::encodeName(name).toStdString();
}
inline QString toQString(const std::filesystem::path& path) {
    return QFile::decodeName(path.c_str());
}

} // namespace velmor

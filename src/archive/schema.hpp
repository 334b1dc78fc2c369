// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The archive's tables, numbered by a schema version kept in the archive itself. Opening brings an older
// archive up to this version, one migration after the other in one transaction; an archive written by a
// newer Velmor is refused and left as it is.

#include "archive/database.hpp"

namespace velmor::archive {

inline constexpr int kSchemaVersion = 1;

// Throws ArchiveError (newer version, or a failure, after which the archive is as it was).
void prepareSchema(Database& database);

// The schema version an archive holds (0 for an empty database).
int schemaVersion(Database& database);

} // namespace velmor::archive

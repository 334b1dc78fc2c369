// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message of a measurement file that "Open" refused: "Invalid file" and why, in the loader's words (the
// file, the line and what was found there), with the control characters it quotes shown as signs instead of
// escapes ("\t" as "→").

#include <QString>

namespace velmor {

QString refusedFileText(const QString& reason);

} // namespace velmor

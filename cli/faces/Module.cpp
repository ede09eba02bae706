// SPDX-License-Identifier: GPL-3.0-or-later
// The entry quillmark-cli resolves after loading this module (see cli/Faces.h).
#include "cli/Faces.h"
#include "cli/faces/FaceCommands.h"

extern "C" Q_DECL_EXPORT void quillmark_cli_run_faces(const CliCommand& command, const QString& program, CliResult& result)
{
    RunFaces(command, program, result);
}

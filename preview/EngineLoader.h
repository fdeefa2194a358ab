#pragma once

#include "preview/PreviewEngine.h"

#include <QString>

// Finds and loads the preview's engine module and prepares what the engine needs before it
// starts: a shared OpenGL context (software drawing when none can be made) and the sandbox,
// which is switched off for root only. Nothing of the engine is loaded before the first call.
namespace EngineLoader {

struct Result {
    PreviewEngineCreateFunction create = nullptr;
    bool openGl = false;
    QString error;  // what the pane says when `create` is null
};

// The folder looked in first; tests and benchmarks name their build folder. The program looks
// beside itself and in its library folder.
void setModuleFolder(const QString& folder);
Result load();
// Whether the engine's library is in the process (for tests: it must not be before the pane is
// first shown).
bool engineInProcess();

}  // namespace EngineLoader

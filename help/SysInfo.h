#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The system information program: the first of a short list of common ones that is found on
// PATH. It is started by its absolute path with fixed arguments, never through a shell.
namespace SysInfo {

struct Program {
    QString program;        // a bare name in the list; an absolute path once found
    QStringList arguments;  // fixed, never built from outside input

    bool operator==(const Program&) const = default;
};

// The programs looked for, in order of preference.
const QList<Program>& Candidates();

using ExecutableCheck = std::function<bool(const QString& absolutePath)>;

// Whether the path names an executable regular file.
bool IsExecutableFile(const QString& absolutePath);

// The first candidate found in the folders of `pathVariable` (":"-separated, searched in
// order). Empty and relative entries are skipped, so nothing is ever run from the current
// folder. nullopt when no candidate is found.
std::optional<Program> Find(const QString& pathVariable,
                            const ExecutableCheck& isExecutable = IsExecutableFile);

}  // namespace SysInfo

/*
 * Searches the absolute folders of a PATH-style string for the first program of a fixed list.
 * Candidates form the outer loop, so a preferred program in a later folder beats a lesser one in
 * an earlier folder; "/usr/bin::bin:/usr/local/bin" is searched as /usr/bin then /usr/local/bin.
 * The executable check can be swapped; the default needs an executable regular file.
 */
#include "help/SysInfo.h"

#include <QDir>
#include <QFileInfo>

namespace SysInfo {

const QList<Program>& Candidates()
{
    // Graphical system information programs of the common desktops, the general ones first.
    static const QList<Program> list{
        {QStringLiteral("hardinfo2"), {}},
        {QStringLiteral("hardinfo"), {}},
        {QStringLiteral("kinfocenter"), {}},
        {QStringLiteral("xfce4-about"), {}},
    };
    return list;
}

bool IsExecutableFile(const QString& absolutePath)
{
    const QFileInfo info(absolutePath);
    return info.isFile() && info.isExecutable();
}

std::optional<Program> Find(const QString& pathVariable, const ExecutableCheck& isExecutable)
{
    QList<QDir> folders;
    for (const QString& entry : pathVariable.split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(entry))
            folders.append(QDir(entry));
    }
    for (const Program& candidate : Candidates()) {
        for (const QDir& folder : folders) {
            const QString path = QDir::cleanPath(folder.filePath(candidate.program));
            if (isExecutable(path))
                return Program{path, candidate.arguments};
        }
    }
    return std::nullopt;
}

}  // namespace SysInfo

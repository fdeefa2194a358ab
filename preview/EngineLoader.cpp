#include "preview/EngineLoader.h"

#include "preview/PreviewPolicy.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QOpenGLContext>
#include <QStringList>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

QT_BEGIN_NAMESPACE
// Qt's shared context, which the engine draws through; Qt makes it at start only when asked
// before the application object exists, and that costs every start a graphics context.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
QT_END_NAMESPACE

namespace EngineLoader {

namespace {

QString& moduleFolder()
{
    static QString folder;
    return folder;
}

QStringList candidates()
{
    const QString app = QCoreApplication::applicationDirPath();
    QStringList folders;
    if (!moduleFolder().isEmpty())
        folders << moduleFolder();
    folders << app << app + QStringLiteral("/" ZENFO_ENGINE_RELATIVE_DIR);
    QStringList files;
    for (const QString& folder : folders)
        files << folder + u'/' + QLatin1StringView(PreviewEngineModule::FileName);
    return files;
}

// Whether this process may make the namespaces the engine's sandbox closes itself in.
bool userNamespacesWork()
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0)
        _exit(unshare(CLONE_NEWUSER | CLONE_NEWPID | CLONE_NEWNET) == 0 ? 0 : 1);
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool sandboxDisabledByUser()
{
    return !qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX") ||
        qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--no-sandbox") ||
        QCoreApplication::arguments().contains(QStringLiteral("--no-sandbox"));
}

// The sandbox as this system allows it; false when the engine cannot start.
bool prepareSandbox()
{
    const bool root = geteuid() == 0;
    const bool byUser = sandboxDisabledByUser();
    const PreviewPolicy::Sandbox sandbox = PreviewPolicy::SandboxFor(
        root, byUser, root || byUser || userNamespacesWork());
    if (sandbox == PreviewPolicy::Sandbox::Unusable)
        return false;
    // The engine refuses to start as root with its sandbox on.
    if (root)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return true;
}

// The context the engine shares its pictures through. Without one it cannot start; when no
// OpenGL context can be made, the uncreated one still lets it start and draw in software.
bool prepareSharedContext()
{
    if (QOpenGLContext* existing = qt_gl_global_share_context())
        return existing->isValid();
    auto* context = new QOpenGLContext(qApp);
    const bool created = context->create();
    qt_gl_set_global_share_context(context);
    return created;
}

Result tryLoad()
{
    Result r;
    if (!prepareSandbox()) {
        r.error = PreviewPolicy::SandboxUnusableText();
        return r;
    }
    QString reason = QStringLiteral("non trovato");
    for (const QString& file : candidates()) {
        if (!QFileInfo::exists(file))
            continue;
        r.openGl = prepareSharedContext();
        auto* library = new QLibrary(file, qApp);
        if (!library->load()) {
            reason = library->errorString();
            continue;
        }
        const auto version = reinterpret_cast<PreviewEngineVersionFunction>(
            library->resolve(PreviewEngineModule::VersionSymbol));
        if (!version || version() != PreviewEngineModule::Version) {
            reason = QStringLiteral("versione diversa da quella del programma");
            continue;
        }
        r.create = reinterpret_cast<PreviewEngineCreateFunction>(
            library->resolve(PreviewEngineModule::CreateSymbol));
        if (r.create)
            return r;
    }
    r.error = PreviewPolicy::ModuleMissingText(QLatin1StringView(PreviewEngineModule::FileName) +
                                               QStringLiteral(": ") + reason);
    return r;
}

}  // namespace

void setModuleFolder(const QString& folder)
{
    moduleFolder() = folder;
}

Result load()
{
    // A module that loaded stays; after a failure the next showing of the pane tries again.
    static Result loaded;
    if (loaded.create)
        return loaded;
    const Result result = tryLoad();
    if (result.create)
        loaded = result;
    return result;
}

bool engineInProcess()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("libQt6WebEngineCore");
}

}  // namespace EngineLoader

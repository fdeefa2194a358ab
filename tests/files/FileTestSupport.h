#pragma once

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#endif

// The main window fixture plus small file helpers for the open and save flows.
class FileFixture : public EditorFixture {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        const QString p = path(name);
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            ADD_FAILURE() << "cannot write " << p.toStdString();
        return p;
    }

    static QByteArray readFile(const QString& p)
    {
        QFile f(p);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray("<missing>");
        return f.readAll();
    }

    // Opens `p` through "&Apri..." as if chosen in the dialog.
    void openThroughMenu(const QString& p)
    {
        platform.fileNames.push_back(p);
        ASSERT_TRUE(trigger(QStringLiteral("mnuFileApri")));
    }

    QList<ScriptedPlatform::Call> boxes() const
    {
        return platform.callsOf(ScriptedPlatform::Kind::MessageBox);
    }
};

#ifdef Q_OS_LINUX
// Mounts a tmpfs of `size` at `folder` while it lives (root only).
class SmallDisk {
public:
    SmallDisk(const QString& folder, const char* size)
        : native_(QFile::encodeName(folder))
    {
        QDir().mkpath(folder);
        const QByteArray options = QByteArray("size=") + size;
        mounted_ = ::mount("tmpfs", native_.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(native_.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return mounted_; }
    // Makes it read-only, files and all.
    bool makeReadOnly() const
    {
        return ::mount(nullptr, native_.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QByteArray native_;
    bool mounted_ = false;
};

// Takes every free byte of the disk that holds `folder`; returns the filler's path.
inline QString FillDisk(const QString& folder)
{
    const QString filler = folder + QStringLiteral("/riempitivo");
    QFile f(filler);
    if (f.open(QIODevice::WriteOnly)) {
        while (f.write(QByteArray(512, 'x')) > 0 && f.flush()) { }
    }
    return filler;
}

// Lowers the largest file size this process may write, so a write fails half-way.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool ok() const { return ok_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
    bool ok_ = false;
};
#endif

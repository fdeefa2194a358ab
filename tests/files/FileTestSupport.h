#pragma once

#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>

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

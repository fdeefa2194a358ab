// A stand-in for one program of ours writing a side file over and over, for the test that runs
// several at once:
//   side_file_writer words <parole.txt> <name> <count>   adds the words <name>0, <name>1, ...
//   side_file_writer ini <file.ini> <name> <count>       sets <name>/Valore to 0, 1, ... (six
//                                                        digits, so the file keeps its size),
//                                                        and fails when a value it wrote was
//                                                        put back by another writer
#include "assist/Speller.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <cstdio>

namespace {

// <name>/Valore as the file holds it now, read from its bytes (a settings object may answer
// from what it read before); -1 when it is not there.
int ownValue(const QString& file, const QString& name)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray group = '[' + name.toUtf8() + ']';
    bool inGroup = false;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith('['))
            inGroup = line.trimmed() == group;
        else if (inGroup && line.startsWith("Valore="))
            return line.mid(7).trimmed().toInt();
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5) {
        std::fputs("usage: side_file_writer words|ini FILE NAME COUNT\n", stderr);
        return 2;
    }
    const QString& kind = args[1];
    const QString& file = args[2];
    const QString& name = args[3];
    const int count = args[4].toInt();
    if (kind == QStringLiteral("words")) {
        // No dictionary: only the personal list is written.
        Speller speller(QString(), file);
        for (int i = 0; i < count; ++i) {
            if (!speller.addWord(name + QString::number(i)))
                return 1;
        }
        return 0;
    }
    if (kind == QStringLiteral("ini")) {
        int lost = 0;
        for (int i = 0; i < count; ++i) {
            // Its own last value must still be there: another writer that did not read the
            // file again would put back an older one.
            if (i > 0 && ownValue(file, name) != i - 1)
                ++lost;
            // A settings object of its own each time, as the program makes one for each write.
            QSettings settings(file, QSettings::IniFormat);
            settings.setValue(name + QStringLiteral("/Valore"),
                              QStringLiteral("%1").arg(i, 6, 10, QChar(u'0')));
            settings.sync();
            if (settings.status() != QSettings::NoError)
                return 1;
        }
        if (lost > 0) {
            std::fprintf(stderr, "%s: %d of its values were lost\n", qPrintable(name), lost);
            return 3;
        }
        return 0;
    }
    return 2;
}

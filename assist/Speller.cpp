/*
 * Wraps Hunspell with a per-word answer cache and a personal word list. The constructor loads the
 * .aff/.dic pair and adds each line of the list. check and suggest answer from Hunspell, and
 * addWord updates the session, the cache and the list file.
 */
#include "assist/Speller.h"

#include "core/SideFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <hunspell/hunspell.hxx>

Speller::Speller(const QString& dictionary, const QString& personalList)
    : personalList_(personalList)
{
    const QString aff = dictionary + QStringLiteral(".aff");
    const QString dic = dictionary + QStringLiteral(".dic");
    // Without both files, hunspell_ stays null and the personal list is not read; check then
    // accepts every word and suggest returns nothing.
    if (!QFileInfo(aff).isFile() || !QFileInfo(dic).isFile())
        return;
    hunspell_ = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(),
                                           QFile::encodeName(dic).constData());
    QFile own(personalList);
    if (!personalList.isEmpty() && own.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = own.readAll().split('\n');
        // Lines are trimmed and blank ones skipped, so CRLF endings and trailing blanks never
        // become part of a word.
        for (QByteArray line : lines) {
            line = line.trimmed();
            if (!line.isEmpty())
                hunspell_->add(line.toStdString());
        }
    }
}

Speller::~Speller() = default;

QString Speller::defaultDictionary()
{
    return QStringLiteral("/usr/share/hunspell/it_IT");
}

bool Speller::check(const QString& word)
{
    if (!hunspell_)
        return true;
    // Both answers are cached and the cache is never cleared, so a word keeps its first answer
    // unless addWord marks it right.
    const auto cached = cache_.constFind(word);
    if (cached != cache_.cend())
        return *cached;
    const bool ok = hunspell_->spell(word.toStdString());
    cache_.insert(word, ok);
    return ok;
}

QStringList Speller::suggest(const QString& word, int most)
{
    QStringList out;
    if (!hunspell_)
        return out;
    for (const std::string& s : hunspell_->suggest(word.toStdString())) {
        // The loop stops at `most`; a `most` of zero or less gives an empty list.
        if (out.size() >= most)
            break;
        out << QString::fromStdString(s);
    }
    return out;
}

bool Speller::addWord(const QString& word)
{
    if (hunspell_)
        hunspell_->add(word.toStdString());
    // The word is cached as right even without a dictionary, so it is accepted at once.
    cache_.insert(word, true);
    if (personalList_.isEmpty())
        return false;
    // Another program of ours may have added words since: the list is read again and the word
    // goes on top of it.
    const QByteArray line = word.toUtf8();
    // Update is given the current file contents and writes back what the lambda returns. A word
    // already on a line, after trimming, leaves the list unchanged. Example: "casa" with no final
    // newline plus "Dravena" becomes "casa\nDravena\n".
    return SideFile::Update(personalList_, [&line](QByteArray list) {
        const QList<QByteArray> words = list.split('\n');
        for (const QByteArray& w : words) {
            if (w.trimmed() == line)
                return list;
        }
        if (!list.isEmpty() && !list.endsWith('\n'))
            list += '\n';
        return list + line + '\n';
    });
}

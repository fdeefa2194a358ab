#pragma once

#include <QString>

// The names the system knows for the account running the program.
struct AccountNames {
    QString fullName;
    QString loginName;
};

// The account of this process: the full name from the password database (its first
// comma-separated field), the login name from there or from the environment.
AccountNames CurrentAccountNames();

// The name signed on the firm's pages: the document author saved in the settings when there is
// one, else the account's full name, else its login name.
QString PageUserName(const QString& savedAuthor, const AccountNames& account);

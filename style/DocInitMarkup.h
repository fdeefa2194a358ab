#pragma once

#include <QString>

// The four values of the document skeleton, as typed.
struct DocInitFields {
    QString author;
    QString title;
    QString description;
    QString keywords;
};

// The head skeleton of a new page: strings 800 to 811, each followed by CR LF, with the
// quote markers resolved first and then the placeholders replaced in the order author, title,
// description, keywords. Values go in as typed, so a "%" in a field stays a "%".
QString DocInitSkeleton(const DocInitFields& fields);

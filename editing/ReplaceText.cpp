/*
 * Passes the dialog's fields to ReplaceAll, search text first.
 */
#include "editing/ReplaceText.h"

#include "core/TextOps.h"

QString ReplaceEveryOccurrence(const QString& document, const ReplaceTextFields& fields)
{
    return ReplaceAll(fields.find, document, fields.replacement);
}

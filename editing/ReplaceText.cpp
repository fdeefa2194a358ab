#include "editing/ReplaceText.h"

#include "core/TextOps.h"

QString SostituisciTesto(const QString& document, const SostFields& fields)
{
    return ReplaceAll(fields.find, document, fields.replacement);
}

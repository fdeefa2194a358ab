#pragma once

#include "tagedit/schema/DtdReader.h"

#include <QByteArray>

// The element and attribute lists of current HTML from a JSON data file of the form
// {"tags": [{"name", "attributes": [{"name", "valueSet"}]}], "globalAttributes": [...],
//  "valueSets": [{"name", "values": [{"name"}]}]}, in the shape the DTD reader gives: the
// elements with their own attributes, the global attributes apart. An attribute whose value set
// is "v" takes no value.
Dtd ReadHtmlData(const QByteArray& json);

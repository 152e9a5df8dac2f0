#pragma once

#include <string>

#include "host/counted_array.h"
#include "usd/tf/make_valid_identifier.h"
#include "usd/tf/token.h"
#include "writer/core_names.h"

namespace exporter {

// A host record's name (a null name counts as empty) made a valid USD identifier. Every
// named host record starts with its name pointer.
template <class Record>
std::string MakeValidName(const Record* record) {
    return TfMakeValidIdentifier(std::string(HostString(record->name)));
}

template <class Record>
TfToken MakeValidToken(const Record* record) {
    return TfToken(MakeValidName(record));
}

}  // namespace exporter

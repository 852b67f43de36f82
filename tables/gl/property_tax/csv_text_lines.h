// The bytes of an assessment file as lines: a UTF-8 or UTF-16 byte-order mark gives that
// encoding, any other file is cp1252; written back in the encoding it was read in.
#pragma once

#include <string>
#include <string_view>

#include "tables/gl/property_tax/fastegj_controller.h"

namespace brennic {

TCsvStringList CsvLinesFromBytes(std::string_view bytes);
// Each line ends in CR LF; a UTF encoding writes its byte-order mark first.
std::string CsvLinesToBytes(const TCsvStringList& list);

}  // namespace brennic

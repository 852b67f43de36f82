// Reading one assessment file row by row: the header checked against the expected columns, and
// each field converted strictly. A malformed field raises one error naming the file by its suffix,
// the line, the column and the text found.
#pragma once

#include <cstdint>
#include <vector>

#include "tables/gl/property_tax/fastegj_controller.h"

namespace brennic {

class TCsvRows {
 public:
  // headerColumns: how many of the leading names the header must carry.
  TCsvRows(const TCsvStringList& list, const char16_t* suffix,
           std::vector<const char16_t*> columns, size_t headerColumns);
  // Moves to the next data row; false after the last one. Empty lines after the last data row
  // are dropped, one before it is an error.
  bool Next();
  String Text(size_t column) const;
  double Amount(size_t column) const;
  int32_t Integer(size_t column) const;
  uint32_t Date(size_t column) const;  // a real calendar date, 0 for an empty field
  // The payer's identification number: nine characters get a leading "0".
  String NationId(size_t column) const;

 private:
  [[noreturn]] void Fail(size_t column, const String& found) const;
  void CheckHeader(size_t headerColumns) const;

  const TCsvStringList& fList;
  const char16_t* fSuffix;
  std::vector<const char16_t*> fColumns;
  size_t fLastDataLine = 0;  // index of the last line that is not empty
  size_t fLine = 0;          // index of the current line
  std::vector<String> fFields;
};

}  // namespace brennic

// Writes of the journal line's own rules that must not run the field-change hook again: the
// kernel's data-change lock keeps the data fields quiet, and the table's own flag the calculated
// input fields, which report their changes themselves.
#pragma once

#include "db/table/table.h"
#include "platform/variant.h"
#include "tables/gl/journal_line_table.h"

namespace brennic {

class QuietWrite {
 public:
  explicit QuietWrite(TTableGLJournalLine& lines) : fLines(lines), fBefore(lines.fQuietWrites) {
    lines.fQuietWrites = true;
  }
  ~QuietWrite() { fLines.fQuietWrites = fBefore; }
  QuietWrite(const QuietWrite&) = delete;
  QuietWrite& operator=(const QuietWrite&) = delete;

  void Set(TvqField* field, const Variant& value) const {
    if (field != nullptr) fLines.AssignValueNoChangeEvent(field, value);
  }

 private:
  TTableGLJournalLine& fLines;
  bool fBefore;
};

}  // namespace brennic

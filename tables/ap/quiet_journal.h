// Holds the reactions of the journal line a payables record fills, for a scope: fields it must
// not react to are written inside it; the reactions are switched on again on every way out.
#pragma once

#include "tables/gl/journal_line_table.h"

namespace brennic {

class QuietJournal {
 public:
  explicit QuietJournal(TTableGLJournalLine* journal) : fJournal(journal) {
    if (fJournal != nullptr) fJournal->NoFieldChangeEvent = true;
  }
  ~QuietJournal() {
    if (fJournal != nullptr) fJournal->NoFieldChangeEvent = false;
  }
  QuietJournal(const QuietJournal&) = delete;
  QuietJournal& operator=(const QuietJournal&) = delete;

 private:
  TTableGLJournalLine* fJournal;
};

}  // namespace brennic

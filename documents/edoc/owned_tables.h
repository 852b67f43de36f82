// Freeing a table the e-document classes opened for themselves.
#pragma once

#include "db/database.h"

namespace brennic {

// A table whose database went first was taken out of its variable by that database; one whose
// database is freeing its tables goes with them.
template <class T>
void FreeOwnTable(T*& table) {
  if (table != nullptr && (table->Database() == nullptr || !table->Database()->Destroying())) {
    delete table;
  }
  table = nullptr;
}

// A document insert's head, its attached lines and the breakdown rows: the lines are detached
// first so that freeing them leaves the head no dangling detail.
template <class Head, class Lines, class Breakdown>
void FreeDocumentTables(Head*& head, Lines*& lines, Breakdown*& breakdown) {
  if (head != nullptr && lines != nullptr && head->DetailTable() == lines) {
    try {
      head->ActiveDetail(nullptr);
    } catch (...) {
      // Detaching only clears the link; the tables go next either way.
    }
  }
  FreeOwnTable(breakdown);
  FreeOwnTable(lines);
  FreeOwnTable(head);
}

}  // namespace brennic

// The benchmark's work rows (--records N) of the company with the step rows: copies of its own
// step rows of the tables the converting steps walk, so that at any size the steps change about
// the share of rows they change there and pass over the rest, as in a company of that size.
#pragma once

#include <vector>

#include "platform/text.h"
#include "tools/sample/sample_plan.h"

namespace brennic::sample {

// How many of records a table gets: records spread over the tables in fixed proportions (sales
// lines and heads 30 %, inventory transactions 19.4 %, serial-number transactions 10 %, ledger
// postings 20 %, time-clock stamps 5 %, memos 5 %, the other tables of the time-stamp step and
// the remaining steps 10 %, tax codes and users' settings 0.3 % each), the remainder to the
// first tables; lines and their heads in whole rounds of the step rows of both, what the rounds
// leave of their shares to the inventory transactions; 0 for any other table.
int ScaleRowCount(const String& tableName, int records);

// Appends the table's share of records: the step rows cycled through, round r (from 1) of them
// numbered r strides above the step rows' numbers (a stride: the power of ten above the largest)
// where the table's index 0 numbers its rows, and, where the table has one, its distinct field
// moved r strides up (a text one tagged "-r"), so that the keys of a round never meet those of
// another. A copied line names the round's copy of its head and a copied memo the round's copy
// of its record, when that copy exists. Throws Exception when a listed table has no step rows or
// rows besides them, or a count runs past the field.
void AppendScaleRows(const String& tableName, const RecordImages& stepRows, int records,
                     RecordImages& rows);

// The fields in which a copy of the table's step rows differs from its step row (its number, the
// distinct field, the head or record it belongs to); empty for a table without copies.
std::vector<String> ScaleMovedFields(const String& tableName);

}  // namespace brennic::sample

// The sample installation with 10 000 benchmark rows (`brennic-sample --records 10000`) upgraded
// once, and what its checks share: the copies of a step row, and fields read as numbers, dates
// and bare texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sample/sample_definitions.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {

constexpr int kScaledRecords = 10000;

// The run, made once a process.
const UpgradedSample& ScaledRun();

// The row with the fields its copies change zeroed: the same for a step row and its copies.
Record StepRowOf(const sample::SampleTableDef& table, Record row);
// The rows of before that are copies of the step row that holds fields (that row among them);
// fails unless the rows that hold fields are copies of one step row.
std::vector<Record> CopiesOf(const sample::SampleTableDef& table, const std::vector<Record>& before,
                             const Fields& fields);
// The fields in which the row's copies differ, for messages.
std::string MovedFields(const sample::SampleTableDef& table, const Record& row);
bool Contains(const std::vector<Record>& rows, const Record& row);

double NumberIn(const sample::SampleTableDef& table, const Record& row, const char16_t* field);
// A date field's text ("dd.mm.yyyy", "0" when empty) as yyyymmdd, so that dates compare as numbers.
int32_t DateNumber(const sample::SampleTableDef& table, const Record& row, const char16_t* field);
// The text without the blanks a right-justified field is stored with.
String Bare(const sample::SampleTableDef& table, const Record& row, const char16_t* field);

}  // namespace brennic::test

// The rules the seven CRM code tables (activity types and statuses, communication types,
// properties, results, statuses and reasons) share: a code that is not blank, and the system
// rows a table fills itself with when it is first opened empty for writing.
#pragma once

#include <cstdint>
#include <span>

#include "platform/text.h"

namespace brennic {

class TvqTable;

enum class TCrmCodeKind {
  kActivityType,
  kActivityStatus,
  kCommunicationType,
  kCommunicationProp,
  kCommunicationResult,
  kCommunicationStatus,
  kCommunicationReason,
};

// A system row: its code, its name (a catalogue text with its id) and, for the tables that have
// the field, Completed. PERSISTENT: other tables refer to these rows by their record ids, which
// follow this order.
struct TCrmCodeSystemRow {
  const char16_t* number;
  const char16_t* name;
  int32_t messageId;
  bool completed;
};

std::span<const TCrmCodeSystemRow> CrmCodeSystemRows(TCrmCodeKind kind);

// Refuses a Number that is blank once every space is removed, with the kind's message id.
void ValidateCrmCodeNumber(TvqTable& table, TCrmCodeKind kind);

// Inserts the kind's system rows when the open table holds no row. A read-only open writes
// nothing. The rows are written in one transaction under a named lock of the table and only
// when the table is still empty inside it, so two processes opening one empty table at once
// leave one set of rows (the first of them record id 1).
void FillCrmCodeSystemRows(TvqTable& table, TCrmCodeKind kind);

}  // namespace brennic

// The error the member organisation's journal services raise when they fail to read a journal
// or a fund: the message names the company (and the table) it came from.
#pragma once

#include "platform/dataset/dataset_error.h"

namespace brennic {

class TvqDatabase;
class TvqTable;

class EORException : public EDatabaseError {
 public:
  // "<company> - <display name> [<file>]:", two line breaks, then msg; msg alone without a table.
  EORException(const TvqTable* table, const String& msg);
  // "<company> - ", two line breaks, then msg; msg alone without a database.
  EORException(const TvqDatabase* database, const String& msg);
};

}  // namespace brennic

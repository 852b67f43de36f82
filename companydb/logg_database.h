// TvqLoggDatabase: the process's event-log database. It follows the default company database
// (which points it at its data whenever it connects); the rows are written by Log, which joins
// with the event-log table.
#pragma once

#include "db/database.h"

namespace brennic {

class TvqLoggDatabase : public TvqDatabase {
 public:
  // Named "Database_Logger", never default; becomes the process's event-log database when
  // there is none yet.
  TvqLoggDatabase();
  // Clears the process's reference when it is the one.
  ~TvqLoggDatabase() override;
};

}  // namespace brennic

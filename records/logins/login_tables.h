// The log-in tables of the installation, all in the SYSTEM folder: the log-in rows of running
// programs (LOGGEDIN.DAT; a row is live while its owner holds a record lock on it), the log-in
// history as heads with their lines of companies (LOGGHIHE.DAT, LOGGHILI.DAT) and the audit rows
// of log-in attempts (ATTEMPTS.DAT). The log-on rules come with the host's log-on.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/system_records.h"

namespace brennic {

// Index 1 UserId; 2 (RecordType, UserId, System); 4 CompanyId.
class TTableLoggedIn : public TBoundTable<LoggedInObject> {
 public:
  TTableLoggedIn();

 protected:
  String ClassName() const override { return u"_TTableLoggedIn"; }
};

// Index 2 UserId.
class TTableLoggedInHistoryHead : public TBoundTable<LoggedInHistoryHeadObject> {
 public:
  TTableLoggedInHistoryHead();

 protected:
  String ClassName() const override { return u"_TTableLoggedInHistoryHead"; }
};

// Index 0 (HeadId, SequenceNumber).
class TTableLoggedInHistoryLine : public TBoundTable<LoggedInHistoryLineObject> {
 public:
  TTableLoggedInHistoryLine();

 protected:
  String ClassName() const override { return u"_TTableLoggedInHistoryLine"; }
};

class TTableAttempts : public TBoundTable<AttemptsObject> {
 public:
  TTableAttempts();

 protected:
  String ClassName() const override { return u"_TTableAttempts"; }
};

}  // namespace brennic

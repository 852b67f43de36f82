// The keys of every table the upgrade of a company opens, its own, SYSTEM's and COMMON's alike,
// checked against the table's records before anything of it is read: a step walks its tables along
// a key, so one that lost a record's entry, or holds an entry no record has, would leave a record
// as it was or reach one twice while the run ended "OK.". Whatever list a step keeps, the check
// is where the data is used: at the open.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "platform/exception.h"
#include "platform/text.h"

namespace brennic {

// A table whose keys do not hold exactly its records: no failure of the step that opened it,
// which must never swallow it.
class EDamagedTable : public Exception {
 public:
  using Exception::Exception;
};

// While it lives, the first open of each table file runs the record manager's check of every key
// against the records; a damage fails that open with an EDamagedTable that names the table, the
// index, what it lacks or holds too many, and the mend. A file found sound is not checked again
// while it is the same file: the run's own writes go through the record manager, which writes a
// record and its key entries in one transaction, and a file the run puts in its place (a rebuild,
// a copy of a template) is another file, checked at its next open. One guard at a time.
class TTableKeyGuard {
 public:
  explicit TTableKeyGuard(const String& company);
  ~TTableKeyGuard();
  TTableKeyGuard(const TTableKeyGuard&) = delete;
  TTableKeyGuard& operator=(const TTableKeyGuard&) = delete;

  // The check of an open, of the file folder + fileName (when it is there) opened read-only on
  // database under the registry's table id and definition of its name.
  void CheckFile(class TvqDatabase& database, const String& folder, const String& fileName);

  // The first damage found while the guard lived, raised again: a step or repair that caught it
  // has not mended the table. Nothing when none was found.
  void RaiseFoundDamage() const;

  struct TFileIdentity {
    int64_t device = 0, inode = 0;
    bool operator==(const TFileIdentity&) const = default;
  };

 private:
  void Check(class TvqTable& table);
  // Runs difference for the file at path unless it was found sound; raises what it finds.
  void CheckOnce(const String& path, const std::function<struct TIndexDifference()>& difference);

  String fCompany;
  std::map<String, TFileIdentity> fChecked;  // the files found sound
  std::optional<String> fFound;
  bool fChecking = false;
};

// Within its scope no open is checked: the table-structure synchronisation reads every table in
// the order of its records' positions and builds a rebuilt table's keys from the records.
class TTableKeyCheckPause {
 public:
  TTableKeyCheckPause();
  ~TTableKeyCheckPause();
  TTableKeyCheckPause(const TTableKeyCheckPause&) = delete;
  TTableKeyCheckPause& operator=(const TTableKeyCheckPause&) = delete;
};

// A benchmark's seam: with true, no guard checks anything, so that a run can be timed without
// the checks.
void SetTableKeyChecksOff(bool off);

}  // namespace brennic

// The project journal heads: an employee's time or cost sheet for a period (PJJHEAD), with the
// running totals of its lines, and the posted heads (PJPJHEAD, the same layout). A head must name
// an active employee and lie in open account periods; a time sheet across two months draws a
// warning. Deleting a head takes its lines with it.
#pragma once

#include "records/base/base_head_table.h"

namespace brennic {

class GeEmployeeObject;
class PjJournalHeadObject;
class TTableGeEmplLookup;

class TTablePjJournalHead : public BaseHeadTable {
 public:
  TTablePjJournalHead();
  ~TTablePjJournalHead() override;
  PjJournalHeadObject* Obj() const { return fObj; }
  bool isCostJournal() const;
  bool isTimeJournal() const;
  // The employee of EmployeeNumber, from the head's own employee look-up.
  GeEmployeeObject* GetEmployeeObj();
  void Validate(StringList* warningMessage) override;

  bool CanDeleteDetailLines() override { return false; }
  void UpdateLineCounters(BaseRawLineTable& line, bool deleting) override;
  const TableClassInfo* DetailTableClass() const override;

 protected:
  void DoCreateFields() override;
  void DoFieldChange(TvqField& field) override;
  void DoOnNewRecord() override;
  // The lines (each after its own CanDelete) and the head in one transaction.
  void InternalDelete() override;
  void InternalOpen() override;
  String ClassName() const override { return u"_TTablePjJournalHead"; }
  virtual bool Posted() const { return false; }

 private:
  PjJournalHeadObject* fObj = nullptr;
  TTableGeEmplLookup* fEmployees = nullptr;
};

// Its table id stays the open heads' (9729): the registry's own id of the file (9734) only names it.
class TTablePjPostedJournalHead : public TTablePjJournalHead {
 public:
  TTablePjPostedJournalHead();

 protected:
  String ClassName() const override { return u"_TTablePjPostedJournalHead"; }
  bool Posted() const override { return true; }
};

}  // namespace brennic

// The payroll journal: pay items entered in bulk before a pay run, a head (PRJHEAD.DAT) and
// lines (PRJLINE.DAT; index 1 on the employee) naming employee, pay table, pay code, units, rate,
// amount, period and dimensions. A posted journal keeps the same in PRPJHEAD.DAT and
// PRPJLINE.DAT; the posted lines are described by the open lines' definition.
#pragma once

#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"

namespace brennic {

class PrJournalHeadObject;
class PrJournalLineObject;
class PrPostedJournalHeadObject;

class TTablePrJournalHead : public BaseHeadTable {
 public:
  TTablePrJournalHead();
  PrJournalHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;

 protected:
  String ClassName() const override { return u"_TTablePrJournalHead"; }
  void DoCreateFields() override;
  // A new head carries the user and the local time it was made at.
  void DoOnNewRecord() override;

 private:
  PrJournalHeadObject* fObj = nullptr;
};

class TTablePrPostedJournalHead : public TTablePrJournalHead {
 public:
  TTablePrPostedJournalHead();
  PrPostedJournalHeadObject* PostedObj() const { return fPostedObj; }

 protected:
  String ClassName() const override { return u"_TTablePrPostedJournalHead"; }
  void DoCreateFields() override;

 private:
  PrPostedJournalHeadObject* fPostedObj = nullptr;
};

class TTablePrJournalLine : public BaseLineTable {
 public:
  TTablePrJournalLine();
  PrJournalLineObject* Obj() const { return fObj; }
  // Calculated, while a user of the table shows them.
  TvqField* EmployeeName() const { return fEmployeeName; }
  TvqField* PayTableDescription() const { return fPayTableDescription; }
  // Also asks for the employee's payroll entry; nothing in this system sets it.
  bool UseMaxValidation = false;
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTablePrJournalLine"; }
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  // An employee brings his pay table, dimensions and entry period; a pay code its text and the
  // pay table's rate and amount.
  void DoFieldChange(TvqField& field) override;
  // The catalogue id of the pay table's label.
  virtual int32_t PayTableDescriptionLabelId() const { return 3037906; }

 private:
  void TakeEmployee();
  void TakePayCode();

  PrJournalLineObject* fObj = nullptr;
  TvqField* fEmployeeName = nullptr;
  TvqField* fPayTableDescription = nullptr;
};

class TTablePrPostedJournalLine : public TTablePrJournalLine {
 public:
  TTablePrPostedJournalLine();

 protected:
  String ClassName() const override { return u"_TTablePrPostedJournalLine"; }
  int32_t PayTableDescriptionLabelId() const override { return 3037907; }
};

}  // namespace brennic

// The project journal lines: open lines (PJJLINE.DAT) and posted lines (PJPJLINE.DAT), both in
// the company folder with the definition of PJJLINE; each binds PjJournalLineObject. A line is
// one employee's work on a job on one day (a time journal) or an item taken out for a job (a
// cost journal). Split by subject:
//   journal_line_tables.cpp      construction, owned tables, fields, new line, head hooks
//   journal_line_records.cpp     the job, employee and item rows of the line, the rate items
//   journal_line_change.cpp      the field-change reactions, amounts and margin
//   journal_line_validation.cpp  the checks before a save
//   journal_line_store.cpp       save and delete with the memo and the inventory row
//   journal_line_transactions.cpp the line as the record of new project transactions
//
// State and who changes it:
//   the owned tables  opened in InternalOpen (journal texts and holidays on first use), freed
//                     with the line table unless the database frees them first (it then clears
//                     the member).
//   StopInText        the Text reaction sets it from a standard text.
//   fDayTimeBefore    the day-time hours before the current change: taken on edit and new
//                     record, and by each day-time reaction.
#pragma once

#include <cstdint>

#include "records/base/base_line_table.h"

namespace brennic {

class BaseHeadTable;
class GeEmployeeObject;
class InItemObject;
class PJJobObject;
class PjJournalLineObject;
class PJTransObject;
class TTableGLJournalText;
class TTableGeEmplLookup;
class TTableHoliDays;
class TTableINItemsLookup;
class TTableINTrans;
class TTablePJJob;
class TTablePjJournalHead;
class TTablePjTaxCodes;
class TValidationMessages;
class TvqDefaultDatabase;

// PERSISTENT: the transaction types of value list 61.
enum TPjTransType : int32_t {
  pjtDayTime = 0,
  pjtOverTime = 1,
  pjtDrive = 2,
  pjtDayPay = 3,
  pjtCost = 4,
  pjtPaidCost = 5
};

class TTablePjJournalLine : public BaseLineTable {
 public:
  TTablePjJournalLine();
  ~TTablePjJournalLine() override;
  PjJournalLineObject* Obj() const { return fObj; }
  bool IsPostedTable() const { return BoolProp(tbpIsPostedTable); }

  // The line's head, of the posted head class for the posted table.
  TTablePjJournalHead* GetJournalHead();
  // The rows of the line's job, employee and item on the line's private tables; an empty record
  // when there is none. Each raises when its table is not open.
  PJJobObject* PjJobobj();
  GeEmployeeObject* EmployeeObj();
  // While the line is edited or inserted, a bar code of an active item in ItemNumber becomes
  // that item's code.
  InItemObject* Initemsobj();
  // The rate item of a transaction type; empty when none is found.
  String RateItemCode(int32_t transType);
  // The rate item of the job's tax-code rows (day time and overtime only).
  String JobRateItemCode(int32_t transType);
  void CalcMargin();
  bool IsHoliday(uint32_t date);
  // A start and no end yet, where control number 25001 accepts such a line.
  bool IsOpenTimeLine();
  // The head's id and fixed number, and while inserting the next line identifier of the head.
  virtual void AssignHeadIdAndLineIdentifier(BaseHeadTable* head);
  void RefreshHead(BaseHeadTable* master) override;
  void Validate(StringList* warningMessage) override;
  // Refused for a posted line; the inherited check is not asked.
  using BaseLineTable::CanDelete;
  bool CanDelete(String& errorText) override;
  // Removes the open line's inventory row and, unless deleting, writes it anew for a stock item.
  void UpdateInventoryTransaction(bool deleting);
  // Fills the record of a new project transaction of one type (value list 61) from the line;
  // journalCode is the head's (0 time, 1 cost).
  void AssignTo(PJTransObject& pjt, int32_t jobType, int32_t journalCode);
  // The line's tools-fee transaction with the fee item.
  void AssignTo(PJTransObject& pjt, int32_t jobType, int32_t journalCode, const String& itemCode);
  bool CanRenumberLines() const override { return true; }
  bool SupportsVariations() const override { return true; }
  bool ItemUsesSerialNumbers() const override;
  bool SerialCountMustMatch() const;
  bool ItemUsesVariations() const override;

  bool StopInText = false;
  bool UpdateGeRequest = false;

 protected:
  void DoAfterEdit() override;
  void DoAfterInsert() override;
  void DoOnNewRecord() override;
  void InternalOpen() override;
  // The inventory row, the memo and the line in one transaction.
  void InternalPost() override;
  void InternalDelete() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLineRenumbered(TRecordBuffer, double, double) override {}
  String ClassName() const override { return u"_TTablePjJournalLine"; }

 private:
  friend struct JournalLineReaction;
  friend struct JournalLineChecks;

  TvqDefaultDatabase& Company() const;
  void SetUpLookups();
  void HideSwitchedOffFields(TvqDefaultDatabase& company);
  bool HeadIsTimeJournal();
  bool HeadIsCostJournal();
  String RateFieldOf(TvqTable& rates, int32_t transType);
  TTableGLJournalText& JournalTexts();
  // The parts of AssignTo. AssignCommon answers the price group and currency of the job's
  // customer (0 and empty without one).
  struct CustomerTerms {
    int32_t priceGroup = 0;
    String currency;
  };
  CustomerTerms AssignCommon(PJTransObject& pjt, int32_t jobType, int32_t journalCode);
  void AssignCurrency(PJTransObject& pjt, const String& customerCurrency);
  String TransactionItem(int32_t jobType, int32_t journalCode);
  void AssignQuantities(PJTransObject& pjt, int32_t jobType);
  void AssignUnitPrice(PJTransObject& pjt, int32_t priceGroup);
  void AssignAmounts(PJTransObject& pjt, double quantity);
  InItemObject& PositionItem(const String& code);

  PjJournalLineObject* fObj = nullptr;
  // QuantityDayTime as it stood before the change being reacted to.
  double fDayTimeBefore = 0;
  TTablePJJob* fJobs = nullptr;
  TTablePjTaxCodes* fTaxCodes = nullptr;
  TTableINTrans* fInTrans = nullptr;
  TTableGLJournalText* fJournalTexts = nullptr;
  TTableHoliDays* fHolidays = nullptr;
  TTableINItemsLookup* fItems = nullptr;
  TTableGeEmplLookup* fEmployees = nullptr;
  TvqField *fMemoText = nullptr, *fJournalCode = nullptr, *fEmployeeName = nullptr,
           *fJournalEmployeeNumber = nullptr, *fEmployeeGroup = nullptr, *fEmployeeTag = nullptr,
           *fJobName = nullptr;
};

class TTablePjPostedJournalLine : public TTablePjJournalLine {
 public:
  TTablePjPostedJournalLine();

 protected:
  String ClassName() const override { return u"_TTablePjPostedJournalLine"; }
};

// The hours worked from a start to an end time less a break (packed times, seconds ignored),
// rounded to 2 decimals; past midnight when the end is earlier; never below 0.
double LineWorkedHours(uint32_t from, uint32_t to, uint32_t breakTime);

// How worked hours split into day time and overtime.
struct TDayOvertimeSplit {
  bool setDayTime, setOverTime;
  double dayTime, overTime;
};
// weekday 1 is Sunday, 7 Saturday; standard the employee's standard hours of that weekday.
// A field not to be set keeps its value.
TDayOvertimeSplit SplitWorkedHours(double hours, bool holiday, int weekday, double standard);

}  // namespace brennic

// The deposit-management reports: a head per customer and period (REDMHEAD.DAT) with its lines of
// bar codes and quantities (REDMLINE.DAT, numbered on index 0), and the running sums per bar
// code, period and total type (REDMSUM.DAT): total type 2 holds the reported quantities, total
// type 0 the quantities of reports marked deleted. The reporting customers, their web users and
// the periods are registers of their own.
//
// Every post or delete of a line changes the sums in its own transaction; a sum row is read,
// added to and written under its waiting record lock, and an insert that meets a row made
// meanwhile adds to that row, so two processes posting lines of one bar code lose nothing.
//
// The web users' passwords are read as stored by the web service outside this program; the field
// is hidden from every field list and display.
#pragma once

#include "db/table_ids.h"
#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"
#include "records/definitions/generated/gebase_records.h"
#include "tables/ge/default_record_table.h"

namespace brennic {

class TTableGeReBarcodes;

class TTableGeReDMCustomers : public TDefaultRecordTable<GeReDMCustomersObject> {
 public:
  TTableGeReDMCustomers() : TDefaultRecordTable(IDTABLEGEREDMCUSTOMER) {}
  // The number must be an ordinary receivables customer; a set Email a valid list of addresses.
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  String ClassName() const override { return u"_TTableGeReDMCustomers"; }

 private:
  TvqField* fCustomerName = nullptr;
};

class TTableGeReDMWEBUsers : public TDefaultRecordTable<GeReDMWEBUsersObject> {
 public:
  TTableGeReDMWEBUsers() : TDefaultRecordTable(IDTABLEGEREDMWEBUSERS) {}

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeReDMWEBUsers"; }
};

class TTableGeReDMPeriod : public TDefaultRecordTable<GeReDMPeriodObject> {
 public:
  TTableGeReDMPeriod() : TDefaultRecordTable(IDTABLEGEREDMPERIOD) {}

 protected:
  String ClassName() const override { return u"_TTableGeReDMPeriod"; }
};

class TTableGeReDMSum : public TDefaultRecordTable<GeReDMSumObject> {
 public:
  TTableGeReDMSum() : TDefaultRecordTable(IDTABLEGEREDMSUM) {}
  ~TTableGeReDMSum() override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void InternalOpen() override;
  String ClassName() const override { return u"_TTableGeReDMSum"; }

 private:
  TTableGeReBarcodes* fTableGeReBarcodes = nullptr;
  TvqField* fBarcodeDescription = nullptr;
};

class TTableGeReDMLine : public BaseLineTable {
 public:
  TTableGeReDMLine();
  ~TTableGeReDMLine() override;
  GeReDMLineObject* Obj() const { return fObj; }
  // Adds quantity to the sum row of (barcode, period, totalType), made when missing, in a
  // transaction of the line table's database; a failure rolls it back and raises again.
  void UpdateDepositSum(const String& barcode, const String& period, double quantity,
                        int32_t totalType);
  // Clears the line's flags, then: an empty bar code is an error; one that is not registered or
  // belongs to another party than the report's customer is a warning (added to warningMessage
  // when given) and marks the line not valid.
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void InternalOpen() override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableGeReDMLine"; }

 private:
  BaseHeadTable& Head();
  String HeadPeriod();

  GeReDMLineObject* fObj = nullptr;
  TTableGeReDMSum* SumTable = nullptr;
  TTableGeReBarcodes* fTableGeReBarcodes = nullptr;
  TvqField* fBarcodeDescription = nullptr;
};

class TTableGeReDMHead : public BaseHeadTable {
 public:
  TTableGeReDMHead();
  GeReDMHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;
  bool CanDeleteDetailLines() override { return false; }

  // A new report of the current one's customer, period and contacts with the same lines
  // (ReportType 0, CopyRecordId the current report); its record id.
  int32_t CopyReport();
  // The same with the quantities negated (ReportType 3); the new report and the current one
  // point at each other through ReversalRecordId. Its record id.
  int32_t ReverseReport();
  // Validates and posts every line of the current report again, refreshing the line flags.
  void ValidateLinesBeforeDisplay();

 protected:
  void DoCreateFields() override;
  void DoFieldChange(TvqField& field) override;
  void DoOnNewRecord() override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableGeReDMHead"; }

 private:
  int32_t CopyOrReverse(int32_t reportType, double factor);
  // Each line of the stored report, in a private line instance.
  void ForEachLine(const std::function<void(TTableGeReDMLine&)>& visit);

  GeReDMHeadObject* fObj = nullptr;
};

}  // namespace brennic

// The employers' remittance reports once read in (all per company in COMPANY): a head per report
// (IDBXMLH: employer, workplace, period, status, totals, origin and sender), lines that keep the
// report's own text as their memo (IDBXMLL), a breakdown per employee with ten fund amounts
// (IDBXMLB), and links from a head to a dues-remittance journal (IDBXMLLN). The classes hold no
// rules; the report text is outside input, and whoever reads or stores it goes through the store
// in imported_remittance_store.h.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/me_records.h"

namespace brennic {

class TTableIDBXMLHead : public TBoundTable<XMLSkilagreinarHeadObject> {
 public:
  TTableIDBXMLHead();

 protected:
  String ClassName() const override { return u"_TTableIDBXMLHead"; }
};

class TTableIDBXMLLine : public TBoundTable<XMLSkilagreinarLineObject> {
 public:
  TTableIDBXMLLine();

 protected:
  String ClassName() const override { return u"_TTableIDBXMLLine"; }
};

// The link file has no record definition: the class names the fields at positions 6 to 8.
class TTableIDBXMLLink : public TvqTable {
 public:
  TTableIDBXMLLink();
  TvqField* JournalFixedSeqNumber() const { return fJournalFixedSeqNumber; }
  TvqField* HeadRecordId() const { return fHeadRecordId; }
  TvqField* HasErrors() const { return fHasErrors; }

 protected:
  // Raises when the file's layout ends before position 8.
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableIDBXMLLink"; }

 private:
  TvqField *fJournalFixedSeqNumber = nullptr, *fHeadRecordId = nullptr, *fHasErrors = nullptr;
};

// New rows take the next sequence number on index 0.
class TTableIDBXMLBreakdown : public TBoundTable<XMLSkilagreinarBreakdownObject> {
 public:
  TTableIDBXMLBreakdown();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableIDBXMLBreakdown"; }
};

}  // namespace brennic

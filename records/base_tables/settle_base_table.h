// The base of the settlement tables of both ledgers. A settlement row links one payment or credit
// to one open transaction; the base binds the settlement fields by position (fields 6 to 15 of
// the record) and fills fourteen calculated fields from the transaction the row points to. The
// transaction table is opened, and read, only once one of those fields has been switched on.
#pragma once

#include "db/table/table.h"

namespace brennic {

class TTableBaseSettleTable : public TvqTable {
 public:
  ~TTableBaseSettleTable() override;

  TvqField* SettlementId() const { return fSettlementId; }
  TvqField* LinkToRecordId() const { return fLinkToRecordId; }
  TvqField* SettlementAmount() const { return fSettlementAmount; }
  TvqField* SettlementCurAmount() const { return fSettlementCurAmount; }
  TvqField* GroupId() const { return fGroupId; }
  TvqField* OriginId() const { return fOriginId; }
  TvqField* Vendor() const { return fVendor; }
  TvqField* Customer() const { return fCustomer; }
  TvqField* JournalDate() const { return fJournalDate; }
  TvqField* CurrencyCode() const { return fCurrencyCode; }
  TvqField* APARSettleBatch() const { return fAPARSettleBatch; }
  TvqField* TransJournalDate() const { return fTransJournalDate; }
  TvqField* TransAmount() const { return fTransAmount; }
  TvqField* TransCurAmount() const { return fTransCurAmount; }
  TvqField* TransSettledType() const { return fTransSettledType; }
  TvqField* TransSettleAmount() const { return fTransSettleAmount; }
  TvqField* TransSettleCurAmount() const { return fTransSettleCurAmount; }
  TvqField* TransInvoiceNumber() const { return fTransInvoiceNumber; }
  TvqField* TransReference() const { return fTransReference; }
  TvqField* TransDueDate() const { return fTransDueDate; }
  TvqField* TransText() const { return fTransText; }
  TvqField* TransBeforeSettled() const { return fTransBeforeSettled; }
  TvqField* TransNotSettled() const { return fTransNotSettled; }
  TvqField* TransCurrencyCode() const { return fTransCurrencyCode; }
  TvqField* TransSettleId() const { return fTransSettleId; }
  // The ledger's transaction table; nullptr until a calculated field needed it.
  TvqTable* TableTrans() const { return fTableTrans; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  String ClassName() const override { return u"_TTableBaseSettleTable"; }

 private:
  // Creates and opens the transaction table of the ledger (by the table id) once; raises
  // "TableId not set for <table>" for any other id.
  void OpenSettleTrans();

  TvqField *fSettlementId = nullptr, *fLinkToRecordId = nullptr, *fSettlementAmount = nullptr,
           *fSettlementCurAmount = nullptr, *fGroupId = nullptr, *fOriginId = nullptr,
           *fVendor = nullptr, *fCustomer = nullptr, *fJournalDate = nullptr,
           *fCurrencyCode = nullptr, *fAPARSettleBatch = nullptr;
  TvqField *fTransJournalDate = nullptr, *fTransAmount = nullptr, *fTransCurAmount = nullptr,
           *fTransSettledType = nullptr, *fTransSettleAmount = nullptr,
           *fTransSettleCurAmount = nullptr, *fTransInvoiceNumber = nullptr,
           *fTransReference = nullptr, *fTransDueDate = nullptr, *fTransText = nullptr,
           *fTransBeforeSettled = nullptr, *fTransNotSettled = nullptr,
           *fTransCurrencyCode = nullptr, *fTransSettleId = nullptr;
  // Bound to the same database, which frees it when it goes first.
  TvqTable* fTableTrans = nullptr;
  bool fTtransFieldsActive = false;
};

}  // namespace brennic

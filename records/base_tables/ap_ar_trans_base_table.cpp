#include "records/base_tables/ap_ar_trans_base_table.h"

namespace brennic {

void TableBaseApArTransTable::DoCreateFields() {
  TvqTable::DoCreateFields();
  using Member = TvqField* TableBaseApArTransTable::*;
  static const struct {
    Member member;
    const char16_t* name;
  } kBindings[] = {
      {&TableBaseApArTransTable::fOrigin, u"Origin"},
      {&TableBaseApArTransTable::fCustomerVendor, nullptr},
      {&TableBaseApArTransTable::fJournalDate, u"JournalDate"},
      {&TableBaseApArTransTable::fVoucher, u"Voucher"},
      {&TableBaseApArTransTable::fJournalType, u"JournalType"},
      {&TableBaseApArTransTable::fCode, u"Code"},
      {&TableBaseApArTransTable::fText, u"Text"},
      {&TableBaseApArTransTable::fReference, u"Reference"},
      {&TableBaseApArTransTable::fInvoiceNumber, u"InvoiceNumber"},
      {&TableBaseApArTransTable::fDueDate, u"DueDate"},
      {&TableBaseApArTransTable::fJournalHCode, u"JournalHCode"},
      {&TableBaseApArTransTable::fJournalHType, u"JournalHType"},
      {&TableBaseApArTransTable::fDebCred, u"DebCred"},
      {&TableBaseApArTransTable::fAmount, u"Amount"},
      {&TableBaseApArTransTable::fInputAmount, u"InputAmount"},
      {&TableBaseApArTransTable::fABSAmount, u"ABSAmount"},
      {&TableBaseApArTransTable::fDim1, u"Dim1"},
      {&TableBaseApArTransTable::fDim2, u"Dim2"},
      {&TableBaseApArTransTable::fDim3, u"Dim3"},
      {&TableBaseApArTransTable::fCurrencyCode, u"CurrencyCode"},
      {&TableBaseApArTransTable::fExchange, u"Exchange"},
      {&TableBaseApArTransTable::fCurAmount, u"CurAmount"},
      {&TableBaseApArTransTable::fExchAdjusted, u"ExchAdjusted"},
      {&TableBaseApArTransTable::fLastExchAdj, u"LastExchAdj"},
      {&TableBaseApArTransTable::fExchStatus, u"ExchStatus"},
      {&TableBaseApArTransTable::fSettleAmount, u"SettleAmount"},
      {&TableBaseApArTransTable::fSettleCurAmount, u"SettleCurAmount"},
      {&TableBaseApArTransTable::fSettledType, u"SettledType"},
      {&TableBaseApArTransTable::fSettledId, u"SettledId"},
      {&TableBaseApArTransTable::fApproved, u"Approved"},
      {&TableBaseApArTransTable::fApprovedBy, u"ApprovedBy"},
      {&TableBaseApArTransTable::fToApprovement, u"ToApprovement"},
      {&TableBaseApArTransTable::fFromApprovement, u"FromApprovement"},
      {&TableBaseApArTransTable::fLedgerAccount, u"LedgerAccount"},
  };
  for (const auto& binding : kBindings) {
    if (binding.name) {
      this->*binding.member = vqFieldByName(binding.name);
    } else {
      // The customer ledger names the account "Customer", the vendor ledger "Vendor".
      TvqField* customer = vqFindField(u"Customer");
      this->*binding.member = customer ? customer : vqFieldByName(u"Vendor");
    }
  }
}

}  // namespace brennic

// The payables fixture's company taking received documents as goods receipts: line types on the
// 24 % and the 11 % account, the document items V-1 and F-1 mapped to them.
#pragma once

#include "ap_insert_fixture.h"
#include "platform/numbers.h"

namespace brennic::test {

class POJDocumentInsertTest : public APDocumentInsertTest {
 protected:
  void SetUp() override {
    APDocumentInsertTest::SetUp();
    // Goods on a 24 % account and freight on an 11 % one; the document's items map to them.
    AddClassRow(IDTABLEPOJTYPES, {{u"POType", Variant::Str(u"7")},
                                  {u"GLAccount", Variant::Str(u"4010")}});
    AddClassRow(IDTABLEPOJTYPES, {{u"POType", Variant::Str(u"8")},
                                  {u"GLAccount", Variant::Str(u"4020")}});
    Map(u"V-1", u"7");
    Map(u"F-1", u"8");
  }
  void Map(const String& item, const String& type) {
    ASSERT_TRUE(service.InsertInvoiceLineMapping(
        TComboBox_GeUBLDocumentDestination::_cbUBLDePOPurchaseOrders, kVendorId, item, u"Vara",
        u"", u"", u"", u"", u"", u"", u"", type));
  }
  bool Insert(const UblDocumentPlan& plan) {
    return service.InsertBDocPOJInvoice(ReadUblInvoice(UblDocumentText(plan, true)), ledgerRow);
  }
  bool InsertCredit(const UblDocumentPlan& plan) {
    return service.InsertBDocPOJCreditNote(ReadUblCreditNote(UblDocumentText(plan, false)),
                                           ledgerRow);
  }
  String LastHead(std::initializer_list<const char16_t*> fields) {
    const std::vector<String> rows = Rows(IDTABLEPOJHEAD, fields);
    return rows.empty() ? String(u"no head") : rows.back();
  }
  int32_t LastHeadRecId() { return StrToInt(LastHead({u"RecordId"})); }
  std::vector<String> JournalLines(std::initializer_list<const char16_t*> fields) {
    return Rows(IDTABLEPOJLINE, fields);
  }
  int32_t Count(int32_t tableId) { return database->Factory(tableId, u"COMPANY")->GetRecordCount(); }
};

}  // namespace brennic::test

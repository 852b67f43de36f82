// A failure anywhere in a goods-receipt import, once its head is posted: nothing of the
// document stays, neither head, lines, nor the attachments linked to it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/exception.h"
#include "poj_insert_fixture.h"
#include "support/raised_message.h"

namespace brennic::test {
namespace {

// Item creation runs right after the head is posted: here it fails.
class FailingCreationService : public LogRecordingService {
 public:
  // Both overloads are replaced because the test imports each kind of document; with one missing,
  // that kind would not fail at this step.
  int32_t CreateInItemsFromBDoc(const Invoice&) override { throw Exception(u"injected"); }
  int32_t CreateInItemsFromBDoc(const CreditNote&) override { throw Exception(u"injected"); }
};

class POJInjectedFailure : public POJDocumentInsertTest {
 protected:
  // The service is a parameter so that the failing one and the fixture's own take the same path.
  // UblDocumentText wants to know whether to write an invoice, hence the negated flag.
  bool Import(TBDOCvqDataService& importer, bool creditNote, const UblDocumentPlan& plan) {
    const String text = UblDocumentText(plan, !creditNote);
    return creditNote ? importer.InsertBDocPOJCreditNote(ReadUblCreditNote(text), ledgerRow)
                      : importer.InsertBDocPOJInvoice(ReadUblInvoice(text), ledgerRow);
  }
  // Every file link as TableId|TableRecordId.
  std::vector<String> Links() { return Rows(IDTABLEGEFILELINKS, {u"TableId", u"TableRecordId"}); }
  // Has the same TableId|TableRecordId form as a row of Links(), so the two compare directly.
  String LedgerLink() const { return IntToStr(IDTABLEGEUBLHEAD) + u"|" + IntToStr(ledgerRow); }
};

TEST_F(POJInjectedFailure, EveryRowOfTheDocumentIsRolledBack) {
  // The ledger row's own link is what the import attaches to the head. It exists before any
  // import, so it must outlive each rollback while the head's link goes.
  database->CreateGeFileLinkUrl(u"vefur", u"https://x.is/r", IDTABLEGEUBLHEAD, ledgerRow, 0);
  FailingCreationService failingCreation;
  UblLinePlan mismatched;
  mismatched.id = u"2";
  mismatched.item = u"F-1";
  // F-1's type is on the 11 % account, so 24 makes this line fail its VAT check.
  mismatched.subtotalPercent = u"24";
  const struct {
    const char* name;
    const char16_t* raised;  // a part of the message
    std::function<bool(bool creditNote)> import;
  } cases[] = {
      {"after the head's post", u"injected",
       [&](bool creditNote) {
         database->SetGeCtrlNumberEx(u"UBL-AUTOCREATEITEMS", 1);
         database->ClearStoreValue();
         return Import(failingCreation, creditNote, UblDocumentPlan());
       }},
      {"at the second line, the first written", u"VSK",
       [&](bool creditNote) {
         UblDocumentPlan plan;
         // The mismatch comes second, after the plan's own valid line, so a written line is there
         // to be undone along with the head.
         plan.lines.push_back(mismatched);
         return Import(service, creditNote, plan);
       }},
      {"at the attachments", u"injected",
       [&](bool creditNote) {
         // The hook throws once the links are made, the latest of the three points, so head, lines
         // and links all have to be taken back.
         service.AfterAttachmentsLinked = [] { throw Exception(u"injected"); };
         return Import(service, creditNote, UblDocumentPlan());
       }},
  };
  for (const auto& c : cases) {
    for (const bool creditNote : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (creditNote ? ", a credit note" : ", an invoice"));
      EXPECT_NE(RaisedMessage([&] { c.import(creditNote); }).find(c.raised), String::npos);
      EXPECT_EQ(Count(IDTABLEPOJHEAD), 0);
      EXPECT_EQ(Count(IDTABLEPOJLINE), 0);
      // Comparing the whole list shows two things at once: no link of the receipt stayed, and the
      // ledger row's link was not taken along.
      EXPECT_EQ(Links(), (std::vector<String>{LedgerLink()}));
    }
    // Database and service belong to the fixture and outlast the case. A hook left in place would
    // make the later imports fail at the wrong point, the last one included.
    database->SetGeCtrlNumberEx(u"UBL-AUTOCREATEITEMS", 0);
    database->ClearStoreValue();
    service.AfterAttachmentsLinked = nullptr;
  }
  // The same documents go in once nothing fails.
  EXPECT_TRUE(Import(service, false, UblDocumentPlan()));
  EXPECT_EQ(Count(IDTABLEPOJHEAD), 1);
  EXPECT_EQ(Links(), (std::vector<String>{LedgerLink(), IntToStr(IDTABLEPOJHEAD) + u"|" +
                                                            IntToStr(LastHeadRecId())}));
}

}  // namespace
}  // namespace brennic::test

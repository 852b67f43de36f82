// A company that takes received invoices and credit notes as payables heads: VAT codes of 24 %
// and 11 % with an expense account each, the supplier's vendor with bank details, a ledger code
// with a rounding account, departments with approvers, ISK and EUR with a selling rate, a message
// ledger row, and the notification tables. Documents are written as UBL from small descriptions.
#pragma once

#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "documents/edoc/bdocs_data_service.h"
#include "documents/edoc/ubl_reader.h"
#include "foundation/packed_dates.h"
#include "foundation/token_texts.h"
#include "notify_fixture.h"
#include "platform/string_functions.h"
#include "tables/system/currency_tables.h"
#include "ubl_documents.h"
#include "ubl_payables_documents.h"

namespace brennic::test {

// The service with its ledger log kept in memory: "type|link|text" per line.
class LogRecordingService : public TBDOCvqDataService {
 public:
  // Keeps type, link and text and drops the last argument, so a text logged with type 2 against
  // row 7 is stored as "2|7|text". Nothing is passed on to the base class.
  void Log(const String& text, int32_t messageType, int32_t linkId, const String&) override {
    logs.push_back(IntToStr(messageType) + u"|" + IntToStr(linkId) + u"|" + text);
  }
  std::vector<String> logs;
};

// A test describes a document as a plan. InsertInvoice or InsertCreditNote writes it as UBL, reads
// that back and hands it to the service with ledgerRow as its origin, and Head, Lines and
// Breakdown then return the stored rows as text. Googletest builds a new fixture object for each
// test, so the log and the row id start afresh.
class APDocumentInsertTest : public NotifyTest {
 protected:
  APDocumentInsertTest()
      : NotifyTest(
            {BRENNIC_EDOC_TABLES, u"GEUSRNOT", u"GEUSRNSU", u"GEUSRSTA", u"USERS",    u"USGRHEAD",
             u"USGRLINE",         u"APVEND",   u"APIHEAD",  u"APILINE",  u"APPIHEAD", u"APPILINE",
             u"GELINKS",          u"APTRANS",  u"GEDEFREC", u"CURHEADS", u"CURLINES", u"SOHMISC",
             u"APVBAL",           u"GENUMBER", u"USERCOMP", u"GEPERIOD", u"GLACCNTS", u"GECURHE",
             u"GECURLI",          u"POJHEAD",  u"PPOJHEAD", u"VQMENUS",  u"GEPPERSN", u"POJLAPI",
             u"POPJLAPL",         u"POJTYPES", u"INCPWH",   u"INGROUPS", u"INWHOUSE", u"APILBR",
             u"APLCODES",         u"GETAX",    u"GETAXOLD", u"GEDIM1",   u"GEDIM2",   u"GEDIM3",
             u"APCONTCT",         u"COUNTRY",  u"POSTCODE", u"NATION",   u"ARPTERM",  u"BANKS",
             u"GEFILELI",         u"GEFILEPA", u"GEFILEDA", u"GEMD5HAS", u"INITEMS",  u"INITMVND",
             u"INBARCOD",         u"POHEAD",   u"GEEMPL",   u"GLDIMACC", u"GLJHEAD",  u"GLJLINE",
             u"GLJLINEX",         u"GLJTEXT",  u"ARLCODES", u"ARTRANS",  u"GLTRANS",  u"GLABAL",
             u"GEREFR",           u"GEREQUES", u"DOFUNDS",  u"PJJOB",    u"PJLCODES", u"FAASSETS",
             u"FALCODES",         u"POJLINE",  u"PPOJLINE", u"INITMWH",  u"INPRTRAN", u"INTRANS",
             u"INSLCODE",         u"INPLCODE", u"GETAXCOD", u"INUCLINK", u"INCUPRIC", u"INSERIAL",
             u"INSERLTR",         u"INVATRAN", u"INVAITWH", u"INTOTALS", u"APVENDIN", u"INBATCH",
             u"PJPHASES",         u"PJTASKS",  u"PJJOBPHA", u"GEIMLINK", u"INUNITS"}) {}

  // NotifyTest's SetUp is not called from here and the rows below need the database at once, so it
  // has to exist when the constructors are done.
  void SetUp() override {
    for (const auto& [code, percent] : {std::pair{u"V24", 24.0}, std::pair{u"V11", 11.0}}) {
      AddClassRow(IDTABLEGETAXCODES, {{u"Number", Variant::Str(code)},
                                      {u"Percent", Variant::Double(percent)},
                                      {u"InUse", Variant::Boolean(true)},
                                      {u"ValidFromDate", Variant::Integer(PackDateRec(2020, 1, 1))}});
    }
    // An account carries the VAT code of its rate: 4010 goes with 24 % and 4020 with 11 %. 7990,
    // which takes the rounding difference, has no code.
    for (const auto& [number, code] : {std::pair{u"4010", u"V24"}, std::pair{u"4020", u"V11"},
                                       std::pair{u"7990", u""}}) {
      AddClassRow(IDTABLEGLCHARTOFACCOUNTS,
                  {{u"Number", Variant::Str(number)}, {u"TaxCode", Variant::Str(code)}});
    }
    // ISK has no decimals, which is why the tests expect a unit price of 60 with 24 % tax as 74
    // and not 74.4.
    AddCurrency(u"ISK", 0);
    AddCurrency(u"EUR", 2, 140.5);
    AddClassRow(IDTABLEAPLEDGERCODES, {{u"VendorLedgerCode", Variant::Str(u"L1")},
                                       {u"LedgerDim1", Variant::Str(u"D3")},
                                       {u"AfrAccount", Variant::Str(u"7990")}});
    // The vendor's bank fields are what a head falls back on when the document names no usable
    // account. Its two expense accounts match the two VAT rates, and L1 leads to the department
    // and rounding account above.
    AddClassRow(IDTABLEAPVENDORS, {{u"Number", Variant::Str(kVendorId)},
                                   {u"Name", Variant::Str(u"Birgir hf.")},
                                   {u"SSNumber", Variant::Str(kVendorId)},
                                   {u"LedgerCode", Variant::Str(u"L1")},
                                   {u"ExpenceAccount", Variant::Str(u"4010")},
                                   {u"ExpenceAccountVAT2", Variant::Str(u"4020")},
                                   {u"BankCode", Variant::Str(u"0111")},
                                   {u"BankAccGroup", Variant::Str(u"26")},
                                   {u"BankAccount", Variant::Str(u"004455")}});
    ledgerRow = AddClassRow(IDTABLEGEUBLHEAD, {{u"MessageId", Variant::Str(u"M-1")}});
  }

  // A currency head with its decimals and, when given, a selling rate from 2025.
  void AddCurrency(const String& code, int32_t decimals, double rateSell = 0) {
    auto heads = database->Factory<TTableCurrencyHead>();
    heads->Insert();
    heads->CurrencyCode()->SetAsString(code);
    heads->NumberOfDecimals()->SetAsInteger(decimals);
    heads->Post();
    // A currency without a rate gets no line at all; ISK is made this way.
    if (rateSell == 0) return;
    auto lines = database->Factory<TTableCurrencyLine>();
    // The head is posted before it takes the line table as its detail, so the rate line is
    // inserted under a head that is already stored.
    heads->ActiveDetail(lines.get());
    lines->Insert();
    lines->CurrencyDate()->SetAsDate(PackDateRec(2025, 1, 1));
    lines->RateSell()->SetAsFloat(rateSell);
    lines->Post();
    // The line table is declared last and so destroyed first; detaching it keeps the head table
    // from holding a pointer to a destroyed detail.
    heads->ActiveDetail(nullptr);
  }

  // The supplier's vendor changed as it is stored.
  void EditVendor(std::initializer_list<std::pair<const char16_t*, Variant>> values) {
    auto vendors = database->Factory(IDTABLEAPVENDORS, u"COMPANY");
    vendors->SetIndexNumber(1);
    // The key is the ten-digit number with two blanks in front, twelve characters in all. A failed
    // ASSERT leaves this method before Edit, but not the calling test, which runs on with the
    // vendor unchanged.
    ASSERT_TRUE(vendors->Findkey({Variant::Str(u"  " + String(kVendorId))}));
    vendors->Edit();
    for (const auto& [name, value] : values) vendors->vqFieldByName(name)->SetAsVariant(value);
    vendors->Post();
  }

  // The flag true makes the text an invoice and false a credit note, so it must agree with the
  // reader used. The result is the service's own: false when it declines the document, while its
  // exceptions pass through to the test.
  bool InsertInvoice(const UblDocumentPlan& plan) {
    return service.InsertBDocAPInvoice(ReadUblInvoice(UblDocumentText(plan, true)), ledgerRow);
  }
  bool InsertCreditNote(const UblDocumentPlan& plan) {
    return service.InsertBDocAPCreditNote(ReadUblCreditNote(UblDocumentText(plan, false)),
                                          ledgerRow);
  }

  // The log lines as the service keeps them, "LEDGER" standing for the ledger row's id.
  std::vector<String> WithLedgerRow(const std::vector<String>& logs) const {
    std::vector<String> lines;
    // The word is replaced wherever it stands in a line, since some logs name the row twice, as
    // link and inside the text.
    for (const String& log : logs) lines.push_back(ReplaceAllText(log, u"LEDGER", IntToStr(ledgerRow)));
    return lines;
  }

  // The one head's fields, "|" between them.
  String Head(std::initializer_list<const char16_t*> fields) {
    const std::vector<String> rows = Rows(IDTABLEAPINVOICEHEAD, fields);
    // With no head or several, the count is returned instead, such as "heads: 2", so a comparison
    // fails with the reason visible.
    return rows.size() == 1 ? rows[0] : u"heads: " + IntToStr(static_cast<int32_t>(rows.size()));
  }
  // Returns the lines of all documents in the table, not just the latest; tests that insert
  // several take back().
  std::vector<String> Lines(std::initializer_list<const char16_t*> fields) {
    return Rows(IDTABLEAPINVOICELINE, fields);
  }
  std::vector<String> Breakdown(std::initializer_list<const char16_t*> fields) {
    return Rows(IDTABLEAPINVOICELINEBREAKDOWN, fields);
  }
  LogRecordingService service;
  int32_t ledgerRow = 0;
};

}  // namespace brennic::test
